// Playing a source on its mixer channel. A source only touches a channel while AudioSystem says it still holds it:
// once its sound has ended, another source may have taken the channel over.
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include <SDL_mixer.h>

#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"

namespace zorbalo::platform {

namespace {

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

} // namespace

AudioSource::~AudioSource() { AudioSystem::ReleaseChannel(channel_, this); }

void AudioSource::SetVolume(float value) {
    // NaN would reach the mixer as an undefined conversion.
    volume_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (HoldsChannel()) Mix_Volume(channel_, MixerVolume(volume_));
}

void AudioSource::Play() {
    if (!AudioSystem::IsOpen()) return;
    if (!clip || !clip->IsLoaded()) {
        Stop();
        return;
    }
    if (!HoldsChannel()) channel_ = AudioSystem::AcquireChannel(this);
    if (channel_ < 0) return;
    // The volume goes first so that the start of the sound is not heard at the channel's old volume.
    Mix_Volume(channel_, MixerVolume(volume_));
    if (Mix_PlayChannel(channel_, clip->chunk_, loop ? -1 : 0) < 0) {
        Log::Warningf("Sound \"{}\" could not play: {}", clip->name(), Mix_GetError());
        AudioSystem::ReleaseChannel(channel_, this);
        channel_ = -1;
    }
}

void AudioSource::Pause() {
    if (HoldsChannel() && Mix_Playing(channel_) != 0) Mix_Pause(channel_);
}

void AudioSource::UnPause() {
    if (HoldsChannel() && Mix_Paused(channel_) != 0) Mix_Resume(channel_);
}

void AudioSource::Stop() {
    AudioSystem::ReleaseChannel(channel_, this);
    channel_ = -1;
}

bool AudioSource::isPlaying() const {
    return HoldsChannel() && Mix_Playing(channel_) != 0 && Mix_Paused(channel_) == 0;
}

bool AudioSource::isPaused() const {
    return HoldsChannel() && Mix_Playing(channel_) != 0 && Mix_Paused(channel_) != 0;
}

int AudioSource::channel() const { return HoldsChannel() ? channel_ : -1; }

bool AudioSource::HoldsChannel() const { return AudioSystem::Owns(channel_, this); }

} // namespace zorbalo::platform
