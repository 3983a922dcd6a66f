// The stadium's seats, occupancy and block prices.
#include "model/Stadium.h"

#include <algorithm>

#include "world/GameConstants.h"

namespace zorbalo {

Stadium::Stadium() : ZorObject(false) {}

void Stadium::UpdateOccupancyRate(int64_t attendance) {
    if (numberSeats <= 0) return;
    // The old rate keeps nine tenths as the single-precision 0.9; the match's share is taken in single
    // precision, the tenth before the division.
    const float share = static_cast<float>(attendance) * 0.1f / static_cast<float>(numberSeats);
    occupancyRate = occupancyRate * static_cast<double>(0.9f) + static_cast<double>(share);
}

int32_t Stadium::ValidSeats(int64_t requested) {
    constexpr int64_t block = GameConstants::STADIUM_SEATS_BLOCK_SIZE;
    constexpr int64_t most = GameConstants::STADIUM_MAX_NUMBER_SEATS;
    // Truncating division, as the seat count is cut to whole blocks towards zero.
    return static_cast<int32_t>(std::clamp(requested / block * block, block, most));
}

void Stadium::CheckValidNumberSeats() { numberSeats = ValidSeats(numberSeats); }

void Stadium::SetNumberSeats(int requested) {
    const int32_t oldSeats = numberSeats;
    numberSeats = ValidSeats(requested);
    if (requested > 0) occupancyRate *= static_cast<double>(oldSeats) / static_cast<double>(numberSeats);
}

void Stadium::IncreaseNumberSeats(int increase) {
    numberSeats = ValidSeats(static_cast<int64_t>(numberSeats) + increase);
}

bool Stadium::MayIncreaseNumberSeats() const { return numberSeats < GameConstants::STADIUM_MAX_NUMBER_SEATS; }

int64_t Stadium::GetNewBenchPrice() const {
    constexpr int64_t base = GameConstants::STADIUM_SEATS_BASE_BLOCK_PRICE;
    if (numberSeats <= 19999) return base;
    if (numberSeats <= 49999) return 2 * base;
    if (numberSeats <= 69999) return 3 * base;
    return 4 * base;
}

} // namespace zorbalo
