// A present human coach's turn as the season loop waits for it: frame after frame until the club screen
// marks his club prepared, and not one frame longer once the user has left the game, when the day's salaries
// are not paid and the season task ends. The screens are recording stand-ins, whose club screen never hands
// the turn back. After the match-day screen the day waits for its summary only when a coach present on this
// device played.
#include <memory>

#include <gtest/gtest.h>

#include "RecordingScreens.h"
#include "foundation/ZorbaloOptions.h"
#include "model/ListOfMatches.h"
#include "model/Match.h"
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


TEST_F(PresentCoachTurnTest, TheDayWaitsForItsSummaryOnlyWhenAPresentCoachPlayed) {
    UseClubsPerDivision(4);
    dm->properties.mainNationality = "POR";
    AddClubs("POR", 4);
    dm->CreateDivisions();
    RecordingScreens screens;
    auto* manager = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
    const auto entry = std::make_shared<GlobalCalendarEntry>(MatchType::League, CompetitionType::League, 1, false);
    const auto& clubs = DivisionAt(0)->teams;
    for (int i = 0; i + 1 < clubs.Count(); i += 2)
        dm->recordedMatches->Add(std::make_shared<Match>(clubs.Get(i), clubs.Get(i + 1), entry, 2));

    ASSERT_TRUE(screens.Run(manager->PlayMatches()));
    EXPECT_EQ(screens.matchResumes, 0) << "computer clubs only: no summary";
    // A human coach who plays away and another who is on holiday: only the one present counts.
    clubs.Get(3)->SetHumanCoach("Ana");
    ASSERT_TRUE(screens.Run(manager->PlayMatches()));
    EXPECT_EQ(screens.matchResumes, 1);
    clubs.Get(3)->Coach()->onVacation = true;
    ASSERT_TRUE(screens.Run(manager->PlayMatches()));
    EXPECT_EQ(screens.matchResumes, 1) << "a coach on holiday is not present";
}

} // namespace
} // namespace zorbalo::testing
