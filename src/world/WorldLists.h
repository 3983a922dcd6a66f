// The three world lists the built-in data is read into: clubs, players and coaches. The readers take them
// rather than the data manager, so that a test, a benchmark or a fuzz target can hand them lists of its own.
#pragma once

#include "model/ListOfCoaches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "world/DataManager.h"

namespace zorbalo {

struct WorldLists {
    ListOfTeams& teams;
    ListOfPlayers& players;
    ListOfCoaches& coaches;

    static WorldLists Of(DataManager& dm) { return {*dm.allTeams, *dm.allPlayers, *dm.allCoaches}; }
};

} // namespace zorbalo
