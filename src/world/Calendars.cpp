// How the fixture table is made. Most configurations follow one rotation rule that fills both halves of the
// season; the 4- and 10-club leagues were fixed by hand long ago (the rule would give other, equally valid
// tables) and keep their own first halves, with the second half mirrored from them like every other.
#include "world/Calendars.h"

namespace zorbalo {

namespace {

using Table = Calendars::LeagueRoundPositions;

// First halves (rounds 0 .. n-2) of the hand-made tables, by slot.
constexpr int kFirstHalf4[4][3] = {
    {2, 1, 2},
    {3, 4, 1},
    {4, 2, 3},
    {1, 3, 4},
};

constexpr int kFirstHalf10[10][9] = {
    {2, 1, 2, 1, 1, 2, 2, 1, 2},  {1, 4, 5, 8, 10, 9, 8, 5, 4},  {4, 6, 7, 10, 9, 8, 6, 3, 1},
    {5, 8, 9, 9, 8, 5, 3, 2, 3},  {7, 10, 10, 7, 5, 4, 1, 4, 5}, {10, 9, 8, 5, 4, 1, 4, 6, 7},
    {9, 7, 6, 3, 2, 3, 5, 8, 9},  {8, 5, 4, 2, 3, 6, 7, 10, 10}, {6, 3, 1, 4, 6, 7, 10, 9, 8},
    {3, 2, 3, 6, 7, 10, 9, 7, 6},
};

// The rotation rule: the sequence S of the positions 1..n with p mod 4 in {0, 1} ascending, the same without
// its first element descending, then likewise for p mod 4 in {2, 3}. Slot 0 stays in the first pair and
// alternates away and home; every other slot walks S from its own offset.
constexpr void FillByRule(Calendars::ConfigurationPositions& slots, int n) {
    const int rounds = 2 * (n - 1);
    std::array<int, Calendars::ROUNDS_MAX> a{}, b{}, s{};
    int na = 0, nb = 0, ns = 0;
    for (int p = 1; p <= n; ++p) {
        if (p % 4 == 0 || p % 4 == 1)
            a[na++] = p;
        else
            b[nb++] = p;
    }
    for (int i = 0; i < na; ++i)
        s[ns++] = a[i];
    for (int i = na - 1; i >= 1; --i)
        s[ns++] = a[i];
    for (int i = 0; i < nb; ++i)
        s[ns++] = b[i];
    for (int i = nb - 1; i >= 1; --i)
        s[ns++] = b[i];

    for (int r = 0; r < rounds; ++r)
        slots[0][r] = r % 2 == 0 ? 2 : 1;
    for (int slot = 1; slot < n; ++slot) {
        const int k = slot % 2 == 1 ? slot - 1 : n + slot - 2;
        for (int r = 0; r < rounds; ++r)
            slots[slot][r] = s[(r + k) % rounds];
    }
}

// The second half repeats the first with the venues swapped: each cell holds the partner of the cell n - 1
// rounds earlier.
template <int N>
constexpr void FillFromFirstHalf(Calendars::ConfigurationPositions& slots, const int (&firstHalf)[N][N - 1]) {
    for (int slot = 0; slot < N; ++slot) {
        for (int r = 0; r < N - 1; ++r) {
            slots[slot][r] = firstHalf[slot][r];
            slots[slot][r + N - 1] = Calendars::PartnerPosition(firstHalf[slot][r]);
        }
    }
}

constexpr Table BuildTable() {
    Table table{};
    for (int c = 0; c < Calendars::NUM_CONFIGURATIONS; ++c) {
        const int n = Calendars::divisionConfigurations[c];
        if (n == 4)
            FillFromFirstHalf(table[c], kFirstHalf4);
        else if (n == 10)
            FillFromFirstHalf(table[c], kFirstHalf10);
        else
            FillByRule(table[c], n);
    }
    return table;
}

bool IsConfiguration(int index) {
    return index >= 0 && index < Calendars::NUM_CONFIGURATIONS;
}

} // namespace

constinit const Calendars::LeagueRoundPositions Calendars::allLeagueRoundPositions = BuildTable();

std::optional<int> Calendars::TeamsInConfiguration(int configurationIndex) {
    if (!IsConfiguration(configurationIndex)) return std::nullopt;
    return divisionConfigurations[static_cast<size_t>(configurationIndex)];
}

std::optional<int> Calendars::NumberTeamsSwapping(int configurationIndex) {
    if (!IsConfiguration(configurationIndex)) return std::nullopt;
    return numberTeamsSwapping[static_cast<size_t>(configurationIndex)];
}

const Calendars::RoundPositions* Calendars::LeagueRoundPositionsOf(int configurationIndex, int slot) {
    if (!IsConfiguration(configurationIndex) || slot < 0 || slot >= SLOTS_MAX) return nullptr;
    return &allLeagueRoundPositions[static_cast<size_t>(configurationIndex)][static_cast<size_t>(slot)];
}

std::optional<int> Calendars::LeagueRoundPosition(int configurationIndex, int slot, int round) {
    const RoundPositions* rounds = LeagueRoundPositionsOf(configurationIndex, slot);
    if (rounds == nullptr || round < 0 || round >= ROUNDS_MAX) return std::nullopt;
    return (*rounds)[static_cast<size_t>(round)];
}

} // namespace zorbalo
