// Opening and closing the SDL_mixer device, and who holds which mixer channel. Channel ownership is kept here,
// on the main thread, so that a source never touches a channel another source has taken over since.
#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace zorbalo::platform {

namespace {

enum class DeviceState { NotTried, Open, Unavailable };

DeviceState state = DeviceState::NotTried;
int frequency = 0;
// owners[channel]: the source that last started a sound on it, or null.
std::vector<const AudioSource*> owners;

bool OpenDevice() {
    // The effects are 22050 Hz files; the device prefers the desktop's usual rate and SDL converts.
    for (int rate : {44100, 22050}) {
        if (Mix_OpenAudio(rate, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    }
    return false;
}

} // namespace

bool AudioSystem::Open() {
    if (state != DeviceState::NotTried) return state == DeviceState::Open;

    // Headless runs must never make noise on the machine they run on.
    if (Engine::IsHeadless()) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warningf("Audio is unavailable, the game stays silent: {}", SDL_GetError());
        state = DeviceState::Unavailable;
        return false;
    }
    if (!OpenDevice()) {
        Log::Warningf("Audio is unavailable, the game stays silent: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state = DeviceState::Unavailable;
        return false;
    }
    // Ogg support is optional: without it only the WAV files play.
    Mix_Init(MIX_INIT_OGG);

    const int allocated = Mix_AllocateChannels(INITIAL_CHANNELS);
    owners.assign(static_cast<size_t>(allocated), nullptr);
    Uint16 format = 0;
    int outputChannels = 0;
    Mix_QuerySpec(&frequency, &format, &outputChannels);
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Debugf("Audio open: {} Hz, {} output channels, {} mixer channels, driver {}", frequency, outputChannels,
                allocated, driver ? driver : "?");
    state = DeviceState::Open;
    return true;
}

bool AudioSystem::IsOpen() { return state == DeviceState::Open; }

void AudioSystem::Close() {
    if (state == DeviceState::Open) {
        Mix_HaltChannel(-1);
        AudioClip::ReleaseAll();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        // Remembered misses and silent clips of an unavailable device are forgotten too.
        AudioClip::ReleaseAll();
    }
    owners.clear();
    frequency = 0;
    state = DeviceState::NotTried;
}

int AudioSystem::ChannelCount() { return static_cast<int>(owners.size()); }

int AudioSystem::Frequency() { return frequency; }

int AudioSystem::AcquireChannel(const AudioSource* owner) {
    if (state != DeviceState::Open) return -1;
    const int count = ChannelCount();
    for (int channel = 0; channel < count; ++channel) {
        // A paused channel still counts as playing, so a paused track keeps its channel.
        if (owners[static_cast<size_t>(channel)] == nullptr || Mix_Playing(channel) == 0) {
            owners[static_cast<size_t>(channel)] = owner;
            return channel;
        }
    }
    if (count >= MAX_CHANNELS) {
        Log::Warningf("All {} audio channels are busy; a sound is dropped", count);
        return -1;
    }
    const int grown = Mix_AllocateChannels(count * 2 > MAX_CHANNELS ? MAX_CHANNELS : count * 2);
    if (grown <= count) return -1;
    owners.resize(static_cast<size_t>(grown), nullptr);
    owners[static_cast<size_t>(count)] = owner;
    return count;
}

bool AudioSystem::Owns(int channel, const AudioSource* owner) {
    return state == DeviceState::Open && channel >= 0 && channel < ChannelCount() &&
           owners[static_cast<size_t>(channel)] == owner;
}

void AudioSystem::ReleaseChannel(int channel, const AudioSource* owner) {
    if (!Owns(channel, owner)) return;
    Mix_HaltChannel(channel);
    owners[static_cast<size_t>(channel)] = nullptr;
}

} // namespace zorbalo::platform
