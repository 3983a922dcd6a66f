// The data manager's own sound sources: each plays the game's shipped clip, on the data manager's object.
#include <gtest/gtest.h>

#include "platform/audio/AudioFixture.h"
#include "platform/engine/GameObject.h"
#include "world/DataManager.h"

namespace zorbalo {
namespace {

using platform::AudioSource;
using DataManagerSoundsTest = platform::testing::AudioFixture;

TEST_F(DataManagerSoundsTest, EverySourcePlaysItsShippedClip) {
    auto* manager = platform::GameObject::Create("DataManager")->AddComponent<DataManager>();
    manager->CreateSoundSources();
    struct Case {
        AudioSource* DataManager::*field;
        const char* clip;
        bool loops;
    };
    const Case cases[] = {
        {&DataManager::soundDefaultClick, "Audio/Effects/Click", false},
        {&DataManager::soundMatchEvent, "Audio/Effects/MatchEvent", false},
        {&DataManager::soundRedCard, "Audio/Effects/RedCard", false},
        {&DataManager::soundWinner, "Audio/Effects/Winner", false},
        {&DataManager::soundDivisionUp, "Audio/Effects/DivisionUp", false},
        {&DataManager::soundInjury, "Audio/Effects/Injury", false},
        {&DataManager::soundGoal, "Audio/Effects/Goal", false},
        {&DataManager::musicMenu, "Audio/Music/Menu", true},
        {&DataManager::musicTeamMain, "Audio/Music/TeamMain", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        AudioSource* source = manager->*c.field;
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->gameObject(), manager->gameObject());
        ASSERT_NE(source->clip, nullptr);
        EXPECT_EQ(source->clip->name(), c.clip);
        EXPECT_EQ(source->loop, c.loops);
    }
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning) + CountLogged(platform::LogLevel::Error), 0);
}

} // namespace
} // namespace zorbalo
