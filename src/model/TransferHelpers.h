// The two helpers that a club's and a player's transfer rules share (TeamTransfers.cpp, PlayerTransfers.cpp):
// the truncation of a single-precision amount to 32 bits and the uniform pick from a world list. Kept in one
// place so that both sides truncate and draw alike.
#pragma once

#include <cstdint>
#include <limits>

#include "foundation/Util.h"

namespace zorbalo::transfers {

// Truncated toward zero to 32 bits; values beyond the range stop at its ends instead of overflowing.
inline int32_t TruncateToInt32(float value) {
    if (!(value == value)) return 0;
    if (value >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// The list's uniform pick (ZorList::GetRandomItem): no element, and no draw, for an empty list. The element
// is not copied out (the searches draw hundreds of times a day); the list keeps it alive.
template <class Element, class List> Element* PickFrom(const List& list) {
    if (list.Empty()) return nullptr;
    return static_cast<Element*>(list[Util::GetRandomInt(list.Count())].get());
}

} // namespace zorbalo::transfers
