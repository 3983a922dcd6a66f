// The sound service's playing rules and its frame-stepped music fades. Each fade and each music change carries a
// number; one that finds a newer number in its place on waking ends without touching anything, so a stale fade
// can neither silence a track that was started again nor leave an old track playing under the new one.
#include "foundation/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/Vibration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"

namespace zorbalo {

using platform::AudioSource;
using platform::ComponentRef;
using platform::Log;
using platform::Task;

namespace {

// Turns a form row's value into a volume, or none for a boolean, a text or a number out of range.
// Reals lose their fraction, so 79.9 gives 79. The bound of 2e9 lies below the largest int,
// 2147483647, which keeps the cast defined.
std::optional<int> WholeNumber(const OptionValue& value) {
    if (value.IsInteger() && value.FitsInt32()) return value.AsInt32();
    if (value.IsReal() && std::isfinite(value.AsReal()) && std::abs(value.AsReal()) < 2e9)
        return static_cast<int>(value.AsReal());
    return std::nullopt;
}

// Any integer other than 0 means on. Reals and texts give none, so 1.0 is refused rather than
// taken for on.
std::optional<bool> Switch(const OptionValue& value) {
    if (value.IsBool() || value.IsInteger()) return value.AsBool();
    return std::nullopt;
}

} // namespace

void SoundManager::Awake() {
    // An object that does not get the instance stops here, before it is made to survive scene
    // loads or opens the audio system.
    if (!ClaimInstance()) return;
    platform::GameObject::DontDestroyOnLoad(gameObject());
    platform::AudioSystem::Open();
}

void SoundManager::VolumeMusic(int value) {
    // An unchanged value is dropped, so that it does not write over the volume a running fade has
    // reached.
    if (value != volumeMusic) SetMusicVolume(value);
}

void SoundManager::SetMusicVolume(int volume) {
    volumeMusic = volume;
    // Volumes are percentages, so 80 becomes 0.8. Without live music the number is still kept, and
    // the next fade reads it.
    if (AudioSource* music = currentMusic.Get()) music->SetVolume(static_cast<float>(volumeMusic) / 100.0f);
}

void SoundManager::VolumeSound(int value) {
    // Only stored: PlaySound applies it at the next play, and effects already playing keep their
    // volume.
    if (value != volumeSound) volumeSound = value;
}

void SoundManager::SetSoundVolume(int volume) { volumeSound = volume; }

// Music is paused rather than stopped, so it resumes where it was. Effects already playing are
// left alone; PlaySound checks the flag for new ones.
void SoundManager::SoundEnabled(bool value) {
    soundEnabled = value;
    if (AudioSource* music = currentMusic.Get()) {
        if (soundEnabled)
            music->UnPause();
        else
            music->Pause();
    }
}

// Has the shape of a form row's change handler. A refused value returns false and leaves the
// volume as it was.
bool SoundManager::SetVolumeMusic(const OptionValue& value) {
    const std::optional<int> volume = WholeNumber(value);
    if (!volume) {
        Log::Warningf("The music volume needs a whole number, not \"{}\"", value.ToString());
        return false;
    }
    VolumeMusic(*volume);
    return true;
}

bool SoundManager::SetVolumeSound(const OptionValue& value) {
    const std::optional<int> volume = WholeNumber(value);
    if (!volume) {
        Log::Warningf("The effect volume needs a whole number, not \"{}\"", value.ToString());
        return false;
    }
    VolumeSound(*volume);
    return true;
}

bool SoundManager::SetSoundEnabled(const OptionValue& enabled) {
    const std::optional<bool> on = Switch(enabled);
    if (!on) {
        Log::Warningf("The sound switch needs on or off, not \"{}\"", enabled.ToString());
        return false;
    }
    SoundEnabled(*on);
    return true;
}

bool SoundManager::SetVibrationEnabled(const OptionValue& enabled) {
    const std::optional<bool> on = Switch(enabled);
    if (!on) {
        Log::Warningf("The vibration switch needs on or off, not \"{}\"", enabled.ToString());
        return false;
    }
    // Worked out before the flag is overwritten, because it needs the old state: the device
    // vibrates only on a change from off to on.
    const bool turnedOn = *on && !vibrationEnabled;
    vibrationEnabled = *on;
    if (turnedOn) platform::Vibration::Vibrate();
    return true;
}

void SoundManager::PlaySound(AudioSource* soundSource, bool vibration, bool overrideOthers) {
    if (soundEnabled && soundSource != nullptr) {
        // The list is emptied along with the stop, and the new source is entered again below.
        if (overrideOthers) {
            for (const auto& sound : currentSounds)
                if (AudioSource* playing = sound.Get()) playing->Stop();
            currentSounds.clear();
        }
        soundSource->SetVolume(static_cast<float>(volumeSound) / 100.0f);
        soundSource->Play();
        // Sources of an unloaded scene would otherwise stay in the list for the whole run.
        std::erase_if(currentSounds, [](const ComponentRef<AudioSource>& s) { return !s.Alive(); });
        // A source is listed once however often it is played.
        const bool known = std::any_of(currentSounds.begin(), currentSounds.end(),
                                       [soundSource](const auto& s) { return s.Get() == soundSource; });
        if (!known) currentSounds.emplace_back(soundSource);
    }
    // Outside the sound check on purpose of the two switches being separate: a muted game still
    // vibrates.
    if (vibration && vibrationEnabled) platform::Vibration::Vibrate();
}

void SoundManager::PlayMusic(AudioSource* musicSource) {
    // The number is taken at the call, before any waiting. If tracks A and B are requested in
    // quick succession as changes 1 and 2, A's change wakes, finds 2 and ends, and only B starts.
    const uint64_t change = ++musicChange_;
    StartCoroutine(MusicChange(ComponentRef<AudioSource>(musicSource), change), "music change");
}

void SoundManager::FadeCurrentMusic() {
    // Raising the number also cancels a change still waiting for its fade out, whose track would
    // otherwise start afterwards.
    ++musicChange_;
    if (AudioSource* music = currentMusic.Get()) {
        StartCoroutine(FadeOut(ComponentRef<AudioSource>(music), ClaimFade(music)), "music fade out");
    }
    currentMusic = {};
}

void SoundManager::StopCurrentMusic() {
    ++musicChange_;
    if (AudioSource* music = currentMusic.Get()) {
        // Dropping the claim makes a running fade end at its next check instead of setting the
        // volume again.
        CancelFade(music);
        music->Stop();
    }
    currentMusic = {};
}

Task SoundManager::MusicChange(ComponentRef<AudioSource> musicSource, uint64_t change) {
    if (AudioSource* current = currentMusic.Get()) {
        platform::TaskRef fadeOut =
            StartCoroutine(FadeOut(ComponentRef<AudioSource>(current), ClaimFade(current)), "music fade out");
        co_await fadeOut;
        // The wait also ends when another fade has taken over the source, so its end alone does
        // not show that this change is still wanted.
        if (change != musicChange_) co_return;
    }
    // Set before the fade in starts, so that the volume and the sound switch already act on the
    // new track.
    currentMusic = musicSource;
    if (AudioSource* next = currentMusic.Get()) {
        StartCoroutine(FadeIn(musicSource, ClaimFade(next)), "music fade in");
    }
}

// Fades linearly over one second of frame time: from 0.8, the volume is 0.6 after a quarter of a
// second. The source must be alive at the start, as it is used before the first check.
Task SoundManager::FadeOut(ComponentRef<AudioSource> source, uint64_t fade) {
    const float start = static_cast<float>(volumeMusic) / 100.0f;
    const float end = 0.0f;
    float t = 0.0f;
    source->SetVolume(start);
    while (FadeStillOwns(source, fade)) {
        // Tested before the next step, so the source spends one frame at volume 0 before it is
        // stopped.
        if (t >= 1.0f) {
            source->Stop();
            CancelFade(source.Get());
            co_return;
        }
        t += platform::Time::deltaTime;
        source->SetVolume(start + (end - start) * std::min(t, 1.0f));
        co_await platform::NextFrame{};
    }
}

Task SoundManager::FadeIn(ComponentRef<AudioSource> source, uint64_t fade) {
    const float end = static_cast<float>(volumeMusic) / 100.0f;
    float t = 0.0f;
    source->SetVolume(0.0f);
    source->Play();
    // It waits silently, paused at its start, until the sound is switched on.
    if (!soundEnabled) source->Pause();
    while (t < 1.0f) {
        t += platform::Time::deltaTime;
        source->SetVolume(end * std::min(t, 1.0f));
        co_await platform::NextFrame{};
        // The claim is left in place here, because an entry with another number belongs to the
        // newer fade.
        if (!FadeStillOwns(source, fade)) co_return;
    }
    CancelFade(source.Get());
}

// One counter serves all sources, so numbers are not shared between fades. Overwriting the entry
// is what ends the source's earlier fade.
uint64_t SoundManager::ClaimFade(const AudioSource* source) {
    fades_[source] = ++lastFade_;
    return lastFade_;
}

bool SoundManager::FadeStillOwns(const ComponentRef<AudioSource>& source, uint64_t fade) const {
    const AudioSource* live = source.Get();
    // Checked before the lookup because the map is keyed by address, which says nothing once the
    // source is gone.
    if (live == nullptr) return false;
    const auto it = fades_.find(live);
    return it != fades_.end() && it->second == fade;
}

void SoundManager::CancelFade(const AudioSource* source) {
    if (source != nullptr) fades_.erase(source);
}

} // namespace zorbalo
