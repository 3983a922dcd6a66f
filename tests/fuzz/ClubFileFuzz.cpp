// libFuzzer target for the club-file reader: any bytes as one club file, read as a header and as a full
// file. Whatever it holds, the reader must not crash, and a file it does not accept must leave nothing in
// the world lists. Seeds: tests/fuzz/corpus/club_file/.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "model/ListOfCoaches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "QuietLogs.h"
#include "world/BasicTeamsReader.h"
#include "world/WorldLists.h"

using namespace zorbalo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lines = BasicTeamsReader::SplitLines(text);
    for (const bool fullLoad : {false, true}) {
        ListOfTeams teams;
        ListOfPlayers players;
        ListOfCoaches coaches;
        std::optional<std::string> nac;
        int level = 0;
        bool accepted = false;
        try {
            accepted = BasicTeamsReader::ProcessTeamFile(WorldLists{teams, players, coaches}, "fuzz", lines,
                                                         fullLoad, fullLoad, std::nullopt, nac, level);
        } catch (const TeamFileError&) {
        }
        if (!accepted && (!teams.Empty() || !players.Empty() || !coaches.Empty())) std::abort();
        if (accepted && teams.Count() != 1) std::abort();
        if (accepted && !fullLoad && (!players.Empty() || !coaches.Empty())) std::abort();
    }
    return 0;
}
