// A club's stadium: its seats, grown in blocks up to the maximum, and how full its home matches are on
// average, which decides when a computer club builds (Team::TryBuildStadium) and sizes the gates.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/ZorObject.h"

namespace zorbalo {

class Stadium : public ZorObject {
public:
    // Seats 0 and occupancy 0.5 until the club sets its seats.
    Stadium();
    explicit Stadium(ForReadingTag tag) : ZorObject(tag) {}

    int NumberSeats() const { return numberSeats; }
    double OccupancyRate() const { return occupancyRate; }

    // A tenth of the way towards the match's share of seats taken; nothing for a stadium without seats.
    void UpdateOccupancyRate(int64_t attendance);
    // Whole blocks of STADIUM_SEATS_BLOCK_SIZE between one block and STADIUM_MAX_NUMBER_SEATS, rounding down.
    void CheckValidNumberSeats();
    // Sets the seats (made valid) and scales the occupancy by old seats / new seats, so that the same crowd
    // fills the larger stadium less; a request of 0 seats or fewer leaves the occupancy as it is.
    void SetNumberSeats(int numberSeats);
    void IncreaseNumberSeats(int increase);
    bool MayIncreaseNumberSeats() const;
    // The price of the next block of seats, which grows with the stadium.
    int64_t GetNewBenchPrice() const;

    std::string GetName() const override { return "Stadium"; }

    template <class V> void Fields(V& v) {
        ZorObject::Fields(v);
        v("numberSeats", numberSeats);
        v("occupancyRate", occupancyRate);
    }

private:
    // Whole blocks within the limits, from any requested count.
    static int32_t ValidSeats(int64_t requested);

    int32_t numberSeats = 0;
    double occupancyRate = 0.5;
};

} // namespace zorbalo
