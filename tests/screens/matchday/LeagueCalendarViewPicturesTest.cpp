// Pictures of the league calendar as a coach sees it from the club screen, at a portrait phone's, a landscape
// phone's and a desktop window's size: a full season of 18 rounds, the first twelve played, beside an
// opponent whose calendar has a free round. It also checks that nothing of the screen lies outside its canvas.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/ZorList.h"
#include "screens/matchday/LeagueCalendarView.h"
#include "screens/matchday/MatchDayFixture.h"
#include "world/CalendarTableEntry.h"
#include "world/TeamCalendar.h"

namespace zorbalo::testing {
namespace {

class LeagueCalendarViewPicturesTest : public MatchDayTest {};

TEST_F(LeagueCalendarViewPicturesTest, AFullSeasonBesideTheNextOpponent) {
    MakeDivisions(1, 10);
    const auto& clubs = divisions[0]->teams;
    const auto side = [&clubs](int round, int self, bool freeRound) {
        const GlobalCalendarEntry day(MatchType::League, CompetitionType::League, round, false);
        const int other = (self + round) % clubs.Count();
        auto entry = std::make_shared<TeamCalendarEntry>(day, freeRound || other == self ? nullptr : clubs.Get(other),
                                                         round % 2 == 0);
        entry->played = round <= 12;
        entry->goalsFor = (round * 3 + self) % 4;
        entry->goalsAgainst = (round + self * 2) % 3;
        return entry;
    };
    auto table = std::make_shared<ZorList>();
    for (int round = 1; round <= 18; ++round)
        table->Add(std::make_shared<CalendarTableEntry>(side(round, 0, false), side(round, 1, round == 7)));
    controller->ShowLeagueCalendar(clubs.Get(0), clubs.Get(1), table);
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    auto* view = UiHarness::FindComponent<LeagueCalendarView>("_Canvas/LeagueCalendarView");
    ASSERT_TRUE(view);
    EXPECT_EQ(UiHarness::GeometryErrors(view->gameObject()), std::vector<std::string>{});
    SaveAtThreeSizes("leaguecalendar");
}

} // namespace
} // namespace zorbalo::testing
