// The sound service on the dummy audio driver: effects and their list, the music change with both fades checked
// at every 1/64 s frame, changes that cut into one another, the sound switch, the option handlers and vibration.
#include <algorithm>
#include <cmath>
#include <functional>

#include <SDL_mixer.h>

#include "foundation/SoundManager.h"
#include "platform/audio/AudioFixture.h"
#include "platform/audio/Vibration.h"
#include "platform/services/EnvOverride.h"

namespace zorbalo {
namespace {

using platform::AudioSource;
using platform::AudioSystem;
using platform::Engine;
using platform::GameObject;
using platform::LogLevel;
using platform::Vibration;

// A step of 1/64 s is exact in binary, so 64 steps make exactly one second with no rounding drift,
// and the tests can name the very frame in which a fade ends.
constexpr int FRAMES_PER_SECOND = 64;

// The volume at the n-th step of a fade; the first step runs in the frame the fade starts.
float FadeInVolume(float end, int step) { return end * std::min(static_cast<float>(step) / FRAMES_PER_SECOND, 1.0f); }
// From 0.4, step 32 gives 0.2 and step 64 gives exactly 0, because the start is then subtracted
// from itself. Later steps stay there, as the fraction is capped at 1.
float FadeOutVolume(float start, int step) {
    return start + (0.0f - start) * std::min(static_cast<float>(step) / FRAMES_PER_SECOND, 1.0f);
}

class SoundManagerTest : public platform::testing::AudioFixture {
protected:
    // The base set-up has to run first, since the sound object is created in the engine it
    // prepares.
    void SetUp() override {
        AudioFixture::SetUp();
        sound = GameObject::Create("Sound")->AddComponent<SoundManager>();
        // The fades step by the frame time, which the first frame sets.
        Engine::RunFrame();
    }

    // The source's volume, and the same on its mixer channel while it has one.
    static void ExpectVolume(const AudioSource* source, float expected, int frame) {
        // The tolerance covers float rounding only; one fade step at full volume is 1/64, far
        // larger.
        EXPECT_NEAR(source->volume(), expected, 1e-6) << "frame " << frame;
        if (source->channel() >= 0) {
            // Passing -1 asks the mixer for the volume without changing it. The mixer counts in
            // whole steps up to 128, so 0.4 gives 51.2 and is expected as 51.
            EXPECT_EQ(Mix_Volume(source->channel(), -1), std::lround(source->volume() * MIX_MAX_VOLUME))
                << "frame " << frame;
        }
    }

    // Starts `music` with no track current and lets its fade in finish.
    void StartMusic(AudioSource* music) {
        // Needs no current track, or the new one would first wait for the old one to fade out. The
        // first fade step runs inside the call, so 64 more frames go one step past full volume. A
        // failed ASSERT here leaves only this helper, and the calling test goes on.
        sound->PlayMusic(music);
        for (int frame = 0; frame < FRAMES_PER_SECOND; ++frame) Engine::RunFrame();
        ASSERT_EQ(sound->CurrentMusic(), music);
        ASSERT_NEAR(music->volume(), sound->VolumeMusic() / 100.0f, 1e-6);
    }

    bool IsCurrentSound(const AudioSource* source) const {
        const auto& list = sound->CurrentSounds();
        // Entries are handles to sources, so each is resolved before it is compared.
        return std::any_of(list.begin(), list.end(), [source](const auto& s) { return s.Get() == source; });
    }

    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, AnEffectPlaysAtTheEffectVolumeAndIsListedOnce) {
    sound->VolumeSound(60);
    AudioSource* goal = MakeSource("Audio/Effects/Goal");
    sound->PlaySound(goal);
    EXPECT_TRUE(goal->isPlaying());
    EXPECT_FLOAT_EQ(goal->volume(), 0.6f);
    // 0.6 of 128 is 76.8, so the channel is expected at 77.
    EXPECT_EQ(Mix_Volume(goal->channel(), -1), std::lround(0.6f * MIX_MAX_VOLUME));

    sound->PlaySound(goal);
    EXPECT_TRUE(goal->isPlaying());
    EXPECT_EQ(sound->CurrentSounds().size(), 1u) << "the same source twice keeps one entry";

    // A new effect volume is for the next effects only.
    sound->VolumeSound(20);
    EXPECT_FLOAT_EQ(goal->volume(), 0.6f);
    AudioSource* injury = MakeSource("Audio/Effects/Injury");
    sound->PlaySound(injury);
    EXPECT_FLOAT_EQ(injury->volume(), 0.2f);
    EXPECT_EQ(sound->CurrentSounds().size(), 2u);
}

// The third argument of PlaySound makes an effect override the others; the second asks for
// vibration and is off here.
TEST_F(SoundManagerTest, AnOverridingEffectStopsTheEarlierOnesAndAPlainOneLeavesThemPlaying) {
    // Looping, so that none of them ends by itself while the test looks.
    AudioSource* first = MakeSource("Audio/Effects/Winner", true);
    AudioSource* second = MakeSource("Audio/Effects/Goal", true);
    AudioSource* third = MakeSource("Audio/Effects/RedCard", true);
    sound->PlaySound(first);
    sound->PlaySound(second);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());

    sound->PlaySound(third, false, true);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_FALSE(second->isPlaying());
    EXPECT_TRUE(third->isPlaying());
    ASSERT_EQ(sound->CurrentSounds().size(), 1u);
    EXPECT_TRUE(IsCurrentSound(third));

    // An overriding effect that was already in the list plays again, listed once.
    sound->PlaySound(first);
    // At this point the list holds both the third source and the first. The call has to stop them
    // all, the first included, and then start the first again, which leaves one entry.
    sound->PlaySound(first, false, true);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_FALSE(third->isPlaying());
    EXPECT_EQ(sound->CurrentSounds().size(), 1u);
}

TEST_F(SoundManagerTest, ADestroyedEffectLeavesTheList) {
    AudioSource* goal = MakeSource("Audio/Effects/Goal");
    sound->PlaySound(goal);
    GameObject::Destroy(goal->gameObject());
    // The frame lets the destruction take effect, so the entry in the list now refers to a source
    // that is gone. The next PlaySound has to drop it, which is why one entry is counted below and
    // not two.
    Engine::RunFrame();
    AudioSource* click = MakeSource("Audio/Effects/Click");
    sound->PlaySound(click);
    ASSERT_EQ(sound->CurrentSounds().size(), 1u);
    EXPECT_TRUE(IsCurrentSound(click));
    sound->PlaySound(click, false, true); // stopping the list must not reach the freed source
    EXPECT_EQ(sound->CurrentSounds().size(), 1u);
}

TEST_F(SoundManagerTest, MusicChangeFadesTheOldTrackOutForASecondThenTheNewOneIn) {
    sound->SetMusicVolume(40);
    const float full = 0.4f;
    AudioSource* menu = MakeSource("Audio/Music/Menu", true);
    AudioSource* club = MakeSource("Audio/Music/TeamMain", true);

    // No track yet: the new one fades in at once.
    sound->PlayMusic(menu);
    EXPECT_EQ(sound->CurrentMusic(), menu);
    EXPECT_TRUE(menu->isPlaying());
    // The first fade step happens inside PlayMusic itself: 0.4 / 64 = 0.00625. After frame n the
    // volume is therefore that of step n + 1, as the loops below expect.
    ExpectVolume(menu, FadeInVolume(full, 1), 0);
    // The eight extra frames show that the volume holds at 0.4 once the fade is over.
    for (int frame = 1; frame <= FRAMES_PER_SECOND + 8; ++frame) {
        Engine::RunFrame();
        ExpectVolume(menu, FadeInVolume(full, frame + 1), frame);
        EXPECT_TRUE(menu->isPlaying()) << "frame " << frame;
    }

    // With a track: it fades out for a second, and only then the new one starts.
    sound->PlayMusic(club);
    ExpectVolume(menu, FadeOutVolume(full, 1), 0);
    // The loop ends at frame 63, which is step 64: the old track is silent but still playing and
    // still current. The switch belongs to the next frame.
    for (int frame = 1; frame < FRAMES_PER_SECOND; ++frame) {
        Engine::RunFrame();
        ExpectVolume(menu, FadeOutVolume(full, frame + 1), frame);
        EXPECT_TRUE(menu->isPlaying()) << "frame " << frame;
        EXPECT_FALSE(club->isPlaying()) << "frame " << frame;
        EXPECT_EQ(sound->CurrentMusic(), menu) << "frame " << frame;
    }
    EXPECT_EQ(menu->volume(), 0.0f);

    Engine::RunFrame(); // a second and one frame after the change
    // In this one frame the old track stops, the new one becomes current and its own first fade
    // step runs, so no frame passes without a current track.
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_EQ(sound->CurrentMusic(), club);
    EXPECT_TRUE(club->isPlaying());
    ExpectVolume(club, FadeInVolume(full, 1), FRAMES_PER_SECOND);
    for (int frame = 1; frame <= FRAMES_PER_SECOND + 8; ++frame) {
        Engine::RunFrame();
        ExpectVolume(club, FadeInVolume(full, frame + 1), FRAMES_PER_SECOND + frame);
        EXPECT_TRUE(club->isPlaying());
    }
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_EQ(CountLogged(LogLevel::Warning) + CountLogged(LogLevel::Error), 0);
}

// A change is fading the menu music out towards the club music when something else happens to the music.
TEST_F(SoundManagerTest, ANewerMusicChangeCancelsTheOneStillFadingOut) {
    struct Case {
        const char* what;
        std::function<void(SoundManager*, AudioSource* other)> act;
        int menuStopsAfterFrames; // counted from the interruption
        bool otherBecomesCurrent;
    };
    // The interrupting fade takes a full second of its own from the volume reached so far; it does
    // not finish the rest of the old one. Its step 64 falls in frame 63 and the stop in frame 64.
    // StopCurrentMusic stops within the call, hence 0.
    const Case cases[] = {
        {"a newer PlayMusic", [](SoundManager* s, AudioSource* other) { s->PlayMusic(other); }, FRAMES_PER_SECOND,
         true},
        {"FadeCurrentMusic", [](SoundManager* s, AudioSource*) { s->FadeCurrentMusic(); }, FRAMES_PER_SECOND,
         false},
        {"StopCurrentMusic", [](SoundManager* s, AudioSource*) { s->StopCurrentMusic(); }, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSource* menu = MakeSource("Audio/Music/Menu", true);
        AudioSource* club = MakeSource("Audio/Music/TeamMain", true);
        // Uses the same clip as the menu track but is a source of its own, so the two are told
        // apart by pointer.
        AudioSource* other = MakeSource("Audio/Music/Menu", true);
        // The case before may have left its track current, and StartMusic needs none.
        sound->StopCurrentMusic();
        StartMusic(menu);

        sound->PlayMusic(club);
        // Step 21 is reached here, so the menu track is at 43/64 of its volume when the
        // interruption comes.
        for (int frame = 0; frame < 20; ++frame) Engine::RunFrame();
        ASSERT_TRUE(menu->isPlaying());
        c.act(sound, other);

        // -1 stands for still playing and 0 for stopped during the call; the loop then records
        // only the first frame in which the track is found stopped.
        int menuStoppedAt = menu->isPlaying() ? -1 : 0;
        // Three seconds leave room for the second fade out and the fade in after it, and go well
        // past the frame in which the cancelled change would have started its track.
        for (int frame = 1; frame <= 3 * FRAMES_PER_SECOND; ++frame) {
            Engine::RunFrame();
            EXPECT_FALSE(club->isPlaying()) << "the cancelled change's track started at frame " << frame;
            if (menuStoppedAt < 0 && !menu->isPlaying()) menuStoppedAt = frame;
        }
        EXPECT_EQ(menuStoppedAt, c.menuStopsAfterFrames);
        EXPECT_FALSE(menu->isPlaying());
        if (c.otherBecomesCurrent) {
            EXPECT_EQ(sound->CurrentMusic(), other);
            EXPECT_TRUE(other->isPlaying());
            EXPECT_NEAR(other->volume(), sound->VolumeMusic() / 100.0f, 1e-6);
        } else {
            EXPECT_EQ(sound->CurrentMusic(), nullptr);
            EXPECT_FALSE(other->isPlaying());
        }
    }
}

TEST_F(SoundManagerTest, ATrackStartedAgainWhileItFadesOutIsNotSilencedByTheOldFade) {
    AudioSource* menu = MakeSource("Audio/Music/Menu", true);
    StartMusic(menu);
    sound->FadeCurrentMusic();
    // The track stops being current as soon as the fade begins, although it can still be heard.
    // That lets PlayMusic below start the same source at once, with no change to wait for.
    EXPECT_EQ(sound->CurrentMusic(), nullptr);
    for (int frame = 0; frame < 10; ++frame) Engine::RunFrame();
    EXPECT_LT(menu->volume(), 1.0f);

    sound->PlayMusic(menu);
    EXPECT_EQ(sound->CurrentMusic(), menu);
    // The fade in begins at 1/64 and not at the 53/64 the old fade had reached.
    ExpectVolume(menu, FadeInVolume(1.0f, 1), 0);
    // The old fade would have stopped the source about 54 frames from here, so two seconds go well
    // past that point. If it still ran, it would also pull the volume off the expected curve.
    for (int frame = 1; frame <= 2 * FRAMES_PER_SECOND; ++frame) {
        Engine::RunFrame();
        ExpectVolume(menu, FadeInVolume(1.0f, frame + 1), frame);
        EXPECT_TRUE(menu->isPlaying()) << "frame " << frame;
    }
}

TEST_F(SoundManagerTest, StoppingAndFadingWithoutMusicDoNothingAndNullFadesTheMusicOut) {
    sound->StopCurrentMusic();
    sound->FadeCurrentMusic();
    EXPECT_EQ(sound->CurrentMusic(), nullptr);

    AudioSource* menu = MakeSource("Audio/Music/Menu", true);
    StartMusic(menu);
    sound->PlayMusic(nullptr);
    // This runs 65 frames: the fade is silent after 63 and the track stops in the 64th.
    for (int frame = 0; frame <= FRAMES_PER_SECOND; ++frame) Engine::RunFrame();
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_EQ(sound->CurrentMusic(), nullptr);
}

TEST_F(SoundManagerTest, SoundOffPausesTheMusicAndSilencesEffectsAndOnResumesIt) {
    AudioSource* menu = MakeSource("Audio/Music/Menu", true);
    StartMusic(menu);
    // Kept for the check at the end: a paused track holds on to its channel, while a fresh start
    // might get another.
    const int channel = menu->channel();

    EXPECT_TRUE(sound->SetSoundEnabled(false));
    EXPECT_FALSE(sound->SoundEnabled());
    EXPECT_TRUE(menu->isPaused());
    AudioSource* goal = MakeSource("Audio/Effects/Goal");
    sound->PlaySound(goal);
    EXPECT_FALSE(goal->isPlaying());
    // An effect asked for while the sound is off is dropped and not queued, so nothing plays late
    // when the sound comes back.
    EXPECT_TRUE(sound->CurrentSounds().empty());
    // Running frames must not wake the paused track; only the switch does.
    for (int frame = 0; frame < 10; ++frame) Engine::RunFrame();
    EXPECT_TRUE(menu->isPaused());

    EXPECT_TRUE(sound->SetSoundEnabled(true));
    EXPECT_TRUE(menu->isPlaying());
    EXPECT_EQ(menu->channel(), channel) << "resumed on its channel, not started anew elsewhere";
}

TEST_F(SoundManagerTest, MusicStartedWithSoundOffWaitsPausedUntilTheSoundIsOn) {
    sound->SoundEnabled(false);
    AudioSource* menu = MakeSource("Audio/Music/Menu", true);
    sound->PlayMusic(menu);
    // The fade runs on while the track is paused: after 68 frames the volume is already full, so
    // the music comes in at full volume when the sound is turned on.
    for (int frame = 0; frame < FRAMES_PER_SECOND + 4; ++frame) Engine::RunFrame();
    EXPECT_TRUE(menu->isPaused());
    EXPECT_FLOAT_EQ(menu->volume(), 1.0f);
    sound->SoundEnabled(true);
    EXPECT_TRUE(menu->isPlaying());
}

TEST_F(SoundManagerTest, TheMusicVolumeReachesTheCurrentTrackAtOnce) {
    AudioSource* menu = MakeSource("Audio/Music/Menu", true);
    StartMusic(menu);
    EXPECT_TRUE(sound->SetVolumeMusic(OptionValue(int32_t{25})));
    EXPECT_EQ(sound->VolumeMusic(), 25);
    ExpectVolume(menu, 0.25f, 0);
    // The next fade starts from the new volume.
    sound->FadeCurrentMusic();
    // The first step from 0.25 gives 0.25 * 63/64, about 0.246. A fade still working from the
    // earlier volume would give about 0.984.
    EXPECT_NEAR(menu->volume(), FadeOutVolume(0.25f, 1), 1e-6);
}

TEST_F(SoundManagerTest, VolumeHandlersTakeWholeNumbersAndRefuseOtherKinds) {
    struct Case {
        OptionValue value;
        bool accepted;
        int volume; // afterwards, starting from 100
    };
    // A real loses its fraction, so 70.9 gives 70. 1 << 40 is a whole number but does not fit an
    // int, so it is refused and not cut. A text is refused even when it spells a number.
    const Case cases[] = {
        {OptionValue(int32_t{25}), true, 25},        {OptionValue(int16_t{30}), true, 30},
        {OptionValue(int64_t{55}), true, 55},        {OptionValue(70.9), true, 70},
        {OptionValue(true), false, 100},             {OptionValue("50"), false, 100},
        {OptionValue(), false, 100},                 {OptionValue(int64_t{1} << 40), false, 100},
    };
    using Handler = bool (SoundManager::*)(const OptionValue&);
    using Getter = int (SoundManager::*)() const;
    // Pointers to members let one table test both handlers. VolumeSound is also a setter, and the
    // Getter type picks the overload without an argument.
    const std::pair<Handler, Getter> handlers[] = {{&SoundManager::SetVolumeMusic, &SoundManager::VolumeMusic},
                                                   {&SoundManager::SetVolumeSound, &SoundManager::VolumeSound}};
    SoundManager& manager = *sound;
    for (const auto& [handler, getter] : handlers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::PrintToString(c.value));
            // Both volumes go back to 100 before each case, so a refused value shows as 100 and
            // not as what the case before left.
            manager.SetMusicVolume(100);
            manager.SetSoundVolume(100);
            logged.clear();
            const bool accepted = (manager.*handler)(c.value);
            EXPECT_EQ(accepted, c.accepted);
            EXPECT_EQ((manager.*getter)(), c.volume);
            EXPECT_EQ(CountLogged(LogLevel::Warning), c.accepted ? 0 : 1);
        }
    }
}

TEST_F(SoundManagerTest, SwitchHandlersTakeBooleansAndRefuseTexts) {
    // The switch accepts an integer as a boolean, with 0 as off, while the volume handlers refuse
    // a boolean as a number.
    EXPECT_TRUE(sound->SetSoundEnabled(OptionValue(int32_t{0})));
    EXPECT_FALSE(sound->SoundEnabled());
    EXPECT_TRUE(sound->SetSoundEnabled(OptionValue(true)));
    EXPECT_TRUE(sound->SoundEnabled());
    EXPECT_FALSE(sound->SetSoundEnabled(OptionValue("off")));
    EXPECT_TRUE(sound->SoundEnabled());

    // Vibration is turned off first so that the refused value can be seen to leave it off.
    sound->VibrationEnabled(false);
    EXPECT_FALSE(sound->SetVibrationEnabled(OptionValue()));
    EXPECT_FALSE(sound->vibrationEnabled);
    // One warning for each of the two refused values, and none for the accepted ones.
    EXPECT_EQ(CountLogged(LogLevel::Warning), 2);
}

TEST_F(SoundManagerTest, VibrationFollowsItsSwitchAndNotTheSoundSwitch) {
    struct Case {
        const char* what;
        bool soundOn;
        bool vibrationOn;
        bool vibrationAsked;
        bool withSource;
        bool vibrates;
        bool sounds;
    };
    // Vibration needs its own switch and the request, sound needs the sound switch and a source,
    // and neither result depends on the other pair.
    const Case cases[] = {
        {"both on", true, true, true, true, true, true},
        {"sound off: no sound, still vibrates", false, true, true, true, true, false},
        {"vibration off never vibrates", true, false, true, true, false, true},
        {"vibration off, sound off", false, false, true, true, false, false},
        {"not asked", true, true, false, true, false, true},
        {"no source still vibrates", true, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sound->SoundEnabled(c.soundOn);
        sound->VibrationEnabled(c.vibrationOn);
        // The source loops so that it cannot end by itself before it is checked.
        AudioSource* card = MakeSource("Audio/Effects/RedCard", true);
        logged.clear();
        // The count is never set back here, so each case looks at how much it grew.
        const int64_t before = Vibration::Count();
        sound->PlaySound(c.withSource ? card : nullptr, c.vibrationAsked);
        EXPECT_EQ(Vibration::Count() - before, c.vibrates ? 1 : 0);
        EXPECT_EQ(CountLogged(LogLevel::Debug, "Vibrate"), c.vibrates ? 1 : 0);
        EXPECT_EQ(card->isPlaying(), c.sounds);
        // A looping source would otherwise play on through the remaining cases.
        card->Stop();
    }
}

TEST_F(SoundManagerTest, TurningVibrationOnInTheOptionsVibratesOnceAndThePlainSetterNever) {
    const int64_t start = Vibration::Count();
    sound->VibrationEnabled(false);
    sound->VibrationEnabled(true);
    // Writing the field directly switches vibration off without a pulse, so the handler call below
    // is a real change from off to on.
    sound->vibrationEnabled = false;
    EXPECT_EQ(Vibration::Count(), start) << "the options reader must not vibrate";

    EXPECT_TRUE(sound->SetVibrationEnabled(OptionValue(true)));
    EXPECT_TRUE(sound->vibrationEnabled);
    EXPECT_EQ(Vibration::Count(), start + 1);
    EXPECT_TRUE(sound->SetVibrationEnabled(OptionValue(true)));
    EXPECT_EQ(Vibration::Count(), start + 1) << "already on: nothing was turned on";
    EXPECT_TRUE(sound->SetVibrationEnabled(OptionValue(false)));
    EXPECT_FALSE(sound->vibrationEnabled);
    EXPECT_EQ(Vibration::Count(), start + 1);
}

TEST_F(SoundManagerTest, OneInstanceLivesAcrossSceneLoads) {
    EXPECT_EQ(SoundManager::instance, sound);
    GameObject* copy = GameObject::Create("Second sound");
    copy->AddComponent<SoundManager>();
    // The second instance gives way while it is being added: its whole object is marked destroyed
    // before any frame has run, and the shared pointer stays on the first.
    EXPECT_TRUE(copy->IsDestroyed());
    EXPECT_EQ(SoundManager::instance, sound);

    Engine::RegisterScene("Next", [] { GameObject::Create("Something"); });
    Engine::LoadScene("Next");
    // The frame carries the scene change through; the sound object has to come out of it as the
    // same object and still be found by name.
    Engine::RunFrame();
    EXPECT_EQ(SoundManager::instance, sound);
    EXPECT_EQ(Engine::Find("Sound"), sound->gameObject());
}

TEST_F(SoundManagerTest, WithoutAudioEverythingRunsSilently) {
    // The device opened by the set-up has to be closed first, so that the Open below really tries
    // the driver that does not exist.
    AudioSystem::Close();
    platform::testing::EnvOverride env;
    env.Set("SDL_AUDIODRIVER", "no-such-driver");
    logged.clear();
    ASSERT_FALSE(AudioSystem::Open());

    AudioSource* menu = MakeSource("Audio/Music/Menu", true);
    AudioSource* club = MakeSource("Audio/Music/TeamMain", true);
    AudioSource* goal = MakeSource("Audio/Effects/Goal");
    const int64_t before = Vibration::Count();
    // Both the vibration and the overriding flag are set: the effect stays silent, but vibration
    // does not depend on the audio device.
    sound->PlaySound(goal, true, true);
    EXPECT_FALSE(goal->isPlaying());
    EXPECT_EQ(Vibration::Count(), before + 1);

    sound->PlayMusic(menu);
    sound->PlayMusic(club);
    // The change of track is driven by frames and not by playback, so the club track becomes
    // current after a second although nothing can be heard.
    for (int frame = 0; frame <= FRAMES_PER_SECOND; ++frame) Engine::RunFrame();
    EXPECT_EQ(sound->CurrentMusic(), club);
    EXPECT_FALSE(club->isPlaying());
    sound->SoundEnabled(false);
    sound->SoundEnabled(true);
    sound->StopCurrentMusic();
    // One message is allowed for the whole stretch since the log was cleared, the failed Open
    // included, so playing, fading and switching must not add a complaint each time.
    EXPECT_EQ(CountLogged(LogLevel::Warning) + CountLogged(LogLevel::Error), 1);
}

} // namespace
} // namespace zorbalo
