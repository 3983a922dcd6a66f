// The league calendar through the harness: the human coach's club beside a next opponent whose calendar is
// shorter, with played and unplayed rounds and a free round, the two headers, the grids' debug lines, and the
// back button closing the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/ZorList.h"
#include "platform/ui/Text.h"
#include "screens/matchday/LeagueCalendarView.h"
#include "screens/matchday/MatchDayFixture.h"
#include "world/CalendarTableEntry.h"
#include "world/TeamCalendar.h"

namespace zorbalo::testing {
namespace {

constexpr const char* kScreen = "_Canvas/LeagueCalendarView";

struct Round {
    int opponent; // index into the world's clubs; -1 for a free round
    bool home;
    bool played;
    int goalsFor;
    int goalsAgainst;
};

class LeagueCalendarViewTest : public MatchDayTest {
protected:
    std::shared_ptr<TeamCalendarEntry> Entry(int round, const Round& r) {
        const GlobalCalendarEntry day(MatchType::League, CompetitionType::League, round, false);
        auto entry = std::make_shared<TeamCalendarEntry>(
            day, r.opponent < 0 ? nullptr : divisions[0]->teams.Get(r.opponent), r.home);
        entry->played = r.played;
        entry->goalsFor = r.goalsFor;
        entry->goalsAgainst = r.goalsAgainst;
        return entry;
    }
    // The table as the club screen builds it: row i pairs round i of both sides, the opponent's side empty past
    // the end of its calendar.
    std::shared_ptr<ZorList> Table(const std::vector<Round>& mine, const std::vector<Round>& theirs) {
        auto table = std::make_shared<ZorList>();
        for (size_t i = 0; i < mine.size(); ++i)
            table->Add(std::make_shared<CalendarTableEntry>(
                Entry(static_cast<int>(i) + 1, mine[i]),
                i < theirs.size() ? Entry(static_cast<int>(i) + 1, theirs[i]) : nullptr));
        return table;
    }
    static std::vector<platform::GameObject*> Rows(const char* panel) {
        return ListRowsAt(std::string(kScreen) + "/" + panel + "/Viewport/Content");
    }
    // "Team|HomeAway|GoalsFor|GoalsSeparator|GoalsAgainst" of a row.
    static std::string Line(platform::GameObject* row) {
        std::string line;
        bool first = true;
        for (const char* cell : {"Team", "HomeAway", "GoalsFor", "GoalsSeparator", "GoalsAgainst"}) {
            const platform::GameObject* o = row->FindPath(cell);
            const auto* text = o ? o->GetComponent<platform::Text>() : nullptr;
            line += (first ? "" : "|") + (text ? text->text : std::string("<none>"));
            first = false;
        }
        return line;
    }
};

TEST_F(LeagueCalendarViewTest, BothCalendarsSideBySideWithAShorterOpponentCalendarAndUnplayedRounds) {
    MakeDivisions(1, 6);
    const auto& clubs = divisions[0]->teams;
    const auto mine = clubs.Get(0);
    const auto next = clubs.Get(1);
    // Four rounds of the club: two played, one to come, then a free round; the opponent's calendar has three.
    const std::vector<Round> myRounds = {{2, true, true, 2, 1}, {3, false, true, 0, 0}, {1, true, false, 0, 0},
                                         {-1, false, false, 0, 0}};
    const std::vector<Round> theirRounds = {{4, false, true, 3, 3}, {5, true, true, 1, 4}, {0, false, false, 0, 0}};
    controller->ShowLeagueCalendar(mine, next, Table(myRounds, theirRounds));
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    ASSERT_TRUE(UiHarness::FindComponent<LeagueCalendarView>(kScreen));

    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/MyTeamHeader/Team"), mine->Name());
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/OpponentHeader/Team"), next->Name());

    std::vector<std::string> left;
    for (auto* row : Rows("MyTeamPanel"))
        left.push_back(Line(row));
    const std::vector<std::string> expectedLeft = {
        clubs.Get(2)->Name() + "|H|2|-|1",
        clubs.Get(3)->Name() + "|A|0|-|0",
        // Not played yet: no score and no separator.
        clubs.Get(1)->Name() + "|H|||",
        // A free round stays as the row template has it.
        "||||",
    };
    EXPECT_EQ(left, expectedLeft);
    std::vector<std::string> right;
    for (auto* row : Rows("OpponentPanel"))
        right.push_back(Line(row));
    const std::vector<std::string> expectedRight = {
        clubs.Get(4)->Name() + "|A|3|-|3",
        clubs.Get(5)->Name() + "|H|1|-|4",
        clubs.Get(0)->Name() + "|A|||",
        // Past the end of the opponent's calendar: blank.
        "||||",
    };
    EXPECT_EQ(right, expectedRight);

    EXPECT_GE(CountLogged(platform::LogLevel::Debug, "LeagueCalendarView::MyGridChanged. New size: ("), 1);
    EXPECT_GE(CountLogged(platform::LogLevel::Debug, "LeagueCalendarView::OpponentGridChanged. New size: ("), 1);

    // Later grid changes (a turned phone) do not fill the lists again.
    harness->SetScreenSize(960, 540);
    harness->RunFrames(6);
    EXPECT_EQ(Rows("MyTeamPanel").size(), 4u);
    EXPECT_EQ(Rows("OpponentPanel").size(), 4u);

    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/BackButton"));
    harness->RunFrames(1);
    EXPECT_EQ(UiHarness::Find(kScreen), nullptr);
}

TEST_F(LeagueCalendarViewTest, AnEmptyTableGivesEmptyLists) {
    MakeDivisions(1, 2);
    controller->ShowLeagueCalendar(divisions[0]->teams.Get(0), divisions[0]->teams.Get(1),
                                   std::make_shared<ZorList>());
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    ASSERT_TRUE(UiHarness::FindComponent<LeagueCalendarView>(kScreen));
    EXPECT_TRUE(Rows("MyTeamPanel").empty());
    EXPECT_TRUE(Rows("OpponentPanel").empty());
}

} // namespace
} // namespace zorbalo::testing
