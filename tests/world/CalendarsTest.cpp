// The fixture table of every division configuration: exact cells where they are known (the 8-club rule, the
// hand-made 4- and 10-club tables, the 2-club league), and for all nine the double round robin that the
// league relies on. Venues are not expected to alternate evenly: the shipped tables do not.
#include "world/Calendars.h"

#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace zorbalo {
namespace {

int ConfigurationOf(int clubs) {
    for (int c = 0; c < Calendars::NUM_CONFIGURATIONS; ++c)
        if (Calendars::divisionConfigurations[c] == clubs) return c;
    ADD_FAILURE() << "no configuration with " << clubs << " clubs";
    return 0;
}

int Cell(int clubs, int slot, int round) {
    return Calendars::allLeagueRoundPositions[ConfigurationOf(clubs)][slot][round];
}

std::vector<int> SlotRow(int clubs, int slot, int fromRound, int count) {
    std::vector<int> row;
    for (int r = fromRound; r < fromRound + count; ++r)
        row.push_back(Cell(clubs, slot, r));
    return row;
}

// The slot that holds position p in round r.
int SlotAt(int clubs, int round, int position) {
    for (int s = 0; s < clubs; ++s)
        if (Cell(clubs, s, round) == position) return s;
    return -1;
}

TEST(Calendars, TwoClubsMeetOnceAtEachGround) {
    EXPECT_EQ(SlotRow(2, 0, 0, 2), (std::vector<int>{2, 1}));
    EXPECT_EQ(SlotRow(2, 1, 0, 2), (std::vector<int>{1, 2}));
}

TEST(Calendars, EightClubsFollowTheRotationRule) {
    const std::vector<int> s = {1, 4, 5, 8, 8, 5, 4, 2, 3, 6, 7, 7, 6, 3};
    auto shifted = [&s](int k) {
        std::vector<int> row;
        for (int r = 0; r < 14; ++r)
            row.push_back(s[(r + k) % 14]);
        return row;
    };
    EXPECT_EQ(SlotRow(8, 1, 0, 14), s);
    EXPECT_EQ(SlotRow(8, 2, 0, 14), shifted(8));
    EXPECT_EQ(SlotRow(8, 3, 0, 14), shifted(2));
    EXPECT_EQ(SlotRow(8, 0, 0, 4), (std::vector<int>{2, 1, 2, 1}));
    // Round 0, as (home slot, away slot): slot 1 at home to slot 0, slot 2 against 7, slot 3 against 6, slot
    // 4 against 5.
    std::set<std::pair<int, int>> pairs;
    for (int pos = 1; pos <= 8; pos += 2)
        pairs.insert({SlotAt(8, 0, pos), SlotAt(8, 0, pos + 1)});
    EXPECT_EQ(pairs, (std::set<std::pair<int, int>>{{1, 0}, {2, 7}, {3, 6}, {4, 5}}));
}

TEST(Calendars, FourClubsKeepTheirOwnTable) {
    const int firstHalf[4][3] = {{2, 1, 2}, {3, 4, 1}, {4, 2, 3}, {1, 3, 4}};
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(SlotRow(4, slot, 0, 3), (std::vector<int>(firstHalf[slot], firstHalf[slot] + 3)))
            << "slot " << slot;
    EXPECT_EQ(SlotRow(4, 1, 0, 6), (std::vector<int>{3, 4, 1, 4, 3, 2}));
}

TEST(Calendars, TenClubsKeepTheirOwnTable) {
    const int firstHalf[10][9] = {
        {2, 1, 2, 1, 1, 2, 2, 1, 2},  {1, 4, 5, 8, 10, 9, 8, 5, 4},  {4, 6, 7, 10, 9, 8, 6, 3, 1},
        {5, 8, 9, 9, 8, 5, 3, 2, 3},  {7, 10, 10, 7, 5, 4, 1, 4, 5}, {10, 9, 8, 5, 4, 1, 4, 6, 7},
        {9, 7, 6, 3, 2, 3, 5, 8, 9},  {8, 5, 4, 2, 3, 6, 7, 10, 10}, {6, 3, 1, 4, 6, 7, 10, 9, 8},
        {3, 2, 3, 6, 7, 10, 9, 7, 6},
    };
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_EQ(SlotRow(10, slot, 0, 9), (std::vector<int>(firstHalf[slot], firstHalf[slot] + 9)))
            << "slot " << slot;
    // Slot 0 is at home (position 1) in rounds 1, 3, 4 and 7 of the first half, away in the same rounds of
    // the second half.
    std::vector<int> homeRounds;
    for (int r = 0; r < 18; ++r)
        if (Cell(10, 0, r) == 1) homeRounds.push_back(r);
    EXPECT_EQ(homeRounds, (std::vector<int>{1, 3, 4, 7, 9, 11, 14, 15, 17}));
}

// What every configuration must be: in each round the slots of its clubs hold a permutation of 1..n; the
// second half mirrors the first with the venues swapped; every ordered pair (home, away) occurs exactly once,
// so each two clubs meet twice; every club is at home n - 1 times; all cells beyond the clubs and rounds are
// 0.
TEST(Calendars, EveryConfigurationIsADoubleRoundRobin) {
    for (int c = 0; c < Calendars::NUM_CONFIGURATIONS; ++c) {
        const int n = Calendars::divisionConfigurations[c];
        const int rounds = 2 * (n - 1);
        SCOPED_TRACE(testing::Message() << n << " clubs");
        const auto& table = Calendars::allLeagueRoundPositions[c];

        std::set<std::pair<int, int>> homeAway;
        std::vector<int> homeGames(n, 0);
        for (int r = 0; r < rounds; ++r) {
            std::vector<int> slotOfPosition(n + 1, -1);
            for (int s = 0; s < n; ++s) {
                const int p = table[s][r];
                ASSERT_TRUE(p >= 1 && p <= n) << "slot " << s << " round " << r << " holds " << p;
                ASSERT_EQ(slotOfPosition[p], -1) << "position " << p << " twice in round " << r;
                slotOfPosition[p] = s;
                if (r >= n - 1) {
                    EXPECT_EQ(p, Calendars::PartnerPosition(table[s][r - (n - 1)]))
                        << "slot " << s << " round " << r << " does not mirror round " << r - (n - 1);
                }
            }
            for (int p = 1; p <= n; p += 2) {
                const int home = slotOfPosition[p], away = slotOfPosition[p + 1];
                EXPECT_TRUE(homeAway.insert({home, away}).second)
                    << "slot " << home << " at home to slot " << away << " twice (round " << r << ")";
                ++homeGames[home];
            }
        }
        EXPECT_EQ(static_cast<int>(homeAway.size()), n * (n - 1));
        for (int s = 0; s < n; ++s)
            EXPECT_EQ(homeGames[s], n - 1) << "home games of slot " << s;

        for (int s = 0; s < Calendars::SLOTS_MAX; ++s)
            for (int r = 0; r < Calendars::ROUNDS_MAX; ++r)
                if (s >= n || r >= rounds) {
                    EXPECT_EQ(table[s][r], 0) << "unused cell slot " << s << " round " << r;
                }
    }
}

TEST(Calendars, CheckedAccessorsRefuseIndexesOutsideTheTable) {
    EXPECT_EQ(Calendars::TeamsInConfiguration(8), 20);
    EXPECT_EQ(Calendars::NumberTeamsSwapping(3), 2);
    EXPECT_EQ(Calendars::LeagueRoundPosition(3, 1, 0), 1);
    // Inside the table but past the configuration's clubs: a real cell holding 0.
    EXPECT_EQ(Calendars::LeagueRoundPosition(0, 19, 37), 0);
    EXPECT_EQ(Calendars::LeagueRoundPositionsOf(8, 19), &Calendars::allLeagueRoundPositions[8][19]);

    for (int bad : {-1, 9, 1000}) {
        EXPECT_FALSE(Calendars::TeamsInConfiguration(bad)) << bad;
        EXPECT_FALSE(Calendars::NumberTeamsSwapping(bad)) << bad;
        EXPECT_EQ(Calendars::LeagueRoundPositionsOf(bad, 0), nullptr) << bad;
    }
    EXPECT_EQ(Calendars::LeagueRoundPositionsOf(0, -1), nullptr);
    EXPECT_EQ(Calendars::LeagueRoundPositionsOf(0, 20), nullptr);
    EXPECT_FALSE(Calendars::LeagueRoundPosition(0, 0, -1));
    EXPECT_FALSE(Calendars::LeagueRoundPosition(0, 0, 38));
}

} // namespace
} // namespace zorbalo
