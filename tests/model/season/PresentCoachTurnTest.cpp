// A present human coach's turn as the season loop waits for it: frame after frame until the club screen
// marks his club prepared, and not one frame longer once the user has left the game, when the day's salaries
// are not paid and the season task ends. The screens are recording stand-ins, whose club screen never hands
// the turn back.
#include <memory>

#include <gtest/gtest.h>

#include "RecordingScreens.h"
#include "foundation/ZorbaloOptions.h"
#include "model/season/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "world/GlobalCalendar.h"
#include "world/LeagueFixture.h"

namespace zorbalo::testing {
namespace {

class PresentCoachTurnTest : public LeagueTest {};

TEST_F(PresentCoachTurnTest, TheTurnIsWaitedForFrameByFrameAndLeavingTheGameEndsItAtOnce) {
    UseClubsPerDivision(4);
    dm->properties.mainNationality = "POR";
    AddClubs("POR", 8);
    dm->CreateDivisions();
    dm->properties.numStrikersLists = 3;
    ZorbaloOptions::playNationalCup = false;
    const auto club = DivisionAt(0)->teams.Get(0);
    club->SetHumanCoach("Ana");
    RecordingScreens screens;

    auto* manager = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::instance, manager);
    platform::Engine::RunFrame(); // the season begins and the first day's clubs are prepared
    const GlobalCalendar& calendar = dm->properties.globalCalendar;
    ASSERT_FALSE(calendar.Empty());
    const int day = dm->properties.gameDay.currentCalendarDay;
    ASSERT_EQ(calendar.Get(day)->gameCompetition, CompetitionType::League);
    EXPECT_FALSE(club->teamMatch.Prepared());
    const int64_t money = club->Money();
    for (int i = 0; i < 10; ++i)
        platform::Engine::RunFrame();
    EXPECT_FALSE(manager->seasonLoop.IsDone()) << "still his turn";
    EXPECT_EQ(dm->properties.gameDay.currentCalendarDay, day);

    dm->stopZorbalo = true;
    platform::Engine::RunFrame();
    EXPECT_TRUE(manager->seasonLoop.IsDone()) << "the wait ends in the next frame";
    EXPECT_EQ(club->Money(), money) << "no salaries for the interrupted day";
    EXPECT_FALSE(calendar.Get(day)->played);
    EXPECT_EQ(dm->properties.gameDay.currentCalendarDay, day);
}

} // namespace
} // namespace zorbalo::testing
