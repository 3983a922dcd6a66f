// STAND-IN for one home gate of a club until the ticket work builds it: the record's fields, so that a
// club's ticket-income list has its element class. The opponent is a weak link: two clubs' gates name each
// other, and owning links there would make a cycle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/ZorObject.h"

namespace zorbalo {

class Team;

class TicketIncome : public ZorObject {
public:
    TicketIncome() : ZorObject(false) {}

    std::weak_ptr<Team> opponentTeam;
    std::string matchType;
    int64_t ticketPrice = 0;
    int64_t attendance = 0;
    int64_t income = 0;

    std::string GetName() const override { return "TicketIncome"; }

    template <class V> void Fields(V& v) {
        ZorObject::Fields(v);
        v("opponentTeam", opponentTeam);
        v("matchType", matchType);
        v("ticketPrice", ticketPrice);
        v("attendance", attendance);
        v("income", income);
    }
};

} // namespace zorbalo
