// Speed of building the world from the shipped data: a new game of the largest nation (both passes over
// every club file, clubs, coaches and players made for the kept ones), the nations offered on the start
// menu, and apart from those, reading the club files and loading every logo and shirt from disk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/TextCulture.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "platform/resources/Resources.h"
#include "world/BasicTeamsReader.h"
#include "world/DataManager.h"
#include "world/LoadLogosAndShirts.h"
#include "world/WorldLists.h"

using namespace zorbalo;

namespace {

// The source tree's resources, next to this folder; and no names file, so that none is applied.
void UseShippedData() {
    static const bool done = [] {
        platform::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() /
                                     "resources");
        DataManager::CHANGEDNAMES_PATH =
            (std::filesystem::temp_directory_path() / "zorbalo-bench-no-names-file.csv").string();
        TextCulture::SetCurrent("en");
        return true;
    }();
    (void)done;
}

const std::vector<BasicTeamsReader::TeamFile>& ShippedFiles() {
    UseShippedData();
    static const std::vector<BasicTeamsReader::TeamFile> files = BasicTeamsReader::ReadTeamFiles();
    return files;
}

std::string LargestNation(const std::vector<BasicTeamsReader::TeamFile>& files) {
    std::map<std::string, int> clubs;
    for (const auto& file : files) {
        const size_t at = file.text.find("\nnac:");
        if (at != std::string::npos) ++clubs[file.text.substr(at + 5, 3)];
    }
    return std::max_element(clubs.begin(), clubs.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

struct OwnWorld {
    ListOfTeams teams;
    ListOfPlayers players;
    ListOfCoaches coaches;
    WorldLists Lists() { return {teams, players, coaches}; }
};

} // namespace

// A new game: the header pass over every file, the 50 strongest foreign clubs chosen, the full pass over the
// kept files (files already in memory).
static void BM_LoadBasicTeamsNewGameOfLargestNation(benchmark::State& state) {
    const auto& files = ShippedFiles();
    const std::string nation = LargestNation(files);
    OwnWorld world;
    for (auto _ : state) {
        BasicTeamsReader::LoadBasicTeams(world.Lists(), files, true, nation);
        benchmark::DoNotOptimize(world.teams.Count());
    }
    state.counters["clubs"] = world.teams.Count();
    state.counters["players"] = world.players.Count();
    state.SetLabel(nation);
}
BENCHMARK(BM_LoadBasicTeamsNewGameOfLargestNation)->Unit(benchmark::kMillisecond);

// The start menu's league choice: a header read of every file, counted and ordered by nation.
static void BM_GetPossibleLeagues(benchmark::State& state) {
    const auto& files = ShippedFiles();
    OwnWorld world;
    for (auto _ : state)
        benchmark::DoNotOptimize(BasicTeamsReader::GetPossibleLeagues(world.Lists(), files));
}
BENCHMARK(BM_GetPossibleLeagues)->Unit(benchmark::kMillisecond);

// Reading every club file from disk, measured apart from the reading of their lines.
static void BM_ReadTeamFilesFromDisk(benchmark::State& state) {
    UseShippedData();
    for (auto _ : state)
        benchmark::DoNotOptimize(BasicTeamsReader::ReadTeamFiles());
}
BENCHMARK(BM_ReadTeamFilesFromDisk)->Unit(benchmark::kMillisecond);

// What the catalogue of logos and shirts loads after its delay: every picture of both folders, decoded
// afresh each run.
static void BM_LoadEveryLogoAndShirt(benchmark::State& state) {
    UseShippedData();
    int pictures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::Resources::Clear();
        state.ResumeTiming();
        pictures = 0;
        for (const std::string_view folder :
             {LoadLogosAndShirts::LOGOS_FOLDER, LoadLogosAndShirts::SHIRTS_FOLDER})
            for (const std::string& name : platform::Resources::ListFolder(folder))
                pictures += platform::Resources::LoadSprite(std::string(folder) + "/" + name) ? 1 : 0;
    }
    state.counters["pictures"] = pictures;
}
BENCHMARK(BM_LoadEveryLogoAndShirt)->Unit(benchmark::kMillisecond);
