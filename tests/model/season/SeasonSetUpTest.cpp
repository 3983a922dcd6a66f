// The start of a season: the cup arithmetic for a table of club counts, the draw's byes, the national and
// international cup entries, the global calendar with both cups two-legged and single-legged, and the whole
// season start on a dealt world.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/LeagueFixture.h"
#include "foundation/ZorbaloOptions.h"
#include "model/season/GameManager.h"
#include "world/GlobalCalendar.h"
#include "world/TeamCalendar.h"

namespace zorbalo {
namespace {

using platform::LogLevel;

class SeasonSetUpTest : public testing::LeagueTest {
protected:
    ListOfTeams& Cup(CompetitionType cup) { return *dm->cupTeams[static_cast<size_t>(cup)]; }

    // A cup list of `clubs` clubs that stand in no division.
    void FillCup(CompetitionType cup, int clubs) {
        Cup(cup).Clear();
        for (int i = 0; i < clubs; ++i)
            Cup(cup).Add(NewTeam("Cup club"));
    }

    // "L1 L2 N32a N32b N1 ...": L a league round, N and I the cups' stages (a first leg, b second leg).
    std::string CalendarText() const {
        std::string out;
        for (const auto& item : dm->properties.globalCalendar) {
            const auto& e = static_cast<const GlobalCalendarEntry&>(*item);
            const char* competition = e.gameCompetition == CompetitionType::League        ? "L"
                                      : e.gameCompetition == CompetitionType::NationalCup ? "N"
                                                                                          : "I";
            const char* leg = e.matchType == MatchType::CupFirstLeg    ? "a"
                              : e.matchType == MatchType::CupSecondLeg ? "b"
                                                                       : "";
            out += fmt::format("{}{}{}{} ", competition, e.round, leg, e.isLastRound ? "!" : "");
        }
        if (!out.empty()) out.pop_back();
        return out;
    }

    GameManager manager;
};

TEST_F(SeasonSetUpTest, CupStagesAndThePlayingClubsOfADrawForATableOfClubCounts) {
    struct Case {
        int clubs, stages, playing;
    };
    // Counts at and beside powers of two, where a floating-point logarithm one unit off would add a stage.
    const std::vector<Case> cases = {
        {0, 0, 0},   {1, 0, 2},  {2, 1, 2},        {3, 2, 2},        {4, 2, 4},    {12, 4, 8},
        {16, 4, 16}, {17, 5, 2}, {31, 5, 30},      {32, 5, 32},      {33, 6, 2},   {40, 6, 16},
        {64, 6, 64}, {65, 7, 2}, {1023, 10, 1022}, {1024, 10, 1024}, {1025, 11, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameManager::CupStages(c.clubs), c.stages) << c.clubs << " clubs";
        EXPECT_EQ(GameManager::CupClubsPlaying(c.clubs), c.playing) << c.clubs << " clubs";
    }
}

TEST_F(SeasonSetUpTest, ADrawLetsTheFirstClubsPlayInCupOrderAndGivesTheOthersABye) {
    for (const int clubs : {40, 12, 16, 1}) {
        SCOPED_TRACE(clubs);
        FillCup(CompetitionType::NationalCup, clubs);
        for (const auto& item : Cup(CompetitionType::NationalCup))
            static_cast<Team&>(*item).teamSeason.goalsFirstLeg[0] = 3;
        const std::vector<ZorList::Item> before(Cup(CompetitionType::NationalCup).begin(),
                                                Cup(CompetitionType::NationalCup).end());
        manager.CupDraw(CompetitionType::NationalCup);
        const ListOfTeams& cup = Cup(CompetitionType::NationalCup);
        ASSERT_EQ(cup.Count(), clubs);
        const int playing = GameManager::CupClubsPlaying(clubs);
        for (int i = 0; i < clubs; ++i) {
            const auto& season = cup.Get(i)->teamSeason;
            EXPECT_EQ(season.goalsFirstLeg[0], 0);
            EXPECT_EQ(season.cupOrder[0], i < playing ? i : -1);
            EXPECT_EQ(season.isInCup[0], i < playing ? IsInCup::Playing : IsInCup::SkipNext);
            EXPECT_EQ(season.isInCup[1], IsInCup::NotPresent) << "the other cup is left alone";
        }
        // After the round the byes and the winners make a power of two.
        const int left = clubs - playing / 2;
        if (clubs > 1) {
            EXPECT_EQ(left & (left - 1), 0) << left;
        }
        if (clubs > 2) {
            EXPECT_FALSE(std::equal(before.begin(), before.end(), cup.begin())) << "the clubs were shuffled";
        }
    }
}

TEST_F(SeasonSetUpTest, TheCalendarSpreadsBothCupsAmongTheLeagueRounds) {
    dm->properties.globalCalendar.Clear();
    GameManager::AddLeagueCalendarEntries(dm->properties.globalCalendar);
    FillCup(CompetitionType::NationalCup, 40);
    FillCup(CompetitionType::InternationalCup, 16);
    ZorbaloOptions::nationalCupTwoLegsRounds = true;
    ZorbaloOptions::internationalCupTwoLegsRounds = true;
    manager.StartGlobalCalendar();
    EXPECT_EQ(CalendarText(),
              "L1 L2 L3 N32a L4 N32b I8a L5 I8b N16a L6 N16b L7 N8a I4a L8 I4b N8b L9 N4a L10 "
              "N4b I2a L11 I2b N2a L12 N2b L13 L14! N1! I1!");
    for (int i = 0; i < dm->properties.globalCalendar.Count(); ++i)
        EXPECT_EQ(dm->properties.globalCalendar.Get(i)->index, i);

    ZorbaloOptions::nationalCupTwoLegsRounds = false;
    ZorbaloOptions::internationalCupTwoLegsRounds = false;
    manager.StartGlobalCalendar();
    EXPECT_EQ(CalendarText(),
              "L1 L2 L3 L4 N32! I8! L5 L6 N16! L7 L8 I4! N8! L9 L10 N4! L11 I2! L12 N2! L13 L14! "
              "N1! I1!");

    // One cup two-legged, the other without clubs: no entries of its own.
    ZorbaloOptions::nationalCupTwoLegsRounds = true;
    FillCup(CompetitionType::NationalCup, 4);
    FillCup(CompetitionType::InternationalCup, 0);
    manager.StartGlobalCalendar();
    EXPECT_EQ(CalendarText(), "L1 L2 L3 L4 L5 L6 N2a L7 N2b L8 L9 L10 L11 L12 L13 L14! N1!");
}

TEST_F(SeasonSetUpTest, TheInternationalCupTakesTheLeadersAndFillsUpWithForeignClubs) {
    struct Case {
        int firstDivision, foreign;
        bool international;
        int cup;
    };
    // A first division of two clubs sends both; ten foreign clubs give 14; none leaves the cup unplayed.
    const std::vector<Case> cases = {
        {8, 50, true, 16}, {8, 10, true, 14}, {2, 50, true, 16}, {2, 3, true, 5}, {8, 50, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} leaders, {} foreign", c.firstDivision, c.foreign));
        dm->ClearData();
        auto first = std::make_shared<Division>(1, DivisionType::Main);
        for (int i = 0; i < c.firstDivision; ++i)
            first->AddTeam(AddClub("POR", 80 - i));
        dm->allDivisions->Add(first);
        auto foreign = std::make_shared<Division>(0, c.international ? DivisionType::International
                                                                     : DivisionType::Regional);
        for (int i = 0; i < c.foreign; ++i)
            foreign->AddTeam(AddClub("ESP", 90 - i, 10 + i));
        dm->allDivisions->Add(foreign);

        manager.StartInternationalCup();
        const ListOfTeams& cup = Cup(CompetitionType::InternationalCup);
        ASSERT_EQ(cup.Count(), c.cup);
        std::set<const Team*> entered;
        for (int i = 0; i < cup.Count(); ++i) {
            const Team* team = cup.Get(i).get();
            EXPECT_TRUE(entered.insert(team).second) << "no club twice";
            EXPECT_NE(team->teamSeason.isInCup[1], IsInCup::NotPresent);
        }
        for (int i = 0; i < std::min(4, c.firstDivision) && c.international; ++i)
            EXPECT_TRUE(entered.count(first->teams.Get(i).get())) << "leader " << i;
    }
}

TEST_F(SeasonSetUpTest, TheInternationalPickFavoursStrongClubs) {
    auto first = std::make_shared<Division>(1, DivisionType::Main);
    for (int i = 0; i < 4; ++i)
        first->AddTeam(AddClub("POR", 80));
    dm->allDivisions->Add(first);
    auto international = std::make_shared<Division>(0, DivisionType::International);
    // Twelve of 24 foreign clubs are picked; half are strong (skill 90), half weak (skill 3, weight 1).
    for (int i = 0; i < 24; ++i)
        international->AddTeam(AddClub("ESP", 50, i % 2 ? 90 : 3));
    for (const auto& item : international->teams)
        static_cast<Team&>(*item).ComputeAverageSkill();
    dm->allDivisions->Add(international);
    manager.StartInternationalCup();
    int strong = 0;
    for (const auto& item : Cup(CompetitionType::InternationalCup))
        strong += static_cast<const Team&>(*item).averageSkill == 90 ? 1 : 0;
    EXPECT_GE(strong, 11);
}

TEST_F(SeasonSetUpTest, ASeasonStartsWithBothCupsTheCalendarsAndEmptyStrikerLists) {
    dm->properties.mainNationality = "POR";
    AddClubs("POR", 20);
    AddClubs("ESP", 30, 70);
    dm->CreateDivisions();
    dm->properties.Initialize(*dm->allDivisions);
    dm->StartUpNewGame();
    dm->properties.gameDay.currentCalendarDay = 9;
    manager.BeginSeason();

    EXPECT_EQ(dm->properties.gameDay.currentCalendarDay, 0);
    // All 20 clubs of the nation, main and regional, division by division.
    EXPECT_EQ(Cup(CompetitionType::NationalCup).Count(), 20);
    EXPECT_EQ(Cup(CompetitionType::InternationalCup).Count(), 16);
    // 14 league rounds, 5 national stages (4 two-legged), 4 international stages (3 two-legged).
    EXPECT_EQ(dm->properties.globalCalendar.Count(), 14 + 9 + 7);
    ASSERT_EQ(static_cast<int>(dm->strikers.size()), 4);
    for (const auto& list : dm->strikers) {
        ASSERT_TRUE(list);
        EXPECT_TRUE(list->Empty());
    }
    for (const auto& item : *dm->allTeams) {
        const auto& team = static_cast<const Team&>(*item);
        const bool main = team.division->Type() == DivisionType::Main;
        EXPECT_EQ(team.teamSeason.calendar->Count(), main ? 14 : 0) << team.Name();
        if (!main) continue;
        // Every league day of a full division has an opponent of the division.
        for (const auto& e : *team.teamSeason.calendar) {
            const auto& entry = static_cast<const TeamCalendarEntry&>(*e);
            const auto opponent = entry.Opponent();
            ASSERT_TRUE(opponent);
            EXPECT_EQ(opponent->division, team.division);
        }
    }
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);

    // A player outside every squad breaks the count.
    dm->allPlayers->Add(NewPlayer("Lost", PlayerPosition::Forward));
    manager.BeginSeason();
    EXPECT_EQ(
        CountLogged(LogLevel::Error, "BeginSeason(). Player count in all teams: 900. allPlayers.count: 901"),
        1);
}

} // namespace
} // namespace zorbalo
