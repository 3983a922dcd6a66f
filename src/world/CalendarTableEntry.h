// One row of the calendar table that the club screen builds for two clubs side by side: the human coach's
// club and its next opponent. It lives only while that screen is open and is never saved.
#pragma once

#include <memory>
#include <string>

#include "foundation/ZorObject.h"
#include "world/WorldTypes.h"

namespace zorbalo {

class Team;
class TeamCalendarEntry;

class CalendarTableEntry : public ZorObject {
public:
    // Either entry may be none. The first side is taken from calEntry1, then the second from calEntry2, whose
    // round and played flag win when both are given. An absent side keeps goals -1 and no club; with both
    // absent the round is -1.
    CalendarTableEntry(const std::shared_ptr<const TeamCalendarEntry>& calEntry1,
                       const std::shared_ptr<const TeamCalendarEntry>& calEntry2);

    // "Round;Team1;H/A;Score1;Team2;H/A;Score2"
    std::string GetDumpHeader() const override;
    std::string GetDumpRow() const override;

    // Never filled: the table shows league days only.
    MatchType matchType = MatchType::League;
    CompetitionType gameCompetition = CompetitionType::NationalCup;
    int32_t round = -1;
    bool played = false;
    // The opponent of the first and of the second club on that day.
    std::shared_ptr<Team> team1;
    std::shared_ptr<Team> team2;
    bool home1 = false;
    bool home2 = false;
    int32_t goalsFor1 = -1;
    int32_t goalsFor2 = -1;
    int32_t goalsAgainst1 = -1;
    int32_t goalsAgainst2 = -1;
};

} // namespace zorbalo
