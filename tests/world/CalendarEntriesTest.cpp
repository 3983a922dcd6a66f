// The global and club calendars and the club screen's calendar-table rows: entries that never take an object
// id, the lookups by position and by global day (none outside the calendar), the day titles, and the rows
// built from one or two club entries.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "foundation/LanguageController.h"
#include "model/ListOfPlayers.h"
#include "model/Team.h"
#include "world/CalendarTableEntry.h"
#include "world/GlobalCalendar.h"
#include "world/TeamCalendar.h"

namespace zorbalo {
namespace {

using platform::GameObject;

class CalendarEntriesTest : public testing::WorldTest {
protected:
    void TearDown() override {
        WorldTest::TearDown();
        LanguageController::activeLanguage = std::string();
    }

    static void UseSmallTable() {
        auto* language = GameObject::Create("Language")->AddComponent<LanguageController>();
        language->translationText = "KEY;EN\n"
                                    "CALENDAR_ENTRY_LEAGUE;{0}, round {1}\n"
                                    "CALENDAR_ENTRY_NATIONALCUP;{0}: leg {1}\n"
                                    "COMPETITION_TYPE_LEAGUE;League\n"
                                    "COMPETITION_TYPE_NATIONALCUP;Cup\n"
                                    "ENDOFSEASON_TITLE;End of season\n";
        language->SetLanguage("EN");
    }

    static std::shared_ptr<Team> MakeTeam(const std::string& name) {
        return std::make_shared<Team>(-1, name, name, "255,255,255", "0,0,0", 50,
                                      std::make_shared<ListOfPlayers>(), "POR");
    }
};

TEST_F(CalendarEntriesTest, EntriesNeverTakeAnObjectId) {
    auto opponent = MakeTeam("Rio Claro");
    const int64_t counter = ZorObject::lastUsedID;
    GlobalCalendarEntry global(MatchType::League, CompetitionType::League, 4, false);
    TeamCalendarEntry club(global, opponent, true);
    auto clubEntry = std::make_shared<TeamCalendarEntry>(global, opponent, false);
    CalendarTableEntry row(clubEntry, nullptr);
    GlobalCalendarEntry forLoading(forReading);
    EXPECT_EQ(ZorObject::lastUsedID, counter);
    for (const ZorObject* entry :
         {static_cast<const ZorObject*>(&global), static_cast<const ZorObject*>(&club),
          static_cast<const ZorObject*>(&row), static_cast<const ZorObject*>(&forLoading)})
        EXPECT_EQ(entry->ID(), -1);
}

TEST_F(CalendarEntriesTest, AClubFindsItsDayByTheGlobalIndex) {
    auto opponent = MakeTeam("Rio Claro");
    GlobalCalendar global;
    for (int i = 0; i < 4; ++i) {
        auto entry = std::make_shared<GlobalCalendarEntry>(
            i == 1 ? MatchType::CupFirstLeg : MatchType::League,
            i == 1 ? CompetitionType::NationalCup : CompetitionType::League, i + 1, i == 3);
        entry->index = i;
        global.Add(entry);
    }
    TeamCalendar calendar;
    for (int i : {0, 2, 3})
        calendar.Add(std::make_shared<TeamCalendarEntry>(*global.GlobalCalendarEntry(i), opponent, i != 2));

    const auto third = calendar.FindEntry(global.GlobalCalendarEntry(2));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third, calendar.TeamCalendarEntry(1));
    EXPECT_EQ(third->index, 2);
    EXPECT_EQ(third->round, 3);
    EXPECT_EQ(third->matchType, MatchType::League);
    EXPECT_EQ(third->gameCompetition, CompetitionType::League);
    EXPECT_FALSE(third->isHome);
    EXPECT_EQ(third->Opponent(), opponent);
    EXPECT_EQ(third->goalsFor, 0);
    EXPECT_FALSE(third->played || third->skipRound || third->afterExtraTime || third->penaltyShootout);

    // The cup day has no club entry; positions outside either calendar give none.
    EXPECT_EQ(calendar.FindEntry(global.GlobalCalendarEntry(1)), nullptr);
    EXPECT_EQ(calendar.FindEntry(std::shared_ptr<const GlobalCalendarEntry>()), nullptr);
    for (int index : {-1, 3, 100})
        EXPECT_EQ(calendar.TeamCalendarEntry(index), nullptr) << index;
    for (int index : {-1, 4, 100})
        EXPECT_EQ(global.GlobalCalendarEntry(index), nullptr) << index;
}

TEST_F(CalendarEntriesTest, DayTitlesAndTheEndOfTheSeason) {
    UseSmallTable();
    DataManager* manager = MakeDataManager();
    GlobalCalendar& calendar = manager->properties.globalCalendar;
    calendar.Add(std::make_shared<GlobalCalendarEntry>(MatchType::League, CompetitionType::League, 7, false));
    calendar.Add(std::make_shared<GlobalCalendarEntry>(MatchType::CupSecondLeg, CompetitionType::NationalCup,
                                                       2, true));

    EXPECT_EQ(calendar.GlobalCalendarEntry(0)->GetTitle(), "League, round 7");
    EXPECT_EQ(calendar.GlobalCalendarEntry(1)->ToString(),
              "[MatchType=CupSecondLeg, GameCompetition=NationalCup, Round=2]");

    struct Case {
        int day;
        const char* title;
    };
    for (const Case c : {Case{0, "League, round 7"}, Case{1, "Cup: leg 2"}, Case{2, "End of season"},
                         Case{-1, "End of season"}}) {
        manager->properties.gameDay.currentCalendarDay = c.day;
        EXPECT_EQ(calendar.CurrentCalendarDayDesc(), c.title) << "day " << c.day;
    }
}

TEST_F(CalendarEntriesTest, CalendarTableRows) {
    auto home = MakeTeam("Porto Alto");
    auto away = MakeTeam("Serra Azul");
    GlobalCalendarEntry day(MatchType::League, CompetitionType::League, 5, false);
    auto first = std::make_shared<TeamCalendarEntry>(day, home, true);
    first->goalsFor = 2;
    first->goalsAgainst = 1;
    first->played = true;
    auto second = std::make_shared<TeamCalendarEntry>(day, away, false);
    second->round = 6;

    const CalendarTableEntry onlyFirst(first, nullptr);
    EXPECT_EQ(onlyFirst.round, 5);
    EXPECT_TRUE(onlyFirst.played);
    EXPECT_EQ(onlyFirst.team1, home);
    EXPECT_TRUE(onlyFirst.home1);
    EXPECT_EQ(onlyFirst.goalsFor1, 2);
    EXPECT_EQ(onlyFirst.goalsAgainst1, 1);
    EXPECT_EQ(onlyFirst.team2, nullptr);
    EXPECT_EQ(onlyFirst.goalsFor2, -1);
    EXPECT_EQ(onlyFirst.goalsAgainst2, -1);
    EXPECT_EQ(onlyFirst.GetDumpRow(), "5;Porto Alto;H;2-1;NULL;A;");

    // The second entry's round and played flag win.
    const CalendarTableEntry both(first, second);
    EXPECT_EQ(both.round, 6);
    EXPECT_FALSE(both.played);
    EXPECT_EQ(both.team2, away);
    EXPECT_FALSE(both.home2);
    EXPECT_EQ(both.goalsFor2, 0);

    const CalendarTableEntry neither(nullptr, nullptr);
    EXPECT_EQ(neither.round, -1);
    EXPECT_EQ(neither.goalsFor1, -1);
    EXPECT_EQ(neither.team1, nullptr);

    EXPECT_EQ(first->GetDumpRow(), "5;Porto Alto;H;2-1");
    second->opponent.reset();
    EXPECT_EQ(second->GetDumpRow(), "6;NULL;A;");
}

} // namespace
} // namespace zorbalo
