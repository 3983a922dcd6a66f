// The sound service: plays the game's effects at the effect volume, keeps one music track and cross-fades it when
// the track changes (one second out, then one second in), follows the sound switch and volumes of the options,
// and vibrates the device on request. The sources themselves live in the scenes; callers hand over the one to play.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "foundation/OptionValue.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/Task.h"

namespace zorbalo {

// One instance lives for the whole run (a second one destroys itself) and survives scene loads.
class SoundManager : public platform::Singleton<SoundManager> {
public:
    void Awake() override;

    // The settings. None of these vibrates, so the options reader writes the stored values through them
    // (and through `vibrationEnabled`) at start-up.
    int VolumeMusic() const { return volumeMusic; }
    // Applies a changed volume to the current track at once.
    void VolumeMusic(int value);
    void SetMusicVolume(int volumeMusic);
    int VolumeSound() const { return volumeSound; }
    // Effects already playing keep the volume they started with.
    void VolumeSound(int value);
    void SetSoundVolume(int volumeSound);
    bool SoundEnabled() const { return soundEnabled; }
    // Pauses the current track when off and resumes it where it stopped when on.
    void SoundEnabled(bool value);
    bool VibrationEnabled() const { return vibrationEnabled; }
    void VibrationEnabled(bool value) { vibrationEnabled = value; }

    // Change handlers of the option rows, called as the user moves them. The volumes take a whole number and
    // the switches a boolean; a value of another kind is logged and refused (false), changing nothing.
    bool SetVolumeMusic(const OptionValue& value);
    bool SetVolumeSound(const OptionValue& value);
    bool SetSoundEnabled(const OptionValue& enabled);
    // Turning vibration on vibrates once, so the player feels what was chosen.
    bool SetVibrationEnabled(const OptionValue& enabled);

    // Plays an effect from its start at the effect volume when sound is on; `overrideOthers` first stops every
    // effect played before. The vibration is independent of the sound switch: a card still buzzes with the
    // sound off.
    void PlaySound(platform::AudioSource* soundSource, bool vibration = false, bool overrideOthers = false);
    // Changes the music: the current track fades out for a second, then the new one fades in (at once when no
    // track is current). A newer change, FadeCurrentMusic or StopCurrentMusic cancels a change still fading out.
    // Null fades the music out and leaves none.
    void PlayMusic(platform::AudioSource* musicSource);
    // Fades the current track out in the background and forgets it at once.
    void FadeCurrentMusic();
    // Stops the current track at once and forgets it.
    void StopCurrentMusic();

    // The track now playing or fading in, or null.
    platform::AudioSource* CurrentMusic() const { return currentMusic.Get(); }
    // Every effect played since the last overriding one, each once.
    const std::vector<platform::ComponentRef<platform::AudioSource>>& CurrentSounds() const { return currentSounds; }

private:
    platform::Task MusicChange(platform::ComponentRef<platform::AudioSource> musicSource, uint64_t change);
    platform::Task FadeOut(platform::ComponentRef<platform::AudioSource> source, uint64_t fade);
    platform::Task FadeIn(platform::ComponentRef<platform::AudioSource> source, uint64_t fade);
    // A new fade on a source replaces the one running on it, which then ends at its next step.
    uint64_t ClaimFade(const platform::AudioSource* source);
    bool FadeStillOwns(const platform::ComponentRef<platform::AudioSource>& source, uint64_t fade) const;
    void CancelFade(const platform::AudioSource* source);

    int volumeSound = 100;
    int volumeMusic = 100;
    platform::ComponentRef<platform::AudioSource> currentMusic;
    std::vector<platform::ComponentRef<platform::AudioSource>> currentSounds;
    bool soundEnabled = true;

public:
    bool vibrationEnabled = true;

private:
    uint64_t musicChange_ = 0; // the music change allowed to go on; every new one counts up
    uint64_t lastFade_ = 0;
    std::unordered_map<const platform::AudioSource*, uint64_t> fades_; // the fade allowed to move each source
};

} // namespace zorbalo
