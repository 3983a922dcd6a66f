// Club lists: the standings order with ties at every level, the cup order, the clubs open to a human coach,
// finders, weighted picks and statistics.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "model/ModelFixture.h"
#include "world/Division.h"
#include "world/ListOfDivisions.h"

namespace zorbalo {
namespace {

using ListOfTeamsTest = testing::ModelTest;

std::vector<std::string> Names(const ListOfTeams& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i) names.push_back(list.Team(i)->Name());
    return names;
}

TEST_F(ListOfTeamsTest, StandingsOrderWithTiesAtEveryLevel) {
    struct Row {
        const char* name;
        int points, goalsFor, goalsAgainst, wins, previousPosition;
    };
    // Created in this order, so a later row has the higher object id.
    const std::vector<Row> rows = {
        {"A", 30, 25, 15, 9, 3},  // ties B on everything but wins
        {"B", 30, 25, 15, 8, 1},
        {"C", 30, 24, 14, 9, 1},  // same difference as A and B, fewer goals
        {"D", 30, 20, 9, 7, 9},   // better difference
        {"E", 31, 10, 10, 9, 9},  // more points
        {"F", 20, 10, 10, 5, 2},  // ties G on everything but the previous position
        {"G", 20, 10, 10, 5, 1},
        {"H", 15, 5, 5, 3, 0},  // ties I completely in the first round: the higher id wins
        {"I", 15, 5, 5, 3, 0},
    };
    std::vector<std::shared_ptr<Team>> teams;
    for (const Row& r : rows) {
        auto team = NewTeam(r.name, {0, 0, 0, 0});
        team->teamSeason.points = r.points;
        team->teamSeason.goalsFor = r.goalsFor;
        team->teamSeason.goalsAgainst = r.goalsAgainst;
        team->teamSeason.matchesWon = r.wins;
        team->teamSeason.leaguePosition = r.previousPosition;
        teams.push_back(team);
    }
    const std::vector<std::string> expected = {"E", "D", "A", "B", "C", "G", "F", "I", "H"};
    // Several starting orders: the sort is not stable, the order is total.
    for (int rotation = 0; rotation < static_cast<int>(teams.size()); ++rotation) {
        for (bool reversed : {false, true}) {
            std::vector<std::shared_ptr<Team>> start = teams;
            std::rotate(start.begin(), start.begin() + rotation, start.end());
            if (reversed) std::reverse(start.begin(), start.end());
            ListOfTeams list;
            for (const auto& t : start) list.Add(t);
            list.SortBySeasonPoints();
            EXPECT_EQ(Names(list), expected) << "rotation " << rotation << (reversed ? " reversed" : "");
        }
    }
    EXPECT_LT(ListOfTeams::CompareByWins(*teams[0], *teams[1]), 0);
    EXPECT_GT(ListOfTeams::CompareByGoalsFor(*teams[2], *teams[0]), 0);
    EXPECT_LT(ListOfTeams::CompareByGoalDiference(*teams[3], *teams[0]), 0);
    EXPECT_LT(ListOfTeams::CompareByLeaguePosition(*teams[6], *teams[5]), 0);
    EXPECT_LT(ListOfTeams::CompareByID(*teams[8], *teams[7]), 0);
    EXPECT_EQ(ListOfTeams::CompareByGoalsFor(*teams[0], *teams[1]), 0);
}

TEST_F(ListOfTeamsTest, CupOrderPutsPlayingClubsFirstInDrawOrder) {
    struct Row {
        const char* name;
        IsInCup state;
        int order;
    };
    const std::vector<Row> rows = {{"Playing 5", IsInCup::Playing, 5},    {"Out 1", IsInCup::Eliminated, 1},
                                   {"Playing 2", IsInCup::Playing, 2},    {"Skip 0", IsInCup::SkipNext, 0},
                                   {"Absent 3", IsInCup::NotPresent, 3}, {"Playing 0", IsInCup::Playing, 0}};
    ListOfTeams list;
    for (const Row& r : rows) {
        auto team = NewTeam(r.name, {0, 0, 0, 0});
        team->teamSeason.isInCup[0] = r.state;
        team->teamSeason.cupOrder[0] = r.order;
        // The other cup's state must not matter.
        team->teamSeason.isInCup[1] = IsInCup::Playing;
        team->teamSeason.cupOrder[1] = 10 - r.order;
        list.Add(team);
    }
    const std::vector<std::string> before = Names(list);
    list.SortByCupOrder(CompetitionType::League);
    EXPECT_EQ(Names(list), before);
    list.SortByCupOrder(CompetitionType::None);
    EXPECT_EQ(Names(list), before);

    list.SortByCupOrder(CompetitionType::NationalCup);
    const std::vector<std::string> expected = {"Playing 0", "Playing 2", "Playing 5", "Skip 0", "Out 1", "Absent 3"};
    EXPECT_EQ(Names(list), expected);
}

TEST_F(ListOfTeamsTest, ClubsOpenToAHumanCoach) {
    auto main1 = std::make_shared<Division>(1, DivisionType::Main);
    auto main2 = std::make_shared<Division>(2, DivisionType::Main);
    auto regional = std::make_shared<Division>(3, DivisionType::Regional);
    auto foreign = std::make_shared<Division>(0, DivisionType::International);
    for (const auto& d : {main1, main2, regional, foreign}) dm->allDivisions->Add(d);
    ListOfTeams all;
    const auto add = [&](const std::string& name, Division* division, bool human) {
        auto team = NewTeam(name, {0, 0, 0, 0});
        team->division = division;
        team->SetCoach(std::make_shared<Coach>(name + " coach", 1, 50, human));
        all.Add(team);
    };
    add("M1", main1.get(), false);
    add("M2", main2.get(), false);
    add("M2 human", main2.get(), true);
    add("R", regional.get(), false);
    add("F", foreign.get(), false);
    auto noCoach = NewTeam("M1 no coach", {0, 0, 0, 0});
    noCoach->division = main1.get();
    all.Add(noCoach);

    EXPECT_EQ(Names(all.GetTeamsForHumanCoaches(true)), (std::vector<std::string>{"M2", "R"}));
    EXPECT_EQ(Names(all.GetTeamsForHumanCoaches(false)), (std::vector<std::string>{"M1", "M2", "R", "M1 no coach"}));
    EXPECT_EQ(Names(all.GetAllHumanTeams()), (std::vector<std::string>{"M2 human"}));
    EXPECT_EQ(all.GetAllNonHumanTeams().Count(), 5) << "a club without a coach counts as not human";
    EXPECT_EQ(all.FindHumanTeam()->Name(), "M2 human");

    EXPECT_TRUE(all.HasPresentCoach(ZorbaloOptions::SimulationFlag::TeamManagement));
    all.Team(2)->Coach()->onVacation = true;
    EXPECT_FALSE(all.HasPresentCoach(ZorbaloOptions::SimulationFlag::TeamManagement));
    EXPECT_TRUE(all.HasHumanCoach());
}

TEST_F(ListOfTeamsTest, FindersAndIndexes) {
    ListOfTeams list;
    auto a = NewTeam("Alpha", {0, 0, 0, 0}, "POR", 11);
    auto b = NewTeam("Beta", {0, 0, 0, 0}, "ESP", 12);
    list.Add(a);
    list.Add(b);
    EXPECT_EQ(list.FindTeamByID(b->ID()), b);
    EXPECT_EQ(list.FindTeamByID(-5), nullptr);
    EXPECT_EQ(list.FindTeamByDBTeamID(11), a);
    EXPECT_EQ(list.FindTeamByName("Beta"), b);
    EXPECT_EQ(list.FindTeamByName("beta"), nullptr) << "ordinal comparison";
    b->teamSeason.leagueRoundPositions[4] = 6;
    EXPECT_EQ(list.FindTeamByLeagueRoundPosition(4, 6), b);
    EXPECT_EQ(list.FindTeamByLeagueRoundPosition(38, 6), nullptr);
    EXPECT_EQ(list.Team(2), nullptr);
    EXPECT_EQ(list.Team(-1), nullptr);
    EXPECT_EQ(list.CountByNac("ESP"), 1);
}

TEST_F(ListOfTeamsTest, SortsByNameInTheCulturesOrder) {
    ListOfTeams list;
    for (const char* name : {"Zebra", "\xC3\x81gua Doce", "Benfica", "acad\xC3\xA9mica"}) list.Add(NewTeam(name, {0, 0, 0, 0}));
    EXPECT_EQ(&list.SortByName(), &list);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"acad\xC3\xA9mica", "\xC3\x81gua Doce", "Benfica", "Zebra"}));

    list.Team(0)->initLevel = 10;
    list.Team(1)->initLevel = 80;
    list.Team(2)->initLevel = 40;
    list.Team(3)->initLevel = 60;
    list.SortByInitOrder();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"\xC3\x81gua Doce", "Zebra", "Benfica", "acad\xC3\xA9mica"}));
    for (int i = 0; i < 4; ++i) list.Team(i)->teamSeason.leaguePosition = 4 - i;
    list.SortByLeaguePosition();
    EXPECT_EQ(list.Team(0)->teamSeason.leaguePosition, 1);
    EXPECT_EQ(list.Team(3)->teamSeason.leaguePosition, 4);
}

TEST_F(ListOfTeamsTest, AWeightOfZeroIsNeverPicked) {
    ListOfTeams list;
    auto zero = NewTeam("Zero", {0, 0, 0, 0});
    zero->averageSkill = 2;  // 2 XOR 2 = 0
    auto strong = NewTeam("Strong", {0, 0, 0, 0});
    strong->averageSkill = 72;
    list.Add(zero);
    list.Add(strong);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(list.GetRandomItem(TeamWeightCriteria::InternationalCupSelection), strong);
    int zeroPicked = 0;
    for (int i = 0; i < 200; ++i) zeroPicked += list.GetRandomItem(TeamWeightCriteria::None) == zero ? 1 : 0;
    EXPECT_GT(zeroPicked, 50) << "without criteria both weigh 1";
    EXPECT_EQ(ListOfTeams().GetRandomItem(TeamWeightCriteria::AverageSkill), nullptr);
}

TEST_F(ListOfTeamsTest, Statistics) {
    ListOfTeams empty;
    EXPECT_FLOAT_EQ(empty.AverageMoneyRatio(), 0.0f);
    ListOfTeams list;
    for (float ratio : {0.5f, 1.5f, 1.0f}) {
        auto team = NewTeam("Ratio", {0, 0, 0, 0});
        team->moneyRatio = ratio;
        list.Add(team);
    }
    EXPECT_FLOAT_EQ(list.AverageMoneyRatio(), 1.0f);
    list.Team(0)->TeamBank()->AddTransaction(-10, TransactionType::Salaries);
    list.Team(1)->TeamBank()->AddTransaction(10, TransactionType::Other);
    list.Team(1)->teamTicketIncomeList->Add(std::make_shared<TicketIncome>(forReading));
    EXPECT_EQ(list.NumTeamsWithDebt(), 1);
    EXPECT_EQ(list.NumBankTransactions(), 2);
    EXPECT_EQ(list.NumTicketIncomeEntries(), 1);
    list.Team(0)->TeamBank()->AddMoney(DataManager::BANK_AMOUNT_MAX);
    EXPECT_EQ(list.Team(0)->Money(), DataManager::BANK_AMOUNT_MAX - 10);
    list.Team(0)->TeamBank()->AddMoney(DataManager::BANK_AMOUNT_MAX);
    EXPECT_EQ(list.Team(0)->Money(), DataManager::BANK_AMOUNT_MAX) << "capped";
}

} // namespace
} // namespace zorbalo
