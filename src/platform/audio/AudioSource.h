// A sound placed in a scene: a clip, its own volume and a loop flag, played on a mixer channel of its own. Music
// is a looping source like any other, so two tracks can sound at once while one fades out and the next fades in.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace zorbalo::platform {

class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<AudioClip> sourceClip, bool looping = false)
        : clip(std::move(sourceClip)), loop(looping) {}
    ~AudioSource() override;

    // Takes effect at the next Play.
    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    // 0..1; values outside are clamped. Applied at once to a sound that is playing or paused.
    float volume() const { return volume_; }
    void SetVolume(float value);

    // Starts the clip from its beginning, also when it is already playing or paused. Without a clip or a device
    // it stops what this source was playing and sounds nothing.
    void Play();
    // Holds the sound where it is; UnPause continues from there. Neither does anything to a stopped source.
    void Pause();
    void UnPause();
    void Stop();

    // Sounding now: false once paused, stopped or ended.
    bool isPlaying() const;
    bool isPaused() const;

    // The mixer channel it sounds on, or -1 (the channel's own volume is the source's, scaled to the mixer's).
    int channel() const;

private:
    bool HoldsChannel() const;

    float volume_ = 1.0f;
    int channel_ = -1;
};

} // namespace zorbalo::platform
