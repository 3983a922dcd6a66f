// Speed of the names editor, headless at a phone's size: its opening from the start menu on the whole shipped
// world (every club file loaded with its players, the clubs sorted, the club list's first fill), the names
// file written from 20,000 renamed rows (the old file of the same rows read and replaced; the write is
// flushed to disk once), and a downloaded names file of 20,000 rows applied to a world of as many players.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "foundation/LanguageController.h"
#include "foundation/TextCulture.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Template.h"
#include "screens/RegisterScreens.h"
#include "screens/frontend/EditTeamsView.h"
#include "ui/ScreenController.h"
#include "world/ChangedNames.h"
#include "world/DataManager.h"
#include "world/LoadLogosAndShirts.h"
#include "world/WorldLists.h"

using namespace zorbalo;
using platform::Engine;
using platform::GameObject;

namespace {

// The services the editor needs, the screens registered, the catalogue of logos and shirts and the
// controller's canvas at a phone's size; the names file in a folder of the benchmark's own (absent at first).
struct EditorWorld {
    EditorWorld() {
        platform::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() /
                                     "resources");
        platform::Log::SetStderrLevel(platform::LogLevel::Error);
        Engine::Init({.headless = true, .fixedStep = 1.0 / 64});
        platform::Screen::width = 540;
        platform::Screen::height = 960;
        RegisterScreens();
        GameObject::Create("LanguageController")->AddComponent<LanguageController>()->SetLanguage("EN");
        dm = GameObject::Create("DataManager")->AddComponent<DataManager>();
        platform::Template::Instantiate("ScreenController", nullptr);
        Engine::RunFrame(); // the data manager's start
        // The game's catalogue of logos and shirts, loaded at once rather than after its delay, as the first
        // scene has it by the time a player opens the editor.
        GameObject::Create("LoadLogosAndShirts")->AddComponent<LoadLogosAndShirts>()->LoadEverything();
        TextCulture::SetCurrent("en");
        folder =
            std::filesystem::temp_directory_path() / ("zorbalo-bench-editor-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        DataManager::CHANGEDNAMES_PATH = (folder / "ChangedNames.csv").string();
    }
    ~EditorWorld() {
        Engine::Shutdown();
        std::filesystem::remove_all(folder);
        ZorbaloOptions::ResetToStartValues();
    }
    EditorWorld(const EditorWorld&) = delete;
    EditorWorld& operator=(const EditorWorld&) = delete;

    // A world of clubs with `playersPerClub` players each, every player renamed: ids from 1, players
    // club * 100 + n.
    void MakeRenamedWorld(int clubs, int playersPerClub) {
        dm->ClearData();
        for (int c = 1; c <= clubs; ++c) {
            auto team =
                std::make_shared<Team>(c, "Club " + std::to_string(c), "C" + std::to_string(c), "255,255,255",
                                       "0,0,0", 50, std::make_shared<ListOfPlayers>(), "POR");
            for (int p = 1; p <= playersPerClub; ++p) {
                auto player = std::make_shared<Player>("Player " + std::to_string(c * 100 + p), false,
                                                       PlayerPosition::Midfield, "POR", 50, c * 100 + p);
                player->SetName("Renamed " + std::to_string(c * 100 + p));
                team->Players()->Add(player);
                dm->allPlayers->Add(player);
            }
            dm->allTeams->Add(team);
        }
    }

    DataManager* dm = nullptr;
    std::filesystem::path folder;
};

} // namespace

// The start menu's opening: the world empty, the editor shown, frames until its club list is filled (the
// grid's first change fills it). The editor is closed and the world emptied after each run, outside the
// timing.
static void BM_EditTeamsOpenFromMenuOnTheShippedWorld(benchmark::State& state) {
    EditorWorld world;
    for (auto _ : state) {
        ScreenController::instance->ShowEditTeamsView(true, {});
        EditTeamsView* view =
            ScreenController::instance->gameObject()->NewestChild()->GetComponent<EditTeamsView>();
        int frames = 0;
        while (view && !view->teamListFilled && frames < 100) {
            Engine::RunFrame();
            ++frames;
        }
        state.PauseTiming();
        if (!view || !view->teamListFilled) state.SkipWithError("the club list was never filled");
        state.counters["clubs"] = world.dm->allTeams->Count();
        state.counters["frames"] = frames;
        if (view) view->Close();
        Engine::RunFrame();
        world.dm->ClearData();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditTeamsOpenFromMenuOnTheShippedWorld)->Unit(benchmark::kMillisecond);

// Leaving the editor: 20,000 renamed players in 1,000 clubs written over the file of the last save (the same
// rows, all of them read and dropped for the new ones), flushed to disk once.
static void BM_EditTeamsSaveEditFileOf20000Rows(benchmark::State& state) {
    EditorWorld world;
    world.MakeRenamedWorld(1000, 20);
    std::string error;
    if (!EditTeamsView::WriteNamesFile(*world.dm->allTeams, &error)) state.SkipWithError(error.c_str());
    for (auto _ : state)
        if (!EditTeamsView::WriteNamesFile(*world.dm->allTeams, &error)) state.SkipWithError(error.c_str());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(EditTeamsView::NamesFilePath()));
}
BENCHMARK(BM_EditTeamsSaveEditFileOf20000Rows)->Unit(benchmark::kMillisecond);

// The same file composed in memory only (the world's rows, then the old file's rows sorted out), without
// reading or writing: what leaving costs beside the disk.
static void BM_EditTeamsComposeNamesFileOf20000Rows(benchmark::State& state) {
    EditorWorld world;
    world.MakeRenamedWorld(1000, 20);
    const std::string old = ChangedNames::ComposeFile(*world.dm->allTeams, "");
    for (auto _ : state)
        benchmark::DoNotOptimize(ChangedNames::ComposeFile(*world.dm->allTeams, old));
}
BENCHMARK(BM_EditTeamsComposeNamesFileOf20000Rows)->Unit(benchmark::kMillisecond);

// A download of 20,000 rows applied over a world of 20,000 players (1,000 clubs), every row found by its id.
static void BM_EditTeamsLoadChangedNamesOf20000Rows(benchmark::State& state) {
    EditorWorld world;
    world.MakeRenamedWorld(1000, 20);
    const std::filesystem::path download = world.folder / "DownloadedNames.csv";
    {
        std::ofstream out(download, std::ios::binary);
        ChangedNames::WriteHeader(out);
        for (int c = 1; c <= 1000; ++c)
            for (int p = 1; p <= 20; ++p)
                out << "Player;" << c * 100 + p << ";Player " << c * 100 + p << ";Downloaded " << c * 100 + p
                    << '\n';
    }
    ZorbaloOptions::keepLocalNameChanges = false;
    for (auto _ : state)
        if (!ChangedNames::LoadChangedNames(WorldLists::Of(*world.dm), download.string(),
                                            std::string("BENCH")))
            state.SkipWithError("the download was refused");
}
BENCHMARK(BM_EditTeamsLoadChangedNamesOf20000Rows)->Unit(benchmark::kMillisecond);
