// The game's one audio device, opened through SDL_mixer on first use, and the mixer channels the sources share.
// A machine without sound leaves the game silent with one line in the log instead of failing: every source call
// then does nothing.
#pragma once

#include <vector>

namespace zorbalo::platform {

class AudioSource;

class AudioSystem {
public:
    // Enough for the music tracks that overlap in a fade and a burst of effects; grown when they are all taken.
    static constexpr int INITIAL_CHANNELS = 32;
    static constexpr int MAX_CHANNELS = 256;

    // Opens the device the first time it is called (a headless engine uses SDL's dummy driver unless
    // SDL_AUDIODRIVER says otherwise); later calls give the first answer without trying again. True when sound
    // can play.
    static bool Open();
    // True between a successful Open and Close.
    static bool IsOpen();
    // Halts every channel, empties the clips (a clip still held plays silence) and closes the device; the next
    // Open tries again. Safe to call when nothing is open.
    static void Close();

    // Mixer channels allocated now.
    static int ChannelCount();
    // Sample rate of the open device, 0 when closed.
    static int Frequency();

private:
    friend class AudioSource;

    // A channel for `owner` to play on: one nobody holds or whose sound has ended. Grows the mixer's set when
    // all are busy; -1 when the limit is reached.
    static int AcquireChannel(const AudioSource* owner);
    static bool Owns(int channel, const AudioSource* owner);
    static void ReleaseChannel(int channel, const AudioSource* owner);
};

} // namespace zorbalo::platform
