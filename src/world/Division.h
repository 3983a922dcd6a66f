// A league level of the world: its number, its type and its clubs. Stand-in for the full division until the
// divisions' own work is built (target skills, money, ticket prices, season hooks, promotion and relegation):
// it holds what the data manager, the game-wide properties and the calendars use today.
#pragma once

#include <cstdint>

#include "foundation/ZorObject.h"
#include "model/ListOfTeams.h"
#include "world/WorldTypes.h"

namespace zorbalo {

class Division : public ZorObject {
public:
    Division(int32_t number, DivisionType type) : ZorObject(true), number(number), type_(type) {}

    DivisionType Type() const { return type_; }

    template <class V> void Fields(V& v) {
        ZorObject::Fields(v);
        v("number", number);
        v("type", type_);
        v("teams", teams);
    }

    // 1 for the top division; the international division is 0.
    int32_t number = 0;
    ListOfTeams teams;

private:
    DivisionType type_ = DivisionType::Main;
};

} // namespace zorbalo
