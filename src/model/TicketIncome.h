// One home gate of a club, kept for its ticket screen: the opponent, the competition's name in the language
// of the day it was recorded, the ticket price, the attendance and the money taken. The opponent is a weak
// link: two clubs' gates name each other, and owning links there would make a cycle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/ZorObject.h"

namespace zorbalo {

class Team;

class TicketIncome : public ZorObject {
public:
    explicit TicketIncome(ForReadingTag tag) : ZorObject(tag) {}
    TicketIncome(const std::shared_ptr<Team>& opponentTeam, std::string matchType, int64_t ticketPrice,
                 int64_t attendance, int64_t income)
        : ZorObject(false), opponentTeam(opponentTeam), matchType(std::move(matchType)), ticketPrice(ticketPrice),
          attendance(attendance), income(income) {}

    // None once the club has left the world.
    std::shared_ptr<Team> OpponentTeam() const { return opponentTeam.lock(); }
    void SetOpponentTeam(const std::shared_ptr<Team>& value) { opponentTeam = value; }
    const std::string& MatchType() const { return matchType; }
    void SetMatchType(std::string value) { matchType = std::move(value); }
    int64_t TicketPrice() const { return ticketPrice; }
    void SetTicketPrice(int64_t value) { ticketPrice = value; }
    int64_t Attendance() const { return attendance; }
    void SetAttendance(int64_t value) { attendance = value; }
    int64_t Income() const { return income; }
    void SetIncome(int64_t value) { income = value; }

    std::string GetName() const override { return "TicketIncome"; }

    template <class V> void Fields(V& v) {
        ZorObject::Fields(v);
        v("opponentTeam", opponentTeam);
        v("matchType", matchType);
        v("ticketPrice", ticketPrice);
        v("attendance", attendance);
        v("income", income);
    }

private:
    std::weak_ptr<Team> opponentTeam;
    std::string matchType;
    int64_t ticketPrice = 0;
    int64_t attendance = 0;
    int64_t income = 0;
};

} // namespace zorbalo
