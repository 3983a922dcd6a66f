// Speed of saved games on the largest shipped world aged three seasons: a save encoded and written to the page
// cache, the whole save with its flush to disk and rename, the load of that file (decode, install, relinking and
// the fix-up of a loaded world; not the scene change), the version check of one file, and the save screen's
// list of 100 saved games. The aged world is made once and kept as a file; each benchmark reads it back.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../tests/support/WorldAging.h"
#include "LargestWorld.h"
#include "foundation/LanguageController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Template.h"
#include "screens/RegisterScreens.h"
#include "screens/frontend/SaveLoadView.h"
#include "ui/ScreenController.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "world/DataManager.h"
#include "world/SavedGameFile.h"

using namespace zorbalo;
using zorbalo::bench::LargestWorld;

namespace {

namespace fs = std::filesystem;

fs::path Folder() {
    return fs::temp_directory_path() / "zorbalo-bench-saved-games";
}

// The largest world after three seasons, saved once per run as "Aged.bin".
const fs::path& AgedWorldFile() {
    static const fs::path file = [] {
        fs::remove_all(Folder());
        platform::DataFolder::SetFreeSpaceForTests(int64_t{1} << 40);
        LargestWorld world;
        // After the data manager's start, which makes the folder's path absolute in the data folder.
        DataManager::SAVELOAD_PATH = Folder().string();
        world.Build();
        testing::WorldAging(*world.dm).PlaySeasons(3);
        if (!world.dm->SaveGameAs("Aged", true, {}, false, {})) std::fprintf(stderr, "the aged world was not saved\n");
        return Folder() / "Aged.bin";
    }();
    return file;
}

// A new engine and data manager with the aged world read back (the file is made first, by an engine of its own).
struct AgedWorld {
    AgedWorld() {
        DataManager::SAVELOAD_PATH = Folder().string();
        std::string error;
        loaded = dm->ReadSavedGame(file.string(), &error);
        if (!loaded) std::fprintf(stderr, "%s\n", error.c_str());
    }
    const fs::path& file = AgedWorldFile();
    LargestWorld world;
    DataManager* dm = world.dm;
    bool loaded = false;
};

} // namespace

static void BM_SaveGameEncodeAndWriteToThePageCache(benchmark::State& state) {
    AgedWorld world;
    if (!world.loaded) state.SkipWithError("the aged world did not load");
    const fs::path file = Folder() / "PageCache.bin";
    size_t size = 0;
    for (auto _ : state) {
        std::vector<uint8_t> bytes;
        if (!SavedGameFile::Encode(*world.dm, bytes)) state.SkipWithError("the world did not encode");
        std::FILE* out = std::fopen(file.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
        size = bytes.size();
    }
    state.counters["file MB"] = static_cast<double>(size) / 1048576.0;
}
BENCHMARK(BM_SaveGameEncodeAndWriteToThePageCache)->Unit(benchmark::kMillisecond);

// The data manager's save as the player makes it: the same, plus the flush to disk, the rename and the folder's
// flush. The difference to the one above is the flush.
static void BM_SaveGameWithTheFlushToDisk(benchmark::State& state) {
    AgedWorld world;
    if (!world.loaded) state.SkipWithError("the aged world did not load");
    for (auto _ : state)
        if (!world.dm->SaveGameAs("Flushed", true, {}, false, {})) state.SkipWithError("the save failed");
}
BENCHMARK(BM_SaveGameWithTheFlushToDisk)->Unit(benchmark::kMillisecond);

// The file read from the page cache, decoded and checked, installed in place of the world, relinked, its
// histories rebuilt, and the fix-up of a loaded world.
static void BM_LoadSavedGameFromThePageCache(benchmark::State& state) {
    AgedWorld world;
    const std::string file = world.file.string();
    for (auto _ : state) {
        std::string error;
        if (!world.dm->ReadSavedGame(file, &error)) state.SkipWithError(error.c_str());
        SaveLoadView::PostLoadGameZorbalo9816();
    }
    state.counters["seasons"] = world.dm->properties.lastWinners.Count();
    state.counters["players"] = world.dm->allPlayers->Count();
    state.counters["clubs"] = world.dm->allTeams->Count();
}
BENCHMARK(BM_LoadSavedGameFromThePageCache)->Unit(benchmark::kMillisecond);

static void BM_CheckSaveGameVersionOfOneFile(benchmark::State& state) {
    AgedWorld world;
    const std::string file = world.file.string();
    for (auto _ : state)
        if (!world.dm->CheckSaveGameVersion(file)) state.SkipWithError("the version was refused");
}
BENCHMARK(BM_CheckSaveGameVersionOfOneFile)->Unit(benchmark::kMicrosecond);

// The save screen's list over a folder of 100 saved games: the listing, the sort, a version check and a row each.
static void BM_FillTheListOf100SavedGames(benchmark::State& state) {
    AgedWorld world;
    const fs::path folder = Folder() / "Hundred";
    fs::create_directories(folder);
    for (int i = 0; i < 100; ++i)
        fs::copy_file(AgedWorldFile(), folder / ("Game " + std::to_string(i) + ".bin"),
                      fs::copy_options::overwrite_existing);
    DataManager::SAVELOAD_PATH = folder.string();
    RegisterScreens();
    platform::GameObject::Create("LanguageController")->AddComponent<LanguageController>()->SetLanguage("EN");
    platform::Screen::width = 540;
    platform::Screen::height = 960;
    platform::Template::Instantiate("ScreenController", nullptr);
    platform::Engine::RunFrame();
    ScreenController::instance->ShowSaveLoadView(false, {}, {});
    auto* view = ScreenController::instance->gameObject()->NewestChild()->GetComponent<SaveLoadView>();
    for (int frames = 0; !view->listFilled && frames < 100; ++frames)
        platform::Engine::RunFrame();
    if (view->savedGamesList.size() != 100) state.SkipWithError("the list does not hold the 100 games");
    for (auto _ : state) {
        view->FillSavedGames();
        state.PauseTiming();
        // A frame frees the rows the fill replaced.
        platform::Engine::RunFrame();
        state.ResumeTiming();
    }
    DataManager::SAVELOAD_PATH = Folder().string();
}
BENCHMARK(BM_FillTheListOf100SavedGames)->Unit(benchmark::kMillisecond);
