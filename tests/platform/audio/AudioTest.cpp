// The audio classes on SDL's dummy driver: a source's play/pause/stop cycle, its own channel and volume, the clip
// cache, and a machine where audio cannot open at all.
#include <chrono>
#include <cmath>
#include <limits>
#include <set>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/AudioFixture.h"
#include "platform/audio/Vibration.h"
#include "platform/services/EnvOverride.h"

namespace zorbalo::platform::testing {
namespace {

using AudioTest = AudioFixture;

// Waits in real time, since the mixer runs on SDL's audio thread whatever the game clock does.
template <class Condition> bool WaitFor(Condition condition, std::chrono::milliseconds limit) {
    // The steady clock never jumps, so a change of the system time cannot shorten or stretch the
    // wait.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // One last look after the deadline: the condition may have come true during the final sleep,
    // and with a limit of zero this is the one check made.
    return condition();
}

TEST_F(AudioTest, AnEffectPlaysToItsEndOnTheDummyDriverWhileALoopKeepsGoing) {
    // Opened by hand so that the driver can be checked before anything plays. Other tests skip
    // this, because loading a clip or playing it opens the device by itself.
    ASSERT_TRUE(AudioSystem::Open());
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    EXPECT_GE(AudioSystem::ChannelCount(), AudioSystem::INITIAL_CHANNELS);

    AudioSource* click = MakeSource("Audio/Effects/Click");
    AudioSource* music = MakeSource("Audio/Music/Menu", true);
    ASSERT_TRUE(click->clip && click->clip->IsLoaded());
    click->Play();
    music->Play();
    EXPECT_TRUE(click->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    // A shared channel would make the end of the click cut off the music or hide that it still
    // runs.
    EXPECT_NE(click->channel(), music->channel());

    // The click lasts a few hundredths of a second; the dummy device consumes it like a real one would.
    EXPECT_TRUE(WaitFor([&] { return !click->isPlaying(); }, std::chrono::seconds(5)));
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(CountLogged(LogLevel::Warning) + CountLogged(LogLevel::Error), 0);
}

TEST_F(AudioTest, PauseHoldsTheSoundUnPauseContinuesStopEndsItAndPlayRestarts) {
    AudioSource* music = MakeSource("Audio/Music/Menu", true);

    // UnPause must not act as Play, and Pause on a stopped source must not leave it marked as
    // paused.
    music->UnPause(); // on a stopped source: nothing
    EXPECT_FALSE(music->isPlaying());
    music->Pause();
    EXPECT_FALSE(music->isPaused());

    music->Play();
    // The number is kept because the source reports -1 once stopped, while the mixer still has to
    // be asked about this channel at the end.
    const int channel = music->channel();
    ASSERT_GE(channel, 0);
    music->Pause();
    // A paused source counts as not playing, so a caller needs isPaused to tell a pause from a
    // stop.
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(music->isPaused());
    EXPECT_EQ(Mix_Paused(channel), 1);
    EXPECT_EQ(music->channel(), channel) << "a paused track keeps its channel";

    music->UnPause();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(music->isPaused());

    music->Pause();
    // Play has to clear the pause too. A sound started on a channel that stayed paused would be
    // silent.
    music->Play();
    EXPECT_TRUE(music->isPlaying()) << "Play starts again even from a pause";
    EXPECT_FALSE(music->isPaused());

    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(music->isPaused());
    EXPECT_EQ(music->channel(), -1);
    EXPECT_EQ(Mix_Playing(channel), 0);
}

TEST_F(AudioTest, VolumeIsClampedAndReachesTheMixerChannelAtOnce) {
    struct Case {
        // The value passed in, next to the one the source must report. NaN needs a case of its
        // own, since every comparison with it is false and a plain clamp would let it through.
        float given;
        float kept;
    };
    const Case cases[] = {{0.25f, 0.25f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-0.5f, 0.0f},
                          {2.0f, 1.0f},   {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    AudioSource* music = MakeSource("Audio/Music/Menu", true);
    music->Play();
    for (const Case& c : cases) {
        music->SetVolume(c.given);
        EXPECT_EQ(music->volume(), c.kept) << "given " << c.given;
        // A volume of -1 asks the mixer for the current value without changing it. With a maximum
        // of 128, 0.25 gives 32.
        EXPECT_EQ(Mix_Volume(music->channel(), -1), std::lround(c.kept * MIX_MAX_VOLUME)) << "given " << c.given;
    }

    // A volume set before playing is the one the sound starts with.
    AudioSource* effect = MakeSource("Audio/Effects/Winner");
    // There is no channel to set yet, so the source has to remember the value and apply it when it
    // starts: half of 128 is 64.
    effect->SetVolume(0.5f);
    effect->Play();
    EXPECT_EQ(Mix_Volume(effect->channel(), -1), MIX_MAX_VOLUME / 2);
}

TEST_F(AudioTest, EveryPlayingSourceHasItsOwnChannelAndTheSetGrowsWhenFull) {
    std::vector<AudioSource*> sources;
    // Eight more than the initial set, and all of them looping, so no sound ends and gives its
    // channel back during the test.
    for (int i = 0; i < AudioSystem::INITIAL_CHANNELS + 8; ++i) {
        sources.push_back(MakeSource("Audio/Effects/Goal", true));
        sources.back()->Play();
    }
    std::set<int> channels;
    for (AudioSource* source : sources) {
        EXPECT_TRUE(source->isPlaying());
        channels.insert(source->channel());
    }
    // The set drops duplicates, so two sources on one channel, or two without any, would make it
    // smaller than the list.
    EXPECT_EQ(channels.size(), sources.size());
    EXPECT_GE(AudioSystem::ChannelCount(), static_cast<int>(sources.size()));
}

TEST_F(AudioTest, ASourceWhoseSoundEndedNoLongerTouchesTheChannelItHad) {
    ASSERT_TRUE(AudioSystem::Open());
    // Only one channel free, so the next sound must reuse the one the click leaves.
    std::vector<AudioSource*> busy;
    // Looping sounds take all channels but one. There is a free one for each of them, so the set
    // has no reason to grow.
    for (int i = 0; i < AudioSystem::ChannelCount() - 1; ++i) {
        busy.push_back(MakeSource("Audio/Music/TeamMain", true));
        busy.back()->Play();
    }
    AudioSource* click = MakeSource("Audio/Effects/Click");
    click->Play();
    const int channel = click->channel();
    ASSERT_GE(channel, 0);
    ASSERT_TRUE(WaitFor([&] { return !click->isPlaying(); }, std::chrono::seconds(5)));

    AudioSource* next = MakeSource("Audio/Music/Menu", true);
    next->SetVolume(0.75f);
    next->Play();
    // Asserted because the rest proves nothing unless the new sound really took over the click's
    // old channel.
    ASSERT_EQ(next->channel(), channel);

    // The click ended by itself, without a call to Stop, so it could still hold the old number.
    // Any of these three calls acting on it would mute, pause or end the other source's music.
    click->SetVolume(0.0f);
    click->Pause();
    click->Stop();
    EXPECT_EQ(click->channel(), -1);
    EXPECT_TRUE(next->isPlaying());
    // The channel must still be at 0.75 of 128, which is 96, and not at the 0 given to the click.
    EXPECT_EQ(Mix_Volume(channel, -1), std::lround(0.75f * MIX_MAX_VOLUME));
}

TEST_F(AudioTest, DestroyingASourceStopsItsSound) {
    AudioSource* music = MakeSource("Audio/Music/Menu", true);
    music->Play();
    // Read before the destruction, since the source must not be used once it is gone. After the
    // frame the mixer itself is asked about the channel.
    const int channel = music->channel();
    GameObject::Destroy(music->gameObject());
    Engine::RunFrame();
    EXPECT_EQ(Mix_Playing(channel), 0);
}

TEST_F(AudioTest, ClipsAreSharedByNameAndAMissingOneIsLoggedOnceAndPlaysNothing) {
    auto first = AudioClip::Load("Audio/Effects/Goal");
    auto second = AudioClip::Load("Audio/Effects/Goal");
    ASSERT_NE(first, nullptr);
    // The pointers are compared, so this means one shared clip and not two equal copies.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->name(), "Audio/Effects/Goal");
    EXPECT_EQ(AudioClip::Load("Audio/Effects/goal"), nullptr) << "names are case-sensitive";

    EXPECT_EQ(AudioClip::Load("Audio/Effects/NoSuchSound"), nullptr);
    // The failure is remembered as well: a second request gives null again without a second
    // warning.
    EXPECT_EQ(AudioClip::Load("Audio/Effects/NoSuchSound"), nullptr);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Audio/Effects/NoSuchSound"), 1);

    AudioSource* silent = MakeSource("Audio/Effects/NoSuchSound");
    EXPECT_EQ(silent->clip, nullptr);
    // A source may hold no clip at all, and playing it does nothing.
    silent->Play();
    EXPECT_FALSE(silent->isPlaying());
    EXPECT_EQ(silent->channel(), -1);
}

TEST_F(AudioTest, AFileThatIsNotASoundIsLoggedOnceAndGivesNoClip) {
    // The file exists, so this takes the path where decoding fails, not the one for a missing
    // file. Unlike Load, LoadFile is given a full path with its extension.
    const std::string notASound = std::string(ZORBALO_RESOURCES_DIR) + "/Audio/README.md";
    EXPECT_EQ(AudioClip::LoadFile(notASound), nullptr);
    EXPECT_EQ(AudioClip::LoadFile(notASound), nullptr);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "README.md"), 1);
}

TEST_F(AudioTest, WithoutAnyAudioTheGameIsSilentWithOneLogLineAndNothingFails) {
    EnvOverride env;
    // Set before the first Open, because SDL picks its driver when audio starts and the outcome is
    // then kept.
    env.Set("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_FALSE(AudioSystem::Open());
    EXPECT_FALSE(AudioSystem::Open()) << "the answer is kept, not tried again";
    EXPECT_FALSE(AudioSystem::IsOpen());
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Audio is unavailable"), 1);
    // Counts lines of every level, so not even an informational line may join the one warning.
    EXPECT_EQ(logged.size(), 1u);

    // The file is there, so nothing is reported missing; it just plays silence.
    auto clip = AudioClip::Load("Audio/Music/Menu");
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->IsLoaded());
    AudioSource* music = MakeSource("Audio/Music/Menu", true);
    music->SetVolume(0.5f);
    music->Play();
    music->Pause();
    music->UnPause();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(music->isPaused());
    EXPECT_EQ(music->channel(), -1);
    // The volume is kept although there is no channel to apply it to.
    EXPECT_EQ(music->volume(), 0.5f);
    music->Stop();
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(AudioTest, ClosingSilencesTheClipsStillHeldAndTheDeviceOpensAgain) {
    AudioSource* music = MakeSource("Audio/Music/Menu", true);
    music->Play();
    ASSERT_TRUE(music->clip->IsLoaded());
    // The source still holds its clip when the device goes away. The clip has to turn unloaded, so
    // that a later Play does nothing instead of reaching for sound data that is gone.
    AudioSystem::Close();
    EXPECT_FALSE(music->clip->IsLoaded());
    EXPECT_FALSE(music->isPlaying());
    music->Play();
    EXPECT_FALSE(music->isPlaying());

    ASSERT_TRUE(AudioSystem::Open());
    // Opening again does not revive the clip held before, so the source is given a newly loaded
    // one.
    music->clip = AudioClip::Load("Audio/Music/Menu");
    music->Play();
    EXPECT_TRUE(music->isPlaying());
}

TEST(VibrationTest, VibrateLogsAndCounts) {
    std::vector<std::string> lines;
    auto previous = Log::SetListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The counter belongs to the whole process and other tests may have raised it, so the
    // difference is checked and not the total.
    const int64_t before = Vibration::Count();
    Vibration::Vibrate();
    // Restored before the checks, as the listener refers to the local vector.
    Log::SetListener(std::move(previous));
    EXPECT_EQ(Vibration::Count(), before + 1);
    EXPECT_EQ(lines, std::vector<std::string>{"Vibrate"});
}

} // namespace
} // namespace zorbalo::platform::testing
