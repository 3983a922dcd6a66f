// The game's sound sources: each one plays its shipped file, and a headless run plays an effect and changes the
// music with both fades without a warning.
#include "foundation/GameSoundsStandIn.h"
#include "foundation/SoundManager.h"
#include "platform/audio/AudioFixture.h"

namespace zorbalo {
namespace {

using platform::AudioSource;
using platform::Engine;
using platform::GameObject;
using platform::LogLevel;

using GameSoundsStandInTest = platform::testing::AudioFixture;

TEST_F(GameSoundsStandInTest, EverySourcePlaysItsShippedFile) {
    struct Case {
        AudioSource* GameSoundsStandIn::*field;
        const char* clip;
        bool loops;
    };
    const Case cases[] = {
        {&GameSoundsStandIn::soundDefaultClick, "Audio/Effects/Click", false},
        {&GameSoundsStandIn::soundMatchEvent, "Audio/Effects/MatchEvent", false},
        {&GameSoundsStandIn::soundRedCard, "Audio/Effects/RedCard", false},
        {&GameSoundsStandIn::soundWinner, "Audio/Effects/Winner", false},
        {&GameSoundsStandIn::soundDivisionUp, "Audio/Effects/DivisionUp", false},
        {&GameSoundsStandIn::soundInjury, "Audio/Effects/Injury", false},
        {&GameSoundsStandIn::soundGoal, "Audio/Effects/Goal", false},
        {&GameSoundsStandIn::musicMenu, "Audio/Music/Menu", true},
        {&GameSoundsStandIn::musicTeamMain, "Audio/Music/TeamMain", true},
        {&GameSoundsStandIn::soundYellowCard, "Audio/Effects/YellowCard", false},
    };
    auto* sounds = GameObject::Create("Sounds")->AddComponent<GameSoundsStandIn>();
    ASSERT_EQ(GameSoundsStandIn::instance, sounds);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        AudioSource* source = sounds->*c.field;
        ASSERT_NE(source, nullptr);
        ASSERT_NE(source->clip, nullptr);
        EXPECT_EQ(source->clip->name(), c.clip);
        EXPECT_TRUE(source->clip->IsLoaded());
        EXPECT_EQ(source->loop, c.loops);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        source->Stop();
    }
    EXPECT_EQ(CountLogged(LogLevel::Warning) + CountLogged(LogLevel::Error), 0);
}

TEST_F(GameSoundsStandInTest, AHeadlessRunPlaysAnEffectAndChangesMusicWithoutComplaint) {
    auto* sounds = GameObject::Create("Sounds")->AddComponent<GameSoundsStandIn>();
    auto* sound = GameObject::Create("Sound")->AddComponent<SoundManager>();
    Engine::RunFrame();

    sound->PlayMusic(sounds->musicMenu);
    sound->PlaySound(sounds->soundGoal, true);
    EXPECT_TRUE(sounds->soundGoal->isPlaying());
    for (int frame = 0; frame < 80; ++frame) Engine::RunFrame();
    sound->PlayMusic(sounds->musicTeamMain);
    for (int frame = 0; frame < 140; ++frame) Engine::RunFrame();

    EXPECT_FALSE(sounds->musicMenu->isPlaying());
    EXPECT_TRUE(sounds->musicTeamMain->isPlaying());
    EXPECT_EQ(sound->CurrentMusic(), sounds->musicTeamMain);
    EXPECT_EQ(CountLogged(LogLevel::Warning) + CountLogged(LogLevel::Error), 0);
}

TEST_F(GameSoundsStandInTest, ASecondHolderRemovesItself) {
    auto* sounds = GameObject::Create("Sounds")->AddComponent<GameSoundsStandIn>();
    GameObject* copy = GameObject::Create("More sounds");
    auto* second = copy->AddComponent<GameSoundsStandIn>();
    EXPECT_TRUE(copy->IsDestroyed());
    EXPECT_EQ(second->soundGoal, nullptr);
    EXPECT_EQ(GameSoundsStandIn::instance, sounds);
}

} // namespace
} // namespace zorbalo
