// The data manager as the world's owner: one instance, the prize and ranking tables of career events for a
// few division sizes, the match-event sounds, emptying the world in place, and a day's sales with the
// bounded transfer history.
#include "world/DataManager.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "foundation/DataManagerOptions.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfMatches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "world/Calendars.h"
#include "world/Division.h"
#include "world/ListOfDivisions.h"
#include "world/PlayerTransferEvent.h"

namespace zorbalo {
namespace {

using platform::AudioSource;
using platform::GameObject;
using Params = std::vector<CoachEventParameter>;

using DataManagerTest = testing::WorldTest;

int ConfigurationWith(int clubs) {
    for (int c = 0; c < Calendars::NUM_CONFIGURATIONS; ++c)
        if (Calendars::divisionConfigurations[c] == clubs) return c;
    return -1;
}

std::shared_ptr<Team> MakeTeam(const std::string& name) {
    return std::make_shared<Team>(-1, name, name, "255,255,255", "0,0,0", 50,
                                  std::make_shared<ListOfPlayers>(), "POR");
}

TEST_F(DataManagerTest, OneDataManagerOwnsTheWorld) {
    DataManager* manager = MakeDataManager();
    ASSERT_EQ(DataManager::instance, manager);
    ASSERT_TRUE(manager->allTeams && manager->allPlayers && manager->tradedPlayers && manager->allCoaches &&
                manager->allDivisions && manager->allMatches && manager->recordedMatches);
    EXPECT_TRUE(manager->cupTeams[0] && manager->cupTeams[1]);
    EXPECT_NE(manager->cupTeams[0], manager->cupTeams[1]);
    EXPECT_TRUE(manager->strikers.empty());
    EXPECT_TRUE(manager->allRecordedCoaches.Empty());

    GameObject* copyObject = GameObject::Create("Another data manager");
    copyObject->AddComponent<DataManager>();
    EXPECT_TRUE(copyObject->IsDestroyed());
    EXPECT_EQ(DataManager::instance, manager);

    // The build's own version comes first (".021" would mean nothing set it).
    EXPECT_THAT(manager->GetGameVersion(), ::testing::MatchesRegex("[0-9]+(\\.[0-9]+)+\\.02[0-9]+"));
    manager->version19 = "2.3";
    EXPECT_EQ(manager->GetGameVersion().rfind("2.3.02", 0), 0u) << manager->GetGameVersion();
}

TEST_F(DataManagerTest, SavingTheOptionsResizesTheHistoriesOfEveryClub) {
    DataManager* manager = MakeDataManager();
    auto club = MakeTeam("Vila Nova");
    manager->allTeams->Add(club);
    ASSERT_TRUE(DataManagerOptions::applyHistoryDataLength);

    ZorbaloOptions::allListsMaxSize = true;
    DataManagerOptions::applyHistoryDataLength();
    EXPECT_EQ(club->TeamBank()->transactions->MaxLength(), DataManager::TRANSACTIONS_LENGTH_HUMAN_MAX);
    ZorbaloOptions::allListsMaxSize = false;
    DataManagerOptions::applyHistoryDataLength();
    EXPECT_EQ(club->TeamBank()->transactions->MaxLength(), DataManager::TRANSACTIONS_LENGTH_COMPUTER_MAX);

    GameObject::Destroy(manager->gameObject());
    platform::Engine::RunFrame();
    EXPECT_EQ(DataManager::instance, nullptr);
    EXPECT_FALSE(DataManagerOptions::applyHistoryDataLength);
}

TEST_F(DataManagerTest, PrizeMoneyOfCareerEvents) {
    const Division first(1, DivisionType::Main), second(2, DivisionType::Main), third(3, DivisionType::Main),
        seventh(7, DivisionType::Main), regional(8, DivisionType::Regional);
    // A parameter may also own the division it names.
    const std::shared_ptr<const ZorObject> ownedSeventh =
        std::make_shared<const Division>(7, DivisionType::Main);
    struct Case {
        const char* what;
        CoachEventType type;
        Params parameters;
        int64_t prize;
    };
    const Case cases[] = {
        {"league won", CoachEventType::LeagueWon, {}, 10000000},
        {"league second", CoachEventType::LeagueSecond, {}, 3000000},
        {"league third", CoachEventType::LeagueThird, {}, 1000000},
        {"national cup", CoachEventType::CupWon, {CompetitionType::NationalCup}, 5000000},
        {"international cup", CoachEventType::CupWon, {CompetitionType::InternationalCup}, 15000000},
        {"cup of the league", CoachEventType::CupWon, {CompetitionType::League}, 0},
        {"cup without competition", CoachEventType::CupWon, {}, 0},
        {"striker national cup", CoachEventType::BestStriker, {CompetitionType::NationalCup}, 2000000},
        {"striker international cup",
         CoachEventType::BestStriker,
         {CompetitionType::InternationalCup},
         5000000},
        {"striker division 1", CoachEventType::BestStriker, {CompetitionType::League, &first}, 3000000},
        {"striker division 2", CoachEventType::BestStriker, {CompetitionType::League, &second}, 1500000},
        {"striker division 3", CoachEventType::BestStriker, {CompetitionType::League, &third}, 1000000},
        // 428,571 to the thousand.
        {"striker division 7", CoachEventType::BestStriker, {CompetitionType::League, &seventh}, 429000},
        {"striker division 7, owned",
         CoachEventType::BestStriker,
         {CompetitionType::League, ownedSeventh},
         429000},
        // A number after the division sets the divisor: 187,500 and 62,500 go to the even thousand.
        {"quotient 187,500",
         CoachEventType::BestStriker,
         {CompetitionType::League, &first, int32_t{16}},
         188000},
        {"quotient 62,500",
         CoachEventType::BestStriker,
         {CompetitionType::League, &first, int32_t{48}},
         62000},
        {"divisor 0", CoachEventType::BestStriker, {CompetitionType::League, &first, int32_t{0}}, 0},
        {"striker regional division", CoachEventType::BestStriker, {CompetitionType::League, &regional}, 0},
        {"striker league without division",
         CoachEventType::BestStriker,
         {CompetitionType::League, int32_t{1}},
         0},
        {"striker without competition", CoachEventType::BestStriker, {&first}, 0},
        {"a division before the league counts for nothing",
         CoachEventType::BestStriker,
         {&seventh, CompetitionType::League, &first},
         3000000},
        {"home win", CoachEventType::HomeWin, {}, 0},
        {"promotion", CoachEventType::DivisionUp, {&first}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataManager::PrizeMoneyValue(c.type, c.parameters), c.prize) << c.what;
}

TEST_F(DataManagerTest, RankingPointsOfCareerEventsScaleWithTheDivisionSize) {
    DataManager* manager = MakeDataManager();
    const Division main(2, DivisionType::Main), regional(6, DivisionType::Regional);
    const std::shared_ptr<const ZorObject> ownedMain = std::make_shared<const Division>(2, DivisionType::Main);
    struct Case {
        int clubs;
        CoachEventType type;
        Params parameters;
        int64_t points;
    };
    const Case cases[] = {
        {20, CoachEventType::LeagueWon, {}, 100},
        {20, CoachEventType::CupWon, {CompetitionType::InternationalCup}, 200},
        {20, CoachEventType::CupWon, {CompetitionType::NationalCup}, 60},
        {20, CoachEventType::CupWon, {CompetitionType::League}, 0},
        {20, CoachEventType::BestStriker, {CompetitionType::InternationalCup}, 60},
        {20, CoachEventType::BestStriker, {CompetitionType::NationalCup}, 40},
        {20, CoachEventType::BestStriker, {CompetitionType::League, &main}, 40},
        {20, CoachEventType::BestStriker, {CompetitionType::None}, 0},
        {8, CoachEventType::LeagueWon, {}, 40},
        {8, CoachEventType::LeagueSecond, {}, 16},
        {8, CoachEventType::LeagueThird, {}, 8},
        {4, CoachEventType::CupWon, {CompetitionType::InternationalCup}, 40},
        {8, CoachEventType::Resigned, {}, -50},
        {8, CoachEventType::HomeWin, {}, 2},
        {8, CoachEventType::HomeDraw, {}, 1},
        {8, CoachEventType::AwayWin, {}, 3},
        {8, CoachEventType::AwayDraw, {}, 2},
        {8, CoachEventType::HomeLost, {}, 0},
        {8, CoachEventType::AwayLost, {}, 0},
        {8, CoachEventType::Hired, {}, 0},
        {8, CoachEventType::DivisionUp, {DivisionType::Main}, 10},
        {8, CoachEventType::DivisionUp, {&main}, 10},
        {8, CoachEventType::DivisionUp, {ownedMain}, 10},
        {8, CoachEventType::DivisionUp, {DivisionType::Regional}, 0},
        {8, CoachEventType::DivisionUp, {&regional}, 0},
        {8, CoachEventType::DivisionUp, {}, 0},
        {8, CoachEventType::DivisionDown, {&regional}, -10},
        {8, CoachEventType::DivisionDown, {}, -10},
    };
    for (const Case& c : cases) {
        manager->properties.divisionConfigurationIndex = ConfigurationWith(c.clubs);
        EXPECT_EQ(DataManager::SocialPointsValue(c.type, c.parameters), c.points)
            << EnumName(c.type) << " with " << c.clubs << " clubs";
    }
}

TEST_F(DataManagerTest, AConfigurationIndexOutsideTheTableIsAnError) {
    DataManager* manager = MakeDataManager();
    for (int index : {-1, 9}) {
        manager->properties.divisionConfigurationIndex = index;
        EXPECT_THROW(manager->TeamsPerDivision(), std::out_of_range) << index;
        // The club count is read before the event type.
        EXPECT_THROW(DataManager::SocialPointsValue(CoachEventType::Resigned, {}), std::out_of_range)
            << index;
    }
    manager->properties.divisionConfigurationIndex = 6;
    EXPECT_EQ(manager->TeamsPerDivision(), 16);
}

TEST_F(DataManagerTest, MatchEventSounds) {
    DataManager* manager = MakeDataManager();
    manager->soundGoal = manager->gameObject()->AddComponent<AudioSource>();
    manager->soundInjury = manager->gameObject()->AddComponent<AudioSource>();
    manager->soundMatchEvent = manager->gameObject()->AddComponent<AudioSource>();
    manager->soundRedCard = manager->gameObject()->AddComponent<AudioSource>();
    AudioSource* const goal = manager->soundGoal;
    AudioSource* const injury = manager->soundInjury;
    AudioSource* const notice = manager->soundMatchEvent;

    struct Case {
        bool sounds;
        bool notifications;
        MatchEventType event;
        AudioSource* expected;
    };
    const Case cases[] = {
        {true, true, MatchEventType::Goal, goal},
        {true, false, MatchEventType::PenaltyGoalInMatch, goal},
        {true, true, MatchEventType::PenaltyGoalShootout, goal},
        {true, true, MatchEventType::Injury, injury},
        {true, true, MatchEventType::RedCard, nullptr},
        {true, true, MatchEventType::PenaltyPost, nullptr},
        {false, true, MatchEventType::Goal, notice},
        {false, true, MatchEventType::RedCard, notice},
        {false, false, MatchEventType::Goal, nullptr},
        {false, false, MatchEventType::Injury, nullptr},
    };
    for (const Case& c : cases) {
        manager->matchEventSound = c.sounds;
        manager->matchEventAudioNotification = c.notifications;
        EXPECT_EQ(manager->GetMatchEventAudioSource(c.event), c.expected)
            << EnumName(c.event) << " sounds " << c.sounds << " notifications " << c.notifications;
    }
}

TEST_F(DataManagerTest, ClearDataEmptiesTheWorldInPlace) {
    DataManager* manager = MakeDataManager();
    const auto teams = manager->allTeams;
    const auto players = manager->allPlayers;
    const auto coaches = manager->allCoaches;
    const auto divisions = manager->allDivisions;
    const auto nationalCup = manager->cupTeams[0];
    const auto internationalCup = manager->cupTeams[1];
    const auto traded = manager->tradedPlayers;

    auto team = MakeTeam("Vila Nova");
    auto player = std::make_shared<Player>("Rui Sal", false, PlayerPosition::Forward, "POR", 60, -1);
    teams->Add(team);
    players->Add(player);
    coaches->Add(std::make_shared<Coach>("Ana Lobo", -1, 50));
    divisions->Add(std::make_shared<Division>(1, DivisionType::Main));
    nationalCup->Add(team);
    internationalCup->Add(team);
    traded->Add(player);
    manager->strikers = {std::make_shared<ListOfPlayers>(), std::make_shared<ListOfPlayers>(),
                         std::make_shared<ListOfPlayers>()};
    for (const auto& list : manager->strikers)
        list->Add(player);
    manager->allMatches->Add(std::make_shared<Match>(forReading));
    manager->recordedMatches->Add(std::make_shared<Match>(forReading));
    manager->properties.currentSeasonNumber = 2031;
    manager->properties.globalCalendar.Add(std::make_shared<GlobalCalendarEntry>(forReading));
    manager->allRecordedCoaches.Add("guid-1", "Ana Lobo");

    manager->ClearData();

    // The same lists, now empty, so that whoever holds them sees the change.
    EXPECT_EQ(manager->allTeams, teams);
    EXPECT_EQ(manager->cupTeams[0], nationalCup);
    EXPECT_EQ(manager->cupTeams[1], internationalCup);
    for (const ZorList* list :
         {static_cast<const ZorList*>(teams.get()), static_cast<const ZorList*>(players.get()),
          static_cast<const ZorList*>(coaches.get()), static_cast<const ZorList*>(divisions.get()),
          static_cast<const ZorList*>(nationalCup.get()), static_cast<const ZorList*>(internationalCup.get()),
          static_cast<const ZorList*>(traded.get())})
        EXPECT_TRUE(list->Empty());
    ASSERT_EQ(manager->strikers.size(), 3u);
    for (const auto& list : manager->strikers)
        EXPECT_TRUE(list->Empty());
    // Left alone: the day's and the kept matches, the game-wide record and the recorded coaches.
    EXPECT_EQ(manager->allMatches->Count(), 1);
    EXPECT_EQ(manager->recordedMatches->Count(), 1);
    EXPECT_EQ(manager->properties.currentSeasonNumber, 2031);
    EXPECT_EQ(manager->properties.globalCalendar.Count(), 1);
    EXPECT_EQ(manager->allRecordedCoaches.Count(), 1);
}

TEST_F(DataManagerTest, ASaleIsBookedAtOnceAndThePlayerMovesAtTheEndOfTheDay) {
    DataManager* manager = MakeDataManager();
    manager->properties.currentSeasonNumber = 2027;
    auto seller = MakeTeam("Porto Alto");
    auto firstBuyer = MakeTeam("Rio Claro");
    auto secondBuyer = MakeTeam("Serra Azul");
    auto player = std::make_shared<Player>("Tiago Mar", false, PlayerPosition::Midfield, "POR", 70, -1);
    seller->Players()->Add(player);
    const int sellerMidfield = seller->NumPlayersAccountable(PlayerPosition::Midfield);
    const int64_t sellerMoney = seller->Money();
    const int64_t buyerMoney = firstBuyer->Money();

    DataManager::PlayerTraded(player, seller, firstBuyer, 400000, 9000);
    EXPECT_EQ(seller->NumPlayersAccountable(PlayerPosition::Midfield), sellerMidfield - 1);
    EXPECT_EQ(firstBuyer->NumPlayersAccountable(PlayerPosition::Midfield), 1);
    EXPECT_EQ(seller->Money(), sellerMoney + 400000);
    EXPECT_EQ(firstBuyer->Money(), buyerMoney - 400000);
    EXPECT_EQ(player->SoldToTeam(), firstBuyer.get());
    EXPECT_EQ(player->nextSalary, 9000);
    // He stays in the seller's squad until the season loop moves him.
    EXPECT_TRUE(seller->Players()->Contains(player));

    // Sold again the same day: he stands twice among the day's sales, and the last buyer is his new club.
    DataManager::PlayerTraded(player, firstBuyer, secondBuyer, 500000, 9500);
    EXPECT_EQ(manager->tradedPlayers->Count(), 2);
    EXPECT_EQ(manager->tradedPlayers->NumberOfOccurences(player.get()), 2);
    EXPECT_EQ(player->SoldToTeam(), secondBuyer.get());
    EXPECT_EQ(player->nextSalary, 9500);

    const auto& history = manager->properties.playerTransferEventList;
    ASSERT_EQ(history.Count(), 2);
    const auto* last = dynamic_cast<const PlayerTransferEvent*>(history[1].get());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->player, player);
    EXPECT_EQ(last->fromTeam, firstBuyer);
    EXPECT_EQ(last->toTeam, secondBuyer);
    EXPECT_EQ(last->price, 500000);
    EXPECT_EQ(last->seasonNumber, 2027);
    EXPECT_EQ(last->skill, 70);
    EXPECT_EQ(last->newSalary, 9500);
    EXPECT_EQ(last->ID(), -1);
}

TEST_F(DataManagerTest, TheTransferHistoryKeepsTheLastThirty) {
    DataManager* manager = MakeDataManager();
    auto from = MakeTeam("Porto Alto");
    auto to = MakeTeam("Rio Claro");
    auto player = std::make_shared<Player>("Tiago Mar", false, PlayerPosition::Defender, "POR", 40, -1);
    for (int price = 1; price <= DataManager::TRANSFERED_PLAYERS_LENGTH_MAX + 5; ++price)
        manager->AddPlayerTransferEvent(player, from, to, price, 100);
    const auto& history = manager->properties.playerTransferEventList;
    ASSERT_EQ(history.Count(), DataManager::TRANSFERED_PLAYERS_LENGTH_MAX);
    EXPECT_EQ(dynamic_cast<const PlayerTransferEvent&>(*history[0]).price, 6);
    EXPECT_EQ(dynamic_cast<const PlayerTransferEvent&>(*history.Last()).price,
              DataManager::TRANSFERED_PLAYERS_LENGTH_MAX + 5);
}

} // namespace
} // namespace zorbalo
