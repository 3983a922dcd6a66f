// A new game: the clubs dealt into main, regional and international divisions for a table of division sizes
// and limits, the international cut at 50 clubs, the new game's economy, the target skills, initial skills
// and starting money of shipped nations, the frame-stepped task and a seeded game built twice.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LeagueFixture.h"
#include "ShippedNewGameFixture.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Bank.h"
#include "model/FieldVisitors.h"
#include "model/ListOfMatches.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"
#include "world/BasicTeamsReader.h"
#include "model/season/GameManager.h"
#include "world/GameProperties.h"

namespace zorbalo {
namespace {

using platform::LogLevel;

class NewGameTest : public testing::LeagueTest {};

struct DealCase {
    int perDivision;
    int divisionsMax;
    int nationClubs;
    int foreignClubs;
    int foreignTopLevel;
    std::string shape;
};

TEST_F(NewGameTest, ClubsAreDealtStrongestFirstIntoDivisionsOfTheConfiguredSize) {
    const std::vector<DealCase> cases = {
        {8, 27, 20, 5, 95, "M8 M8 R4 I5"},
        // Foreign clubs after the sixteenth of the nation open no third division: no further club of the
        // nation arrives.
        {8, 27, 16, 5, 50, "M8 M8 I5"},
        {8, 3, 40, 0, 0, "M8 M8 R24 I0"},
        // A full list makes its last division regional even when it holds exactly eight.
        {8, 2, 16, 3, 95, "M8 R8 I3"},
        {8, 27, 5, 2, 95, "M5 I2"},
        {2, 27, 7, 1, 95, "M2 M2 M2 R1 I1"},
        {20, 27, 60, 50, 95, "M20 M20 M20 I50"},
    };
    for (const DealCase& c : cases) {
        SCOPED_TRACE(c.shape);
        dm->ClearData();
        UseClubsPerDivision(c.perDivision);
        ZorbaloOptions::numDivisionsMax = c.divisionsMax;
        dm->properties.mainNationality = "POR";
        // Foreign clubs interleaved by level with the nation's: the order of the deal is the level's.
        AddClubs("ESP", c.foreignClubs, c.foreignTopLevel);
        AddClubs("POR", c.nationClubs, 92);
        dm->CreateDivisions();
        EXPECT_EQ(Shape(), c.shape);

        int expectedMain = 0;
        for (int i = 0; i < dm->allDivisions->Count(); ++i) {
            const auto d = DivisionAt(i);
            expectedMain += d->Type() == DivisionType::Main ? 1 : 0;
            EXPECT_EQ(d->number, d->Type() == DivisionType::International ? 0 : i + 1);
            int previousLevel = 100;
            for (const auto& item : d->teams) {
                const auto& team = static_cast<const Team&>(*item);
                EXPECT_EQ(team.division, d.get());
                EXPECT_LE(team.initLevel, previousLevel) << "strongest first";
                previousLevel = team.initLevel;
                EXPECT_EQ(team.averageSkill, 50) << "average skills computed";
            }
        }
        // Divisions strongest first across the list too.
        if (dm->allDivisions->Count() > 2) {
            EXPECT_GT(DivisionAt(0)->teams.Last()->initLevel, DivisionAt(1)->teams.Get(0)->initLevel);
        }
        EXPECT_EQ(GameProperties::numDivisionsByType[0], expectedMain);
        EXPECT_EQ(GameProperties::numDivisionsByType[2], 1);
        EXPECT_EQ(dm->allDivisions->Last()->Type(), DivisionType::International);
    }
}

TEST_F(NewGameTest, TheWeakestForeignClubsBeyondFiftyLeaveTheGameWithTheirCoachesAndPlayers) {
    dm->properties.mainNationality = "POR";
    AddClubs("POR", 8);
    std::vector<std::shared_ptr<Team>> foreign;
    for (int i = 0; i < 60; ++i)
        foreign.push_back(AddClub(i % 2 ? "ESP" : "FRA", 80 - i));
    // A nation code that differs only in letter case is another nation.
    foreign.push_back(AddClub("por", 99));
    dm->CreateDivisions();

    EXPECT_EQ(Shape(), "M8 I50");
    const ListOfTeams& international = dm->allDivisions->Last()->teams;
    EXPECT_EQ(international.Get(0)->nationality, "por");
    EXPECT_EQ(dm->allTeams->Count(), 58);
    EXPECT_EQ(dm->allCoaches->Count(), 58);
    EXPECT_EQ(dm->allPlayers->Count(), 58 * 18);
    // The eleven weakest of the 61 were dropped: levels 31 and below.
    for (int i = 0; i < 60; ++i) {
        const bool kept = 80 - i > 31;
        EXPECT_EQ(dm->allTeams->Contains(foreign[static_cast<size_t>(i)]), kept) << "level " << 80 - i;
        EXPECT_EQ(dm->allCoaches->Contains(foreign[static_cast<size_t>(i)]->Coach()), kept);
    }
    EXPECT_EQ(international.Last()->initLevel, 32);
}

TEST_F(NewGameTest, ASecondDealCountsOnlyItsOwnDivisionsAndNoClubsDealNothing) {
    dm->properties.mainNationality = "POR";
    AddClubs("POR", 20);
    AddClubs("ESP", 3);
    dm->CreateDivisions();
    ASSERT_EQ(Shape(), "M8 M8 R4 I3");
    dm->CreateDivisions();
    EXPECT_EQ(Shape(), "M8 M8 R4 I3");
    EXPECT_EQ(GameProperties::numDivisionsByType, (std::array<int32_t, 3>{2, 1, 1}));

    dm->ClearData();
    dm->CreateDivisions();
    EXPECT_EQ(CountLogged(LogLevel::Error, "Teams not loaded before creating divisions!"), 1);
    EXPECT_TRUE(dm->allDivisions->Empty());
    dm->properties.Initialize(*dm->allDivisions);
    EXPECT_EQ(dm->properties.numStrikersLists, 2);
}

// ---- New games of the shipped nations ----------------------------------------------------------

using testing::ShippedNewGameTest;

struct NationCase {
    std::string nation;
    int perDivision;
    int divisionsMax;
    std::string shape;
    // The target skill of the first place of each division and its step from one place to the next, in
    // list order.
    std::vector<std::pair<int, double>> targets;
    // Each division's ticket price at the price level of a new game.
    std::vector<int64_t> tickets;
};

TEST_F(ShippedNewGameTest, DivisionsTargetsInitialSkillsAndStartingMoneyOfShippedNations) {
    const std::vector<NationCase> cases = {
        {"SCO", 8, 27, "M8 M8 I50", {{99, 1.0}, {91, 1.0}, {99, 98.0 / 50}}, {65, 60, 65}},
        {"BEL",
         8,
         27,
         "M8 M8 R2 I50",
         {{99, 1.0}, {91, 1.0}, {19, 18.0 / 2}, {99, 98.0 / 50}},
         {65, 60, 15, 65}},
        // Below the second division the range left (99 - 12 - 1 = 86) is shared by two divisions.
        {"BRA",
         6,
         5,
         "M6 M6 M6 M6 R16 I50",
         {{99, 1.0}, {93, 1.0}, {87, 43.0 / 6}, {44, 43.0 / 6}, {19, 18.0 / 16}, {99, 98.0 / 50}},
         {65, 61, 57, 30, 15, 65}},
        {"ENG",
         20,
         3,
         "M20 M20 R48 I50",
         {{99, 1.0}, {79, 1.0}, {19, 18.0 / 48}, {99, 98.0 / 50}},
         {65, 52, 15, 65}},
        {"MEX", 18, 27, "M18 R10 I50", {{99, 1.0}, {19, 18.0 / 10}, {99, 98.0 / 50}}, {65, 15, 65}},
    };
    for (const NationCase& c : cases) {
        SCOPED_TRACE(c.nation);
        NewGame(c.nation, c.perDivision, c.divisionsMax);
        ASSERT_EQ(Shape(), c.shape);
        ASSERT_EQ(dm->allDivisions->Count(), static_cast<int>(c.targets.size()));
        EXPECT_EQ(dm->properties.mainNationality, c.nation);
        EXPECT_EQ(dm->properties.numStrikersLists, GameProperties::numDivisionsByType[0] + 2);
        EXPECT_TRUE(dm->isNewGame);
        for (int i = 0; i < dm->allDivisions->Count(); ++i) {
            const auto d = DivisionAt(i);
            const auto [first, step] = c.targets[static_cast<size_t>(i)];
            EXPECT_EQ(d->GetTargetSkillForPosition(1), first) << "division " << i;
            EXPECT_EQ(d->GetTargetSkillForPosition(2), static_cast<int>(first - 2 * step))
                << "division " << i;
            EXPECT_EQ(d->GetTicketPrice(), c.tickets[static_cast<size_t>(i)]) << "division " << i;
            // 350 fair salaries of the first target at the price level of a new game.
            EXPECT_EQ(d->TeamInitMoney(), Player::GetFairSalary(first, DataManager::PLAYER_SALARY_MAX) * 350);
            for (int k = 0; k < d->teams.Count(); ++k) {
                const Team& team = *d->teams.Get(k);
                EXPECT_EQ(team.Money(), d->TeamInitMoney());
                // The initial level falls by one step per place; each player within 2 of it (5 more for a
                // star), inside the skill range.
                const int base = static_cast<int>(first - step * k);
                for (const auto& p : *team.Players()) {
                    const auto& player = static_cast<const Player&>(*p);
                    const int star = player.IsStar() ? DataManager::PLAYER_SKILL_STAR_INCREASE : 0;
                    EXPECT_GE(player.skill, std::clamp(base - 2 + star, 1, 99)) << team.Name();
                    EXPECT_LE(player.skill, std::clamp(base + 2 + star, 1, 99)) << team.Name();
                    EXPECT_EQ(player.Salary(), player.MyFairSalary());
                }
            }
        }
    }
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);
}

TEST_F(ShippedNewGameTest, ANewGameStartsAtTheEconomyOfANewGameAndWithFreshHistories) {
    GameProperties::SetEconomy(180.0, 0.04);
    dm->properties.lastWinners.Add(std::make_shared<ZorObject>(false));
    dm->matchesWithoutSaving = 7;
    dm->saveFileName = "old game";
    dm->stopZorbalo = true;
    NewGame("SCO", 8, 27);
    EXPECT_EQ(GameProperties::PriceLevel(), static_cast<double>(DataManager::PRICE_LEVEL_INIT));
    EXPECT_EQ(GameProperties::Inflation(), 0.0);
    EXPECT_EQ(DivisionAt(0)->TeamInitMoney(), 10920000) << "31,200 x 350 at the price level 50";
    EXPECT_TRUE(dm->properties.lastWinners.Empty());
    EXPECT_EQ(dm->properties.lastWinners.MaxLength(), DataManager::LAST_WINNERS_LENGTH_MAX);
    EXPECT_EQ(dm->properties.playerTransferEventList.MaxLength(), DataManager::TRANSFERED_PLAYERS_LENGTH_MAX);
    EXPECT_EQ(dm->properties.coachEventNews.MaxLength(), DataManager::COACH_EVENT_NEWS_LENGTH_MAX);
    EXPECT_EQ(dm->matchesWithoutSaving, 0);
    EXPECT_FALSE(dm->saveFileName.has_value());
    EXPECT_FALSE(dm->stopZorbalo);
}

// The saved game refuses a file where one of these links is none, so a new world, its season and its first
// match day must have every one of them.
TEST_F(ShippedNewGameTest, ANewWorldLeavesNoRequiredLinkEmpty) {
    NewGame("POR", 8, 27);
    GameManager().BeginSeason();
    ASSERT_FALSE(dm->properties.globalCalendar.Empty());
    dm->CreateMatches(dm->properties.globalCalendar.Get(0));
    ASSERT_FALSE(dm->allMatches->Empty());

    testing::RequiredLinks links;
    links.Walk(*dm->allCoaches);
    links.Walk(*dm->allPlayers);
    links.Walk(*dm->allTeams);
    links.Walk(*dm->allMatches);
    links.Walk(*dm->allDivisions);
    for (const auto& cup : dm->cupTeams) links.Walk(*cup);
    links.Walk(*dm->tradedPlayers);
    for (const auto& list : dm->strikers) links.Walk(*list);
    links.Walk(dm->properties.globalCalendar);

    EXPECT_EQ(links.empty, std::vector<std::string>{});
    const int clubs = dm->allTeams->Count();
    const int matches = dm->allMatches->Count();
    EXPECT_EQ(links.checked, (std::map<std::string, int>{{"players", clubs},
                                                          {"stadium", clubs},
                                                          {"teamTicketIncomeList", clubs},
                                                          {"teamBank", clubs},
                                                          {"calendar", clubs},
                                                          {"transactions", clubs},
                                                          {"coachEvents", dm->allCoaches->Count()},
                                                          {"calEntry", matches},
                                                          {"homeTeam", matches},
                                                          {"awayTeam", matches}}))
        << "every club, coach and match was reached";
}

TEST_F(ShippedNewGameTest, OneSeededGameBuiltTwiceGivesTheSameWorld) {
    auto build = [this](uint64_t seed) {
        Util::ResetState(seed);
        NewGame("POR", 8, 27);
        GameManager().BeginSeason();
        return Fingerprint();
    };
    const std::string first = build(99);
    const std::string second = build(99);
    EXPECT_EQ(first, second);
    EXPECT_NE(build(100), first) << "the seed is what the world depends on";
}

TEST_F(ShippedNewGameTest, TheTaskBuildsTheWorldInTheFrameAfterItStarts) {
    UseClubsPerDivision(8);
    auto* owner = platform::GameObject::Create("Menu");
    const platform::TaskRef task = platform::StartTask(owner, dm->NewGame("SCO"));
    EXPECT_FALSE(task.IsDone());
    EXPECT_TRUE(dm->allDivisions->Empty()) << "nothing before the first frame";
    platform::Engine::RunFrame();
    EXPECT_TRUE(task.IsDone());
    EXPECT_TRUE(task.Succeeded());
    EXPECT_EQ(Shape(), "M8 M8 I50");
    EXPECT_FALSE(dm->isNewGame) << "the second step has not run";
}

} // namespace
} // namespace zorbalo
