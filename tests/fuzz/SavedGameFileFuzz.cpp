// libFuzzer target for the whole saved-game file as the load reads it: any bytes decoded and checked as the
// twenty values (the version, the game-wide record's values, the world's eight lists), nothing installed.
// Decoding may refuse but never crash, and a file it accepts has every world list. Seeds:
// tests/fuzz/corpus/saved_game_file/ (the committed small saved game and damaged copies of it).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "QuietLogs.h"
#include "world/SavedGameFile.h"

using namespace zorbalo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    SavedGameFile::Contents contents;
    if (!SavedGameFile::Decode(std::span<const uint8_t>(data, size), contents)) return 0;
    const SavedWorld& w = contents.world;
    if (!w.coaches || !w.players || !w.teams || !w.matches || !w.divisions || !w.tradedPlayers || !w.cupTeams[0] ||
        !w.cupTeams[1])
        std::abort();
    if (contents.largestId < 0) std::abort();
    return 0;
}
