// The league's fixed tables: the nine division configurations (clubs per main division), the clubs that go up
// and down between neighbouring divisions in each, and the fixture table that gives every club slot its
// position in every round. Positions 2k-1 and 2k meet, the odd one at home. The tables are built at compile
// time and never change; the checked accessors are the way to read them with an index that may come from a
// saved game.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace zorbalo {

class Calendars {
public:
    Calendars() = delete;

    static constexpr int NUM_CONFIGURATIONS = 9;
    static constexpr int SLOTS_MAX = 20;
    static constexpr int ROUNDS_MAX = 38;

    using RoundPositions = std::array<int32_t, ROUNDS_MAX>;
    using ConfigurationPositions = std::array<RoundPositions, SLOTS_MAX>;
    using LeagueRoundPositions = std::array<ConfigurationPositions, NUM_CONFIGURATIONS>;

    static constexpr std::array<int32_t, NUM_CONFIGURATIONS> divisionConfigurations = {2,  4,  6,  8, 10,
                                                                                       12, 16, 18, 20};
    static constexpr std::array<int32_t, NUM_CONFIGURATIONS> numberTeamsSwapping = {1, 1, 1, 2, 2,
                                                                                    3, 3, 4, 4};

    // [configuration][slot][round]: the 1-based position of the club in that slot in that 0-based round; 0 in
    // every cell past the configuration's clubs or rounds.
    static const LeagueRoundPositions allLeagueRoundPositions;

    // Clubs per main division of a configuration; none outside 0..8.
    static std::optional<int> TeamsInConfiguration(int configurationIndex);
    // Clubs promoted and relegated per configuration; none outside 0..8.
    static std::optional<int> NumberTeamsSwapping(int configurationIndex);
    // The 38 cells of one slot (the club's season copies them); nullptr when the configuration is outside
    // 0..8 or the slot outside 0..19. Slots past the configuration's clubs hold zeros.
    static const RoundPositions* LeagueRoundPositionsOf(int configurationIndex, int slot);
    // One cell; none when any index is outside the table (a cell inside the table but past the clubs or
    // rounds of its configuration is 0).
    static std::optional<int> LeagueRoundPosition(int configurationIndex, int slot, int round);

    // The position that meets `position` in a round: the next one for an odd position, the previous one for
    // an even one.
    static constexpr int PartnerPosition(int position) {
        return position % 2 == 1 ? position + 1 : position - 1;
    }
    // The odd position of a pair plays at home.
    static constexpr bool IsHomePosition(int position) { return position % 2 == 1; }
};

} // namespace zorbalo
