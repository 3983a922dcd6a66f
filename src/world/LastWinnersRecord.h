// The winners of one season: for each competition the club that won it and its coach at the time. The
// game-wide record keeps the last 30 seasons and writes each into a saved game as a short text: one part per
// competition type 0..3 joined by "#", "null" for an empty slot, else "type;club id;coach id" (-1 for a
// missing club or coach).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Tuple.h"
#include "foundation/ZorObject.h"
#include "world/WorldTypes.h"

namespace zorbalo {

class Coach;
class ListOfCoaches;
class ListOfTeams;
class Team;

class LastWinnersRecord : public ZorObject {
public:
    using Winner = Tuple<std::shared_ptr<Team>, std::shared_ptr<Coach>>;
    // One slot per CompetitionType value: NationalCup, InternationalCup, League, None.
    static constexpr int NUM_COMPETITIONS = 4;

    // Every slot empty; no object id.
    LastWinnersRecord();
    // Read from a save string against the data manager's clubs and coaches (none found without one).
    explicit LastWinnersRecord(std::string_view s);
    // Read against the lists given. A club or coach not found is none in its slot; a part whose type is
    // outside 0..3 or whose fields do not parse as whole numbers is skipped with one warning.
    LastWinnersRecord(std::string_view s, const ListOfTeams* teams, const ListOfCoaches* coaches);

    std::string ToSaveString() const;
    // A type outside the four slots changes nothing (logged).
    void SetLastWinner(CompetitionType competitionType, std::shared_ptr<Team> team,
                       std::shared_ptr<Coach> coach);

    std::string GetName() const override { return "LastWinnersRecord"; }

    std::array<std::optional<Winner>, NUM_COMPETITIONS> winnersData;
};

} // namespace zorbalo
