// The day's matches of a league round and of cup legs, and the best-striker lists with their prizes.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LeagueFixture.h"
#include "foundation/Util.h"
#include "model/ListOfMatches.h"
#include "model/Match.h"
#include "model/PendingTransaction.h"
#include "model/season/GameManager.h"
#include "world/GlobalCalendar.h"

namespace zorbalo {
namespace {

using platform::LogLevel;

class DayMatchesTest : public testing::LeagueTest {
protected:
    // 20 clubs of the nation and 5 foreign ones: two main divisions of 8, a regional one of 4 and the
    // international one; fixture slots given.
    void DealWorld(int nationClubs = 20) {
        dm->properties.mainNationality = "POR";
        AddClubs("POR", nationClubs);
        AddClubs("ESP", 5, 60);
        dm->CreateDivisions();
        dm->properties.Initialize(*dm->allDivisions);
        dm->allDivisions->BeginSeason();
    }

    static std::shared_ptr<GlobalCalendarEntry> Entry(CompetitionType competition, MatchType type,
                                                      int round) {
        return std::make_shared<GlobalCalendarEntry>(type, competition, round, false);
    }

    std::vector<std::shared_ptr<Match>> Matches() const {
        std::vector<std::shared_ptr<Match>> matches;
        for (int i = 0; i < dm->allMatches->Count(); ++i)
            matches.push_back(dm->allMatches->Get(i));
        return matches;
    }
};

TEST_F(DayMatchesTest, ALeagueRoundPairsEveryMainDivisionByTheFixtureTable) {
    DealWorld();
    ASSERT_EQ(Shape(), "M8 M8 R4 I5");
    std::vector<std::pair<const Team*, const Team*>> firstRound;
    for (const int round : {1, 8}) {
        SCOPED_TRACE(round);
        dm->CreateMatches(Entry(CompetitionType::League, MatchType::League, round));
        const auto matches = Matches();
        ASSERT_EQ(matches.size(), 8u) << "four per main division, none for the others";
        std::set<const Team*> playing;
        for (size_t m = 0; m < matches.size(); ++m) {
            const Match& match = *matches[m];
            const Team& home = *match.homeTeam;
            const Team& away = *match.awayTeam;
            EXPECT_TRUE(playing.insert(&home).second && playing.insert(&away).second) << "one match each";
            ASSERT_EQ(home.division, away.division);
            EXPECT_EQ(home.division->Type(), DivisionType::Main);
            EXPECT_EQ(match.StrikersListIndex(), DataManager::GetStrikersListIndex(*home.division));
            EXPECT_EQ(match.calEntry->round, round);
            const int homeSlot = home.teamSeason.leagueRoundPositions[static_cast<size_t>(round - 1)];
            EXPECT_EQ(homeSlot % 2, 1) << "the odd position plays at home";
            EXPECT_EQ(away.teamSeason.leagueRoundPositions[static_cast<size_t>(round - 1)], homeSlot + 1);
            if (round == 1)
                firstRound.emplace_back(&home, &away);
            else
                EXPECT_EQ(firstRound[m], std::make_pair(&away, &home)) << "round 8 returns round 1's visits";
        }
    }
    EXPECT_EQ(DataManager::GetStrikersListIndex(*DivisionAt(1)), 3);

    dm->CreateMatches(Entry(CompetitionType::None, MatchType::League, 1));
    EXPECT_TRUE(dm->allMatches->Empty());
}

TEST_F(DayMatchesTest, AShortMainDivisionPairsNeighboursAndLeavesTheLastOneOut) {
    DealWorld(5);
    ASSERT_EQ(Shape(), "M5 I5");
    dm->CreateMatches(Entry(CompetitionType::League, MatchType::League, 1));
    const auto matches = Matches();
    ASSERT_EQ(matches.size(), 2u);
    const ListOfTeams& teams = DivisionAt(0)->teams;
    EXPECT_EQ(matches[0]->homeTeam, teams.Get(0));
    EXPECT_EQ(matches[0]->awayTeam, teams.Get(1));
    EXPECT_EQ(matches[1]->homeTeam, teams.Get(2));
    EXPECT_EQ(matches[1]->awayTeam, teams.Get(3));
    // Sorted by the round's positions.
    for (int i = 1; i < teams.Count(); ++i)
        EXPECT_LT(teams.Get(i - 1)->teamSeason.leagueRoundPositions[0],
                  teams.Get(i)->teamSeason.leagueRoundPositions[0]);
}

TEST_F(DayMatchesTest, CupLegsPairTheDrawAndTheSecondLegSwapsTheVenues) {
    DealWorld();
    GameManager manager;
    manager.StartNationalCup();
    ListOfTeams& cup = *dm->cupTeams[0];
    ASSERT_EQ(cup.Count(), 20);
    // 20 clubs: 8 play (four ties), 12 have a bye.
    dm->CreateMatches(Entry(CompetitionType::NationalCup, MatchType::CupFirstLeg, 16));
    const auto firstLeg = Matches();
    ASSERT_EQ(firstLeg.size(), 4u);
    for (size_t m = 0; m < firstLeg.size(); ++m) {
        EXPECT_EQ(firstLeg[m]->homeTeam->teamSeason.cupOrder[0], static_cast<int>(2 * m));
        EXPECT_EQ(firstLeg[m]->awayTeam->teamSeason.cupOrder[0], static_cast<int>(2 * m + 1));
        EXPECT_EQ(firstLeg[m]->StrikersListIndex(), 0);
    }

    // The away club of the last tie is no longer playing: it sorts behind the playing clubs, and the last
    // tie's home club, paired with a club on a bye, has no match.
    firstLeg[3]->awayTeam->teamSeason.isInCup[0] = IsInCup::Eliminated;
    dm->CreateMatches(Entry(CompetitionType::NationalCup, MatchType::CupSecondLeg, 16));
    const auto secondLeg = Matches();
    ASSERT_EQ(secondLeg.size(), 3u);
    for (size_t m = 0; m < secondLeg.size(); ++m) {
        EXPECT_EQ(secondLeg[m]->homeTeam, firstLeg[m]->awayTeam);
        EXPECT_EQ(secondLeg[m]->awayTeam, firstLeg[m]->homeTeam);
        EXPECT_EQ(secondLeg[m]->calEntry->matchType, MatchType::CupSecondLeg);
    }

    dm->CreateMatches(Entry(CompetitionType::InternationalCup, MatchType::CupSingleLeg, 1));
    EXPECT_TRUE(dm->allMatches->Empty()) << "an empty cup list";
}

TEST_F(DayMatchesTest, NoMatchesWithoutDivisions) {
    dm->allMatches->Add(std::make_shared<Match>(forReading));
    dm->CreateMatches(Entry(CompetitionType::League, MatchType::League, 1));
    EXPECT_EQ(CountLogged(LogLevel::Error, "Divisions not created before creating matches!"), 1);
    EXPECT_EQ(dm->allMatches->Count(), 1) << "nothing else happens";
}

// ---- Best strikers --------------------------------------------------------------------------------

class StrikersTest : public DayMatchesTest {
protected:
    void SetUp() override {
        DayMatchesTest::SetUp();
        DealWorld(16);
        ASSERT_EQ(dm->properties.numStrikersLists, 4);
        dm->allPlayers->BeginSeason();
        NewLists();
    }

    void NewLists() {
        dm->strikers.clear();
        for (int i = 0; i < dm->properties.numStrikersLists; ++i)
            dm->strikers.push_back(std::make_shared<ListOfPlayers>());
    }

    Player& PlayerAt(int index) const { return *dm->allPlayers->Get(index); }

    void SetGoals(int player, int list, int goals) const {
        PlayerAt(player).playerSeason.goalsScored[static_cast<size_t>(list)] = goals;
    }

    std::vector<const Player*> List(int index) const {
        std::vector<const Player*> out;
        for (const auto& item : *dm->strikers[static_cast<size_t>(index)])
            out.push_back(static_cast<const Player*>(item.get()));
        return out;
    }

    static std::vector<const PendingTransaction*> Prizes(const Team& team) {
        std::vector<const PendingTransaction*> out;
        for (const auto& item : *team.PendingBankTransactions()) {
            const auto* t = static_cast<const PendingTransaction*>(item.get());
            if (t->Type() == TransactionType::Prize) out.push_back(t);
        }
        return out;
    }
};

TEST_F(StrikersTest, TheFirstTenScorersAndAnyoneLevelWithTheLeader) {
    // List 2 (the first division): one 9 and eleven 8s. List 3: twelve players level on 9, then an 8.
    const Player* leader = &PlayerAt(0);
    SetGoals(0, 2, 9);
    for (int p = 1; p <= 11; ++p)
        SetGoals(p * 3, 2, 8);
    for (int p = 0; p < 12; ++p)
        SetGoals(100 + p, 3, 9);
    SetGoals(200, 3, 8);
    SetGoals(50, 0, 1);

    DataManager::UpdateStrikers(true, false, false);
    const auto first = List(2);
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first[0], leader) << "the leader first";
    EXPECT_EQ(List(3).size(), 12u) << "all level with the leader, beyond ten";
    EXPECT_EQ(List(0).size(), 1u);
    EXPECT_TRUE(List(1).empty()) << "no scorer, no list";
    EXPECT_TRUE(dm->properties.gameDay.strikersUpdated);
    EXPECT_EQ(DataManager::GetStrikersListName(3), DivisionAt(1)->GetName());
    EXPECT_EQ(DataManager::GetStrikersListCompetitionType(1), CompetitionType::InternationalCup);
    EXPECT_EQ(DataManager::GetStrikersListCompetitionType(7), CompetitionType::League);

    DataManager::UpdateStrikers(true, true, false);
    EXPECT_EQ(List(2), std::vector<const Player*>{first[0]});
    EXPECT_EQ(List(3).size(), 12u);
}

TEST_F(StrikersTest, PrizesAreBookedForNextSeasonOncePerListedPlayer) {
    // Two leaders of the second division's list from the same club, one scorer of the national cup.
    const auto division2 = DivisionAt(1);
    Team& club = *division2->teams.Get(0);
    Player& a = *club.Players()->Get(0);
    Player& b = *club.Players()->Get(1);
    a.playerSeason.goalsScored[3] = 4;
    b.playerSeason.goalsScored[3] = 4;
    Player& cupScorer = *DivisionAt(0)->teams.Get(0)->Players()->Get(0);
    cupScorer.playerSeason.goalsScored[0] = 2;
    const int64_t moneyBefore = club.Money();

    DataManager::UpdateStrikers(true, true, true);
    const auto prizes = Prizes(club);
    ASSERT_EQ(prizes.size(), 2u);
    std::set<const ZorObject*> named;
    for (const auto* prize : prizes) {
        EXPECT_EQ(prize->Amount(), 1500000) << "3,000,000 over the division's number";
        ASSERT_EQ(prize->Parameters().size(), 1u);
        const auto* event = dynamic_cast<const Coach::CoachEvent*>(ParameterObject(prize->Parameters()[0]));
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->coachEventType, CoachEventType::BestStriker);
        EXPECT_EQ(event->seasonNumber, 0);
        EXPECT_FALSE(event->shallAnnounce);
        ASSERT_EQ(event->Parameters().size(), 3u);
        EXPECT_EQ(std::get<CompetitionType>(event->Parameters()[0]), CompetitionType::League);
        EXPECT_EQ(ParameterObject(event->Parameters()[2]), division2.get());
        named.insert(ParameterObject(event->Parameters()[1]));
    }
    EXPECT_EQ(named, (std::set<const ZorObject*>{&a, &b})) << "one for each tied leader";
    EXPECT_EQ(club.Money(), moneyBefore) << "pending, not paid";
    const auto cupPrizes = Prizes(*cupScorer.Team());
    ASSERT_EQ(cupPrizes.size(), 1u);
    EXPECT_EQ(cupPrizes[0]->Amount(), 2000000);
    const auto& cupEvent =
        static_cast<const Coach::CoachEvent&>(*ParameterObject(cupPrizes[0]->Parameters()[0]));
    EXPECT_EQ(cupEvent.Parameters().size(), 2u) << "a cup list names no division";

    // The same day again without forcing: nothing is rebuilt or booked.
    a.playerSeason.goalsScored[3] = 0;
    DataManager::UpdateStrikers(false, true, true);
    EXPECT_EQ(Prizes(club).size(), 2u);
    EXPECT_EQ(List(3).size(), 2u);
}

TEST_F(StrikersTest, AWorldWithoutPlayersAndShortSeasonRecords) {
    // A player whose season record is shorter than the lists counts nothing for the others.
    const Player* shortRecord = &PlayerAt(5);
    PlayerAt(5).playerSeason.goalsScored = {3};
    SetGoals(6, 3, 1);
    DataManager::UpdateStrikers(true, false, true);
    EXPECT_EQ(List(0), std::vector<const Player*>{shortRecord});
    EXPECT_EQ(List(3).size(), 1u);

    dm->allPlayers->Clear();
    DataManager::UpdateStrikers(true, false, true);
    for (int j = 0; j < 4; ++j)
        EXPECT_TRUE(List(j).empty());
    EXPECT_TRUE(dm->properties.gameDay.strikersUpdated);
}

TEST_F(StrikersTest, TheListsAndTheWorldsOrderAreThoseOfAStableSortPerList) {
    for (int p = 0; p < dm->allPlayers->Count(); ++p)
        for (int j = 0; j < 4; ++j)
            SetGoals(p, j, Util::GetRandomInt(4) == 0 ? Util::GetRandomInt(12) : 0);
    // A reference: each list's stable sort over the world's order, the lists read off, the order kept.
    std::vector<ZorList::Item> order(dm->allPlayers->begin(), dm->allPlayers->end());
    std::vector<std::vector<const Player*>> expected(4);
    for (int j = 0; j < 4; ++j) {
        auto goals = [j](const ZorList::Item& item) {
            return static_cast<const Player&>(*item).playerSeason.goalsScored[static_cast<size_t>(j)];
        };
        std::stable_sort(order.begin(), order.end(),
                         [&](const auto& x, const auto& y) { return goals(x) > goals(y); });
        for (size_t i = 0; i < order.size() && goals(order[i]) > 0; ++i)
            if (i < 10 || goals(order[i]) == goals(order[0]))
                expected[static_cast<size_t>(j)].push_back(static_cast<const Player*>(order[i].get()));
            else
                break;
    }
    DataManager::UpdateStrikers(true, false, false);
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(List(j), expected[static_cast<size_t>(j)]) << "list " << j;
        EXPECT_FALSE(List(j).empty());
    }
    EXPECT_TRUE(std::equal(order.begin(), order.end(), dm->allPlayers->begin()));
}

} // namespace
} // namespace zorbalo
