// The world's divisions: the main divisions numbered 1, 2, 3 ... first, then at most one regional division,
// then always last the international one. Stand-in for the full list until the divisions' own work is built
// (season hooks, end-of-season ranking, promotion and relegation): it holds the lookups used today.
#pragma once

#include <memory>

#include "foundation/ZorList.h"
#include "world/Division.h"

namespace zorbalo {

class ListOfDivisions : public ZorListOf<Division> {
public:
    // The division at index; nullptr outside the list (an index read from a saved game is not trusted).
    std::shared_ptr<zorbalo::Division> Division(int index) const;
    // A new list of the main divisions only, in list order.
    ListOfDivisions GetMainDivisions() const;
};

} // namespace zorbalo
