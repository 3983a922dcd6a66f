// STAND-IN for the club's stadium until the stadium work builds it in full: the seat count in whole blocks
// and the occupancy rate, which is what a new club needs.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/ZorObject.h"

namespace zorbalo {

class Stadium : public ZorObject {
public:
    Stadium();

    int NumberSeats() const { return numberSeats; }
    double OccupancyRate() const { return occupancyRate; }
    // Stores n, then keeps it in whole blocks between one block and the maximum (CheckValidNumberSeats).
    void SetNumberSeats(int n);
    void CheckValidNumberSeats();
    std::string GetName() const override { return "Stadium"; }

    template <class V> void Fields(V& v) {
        ZorObject::Fields(v);
        v("numberSeats", numberSeats);
        v("occupancyRate", occupancyRate);
    }

private:
    int32_t numberSeats = 0;
    double occupancyRate = 0.5;
};

} // namespace zorbalo
