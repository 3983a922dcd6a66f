// libFuzzer target for the names-file parse: any bytes as a names file applied to a small world of two
// clubs with a coach and a player each. The parse must end with one of its statuses and never crash, and
// it renames only: nothing is added to or removed from the lists. Seeds: tests/fuzz/corpus/names_file/.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "model/Team.h"
#include "QuietLogs.h"
#include "world/BasicTeamsReader.h"
#include "world/ChangedNames.h"
#include "world/WorldLists.h"

using namespace zorbalo;

namespace {

constexpr std::string_view CLUB_1 = "Fuzz club\nversion:2019.1\nnac:POR\nlevel:40\nname:Clube Um\nteam_id:1\n"
                                    "coach:Treinador Um;100\nplayer:Jogador Um;101;2;POR\n";
constexpr std::string_view CLUB_2 =
    "Fuzz club\nversion:2019.1\nnac:POR\nlevel:40\nname:Clube Dois\nteam_id:2\n"
    "coach:Treinador Dois;200\nplayer:Jogador Dois;201;3;BRA\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();

    ListOfTeams teams;
    ListOfPlayers players;
    ListOfCoaches coaches;
    for (const std::string_view club : {CLUB_1, CLUB_2}) {
        std::optional<std::string> nac;
        int level = 0;
        BasicTeamsReader::ProcessTeamFile(WorldLists{teams, players, coaches}, "fuzz",
                                          BasicTeamsReader::SplitLines(club), true, true, std::nullopt, nac,
                                          level);
    }
    coaches.Coach(1)->human = true;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool overwrite = size % 2 == 0;
    const auto result = ChangedNames::Parse(text, teams, players, coaches, overwrite);
    if (result.status == FileStatus::OK || result.status == FileStatus::PathNotFound) std::abort();
    if (teams.Count() != 2 || players.Count() != 2 || coaches.Count() != 2) std::abort();
    if (coaches.Coach(1)->Name() != "Treinador Dois") std::abort();
    return 0;
}
