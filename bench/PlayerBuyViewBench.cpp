// Speed of the transfer search over the whole shipped world (every club file, fully loaded), logic only
// (headless draws nothing, so no text is rasterised): the search button's whole work when its 50 hits come
// early and when a name that matches nobody makes it scan the whole world, each also as the search alone; the
// sort of a result of 50 by each sort field; and the rebuild of its 50 rows.
#include <benchmark/benchmark.h>

#include "LargestWorld.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "foundation/LanguageController.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Template.h"
#include "screens/RegisterScreens.h"
#include "screens/club/PlayerBuyView.h"
#include "ui/ScreenController.h"
#include "world/BasicTeamsReader.h"
#include "world/GameConstants.h"
#include "world/WorldLists.h"

using namespace zorbalo;

namespace {

// Every shipped club with its squad, every club's prices set, and the search open for the human coach of the
// first club.
struct MarketWorld : bench::LargestWorld {
    MarketWorld() {
        BasicTeamsReader::LoadBasicTeams(WorldLists::Of(*dm), files, true, std::nullopt);
        RegisterScreens();
        platform::GameObject::Create("LanguageController")->AddComponent<LanguageController>()->SetLanguage("EN");
        platform::Screen::width = 540;
        platform::Screen::height = 960;
        platform::Template::Instantiate("ScreenController", nullptr);
        platform::Engine::RunFrame();
        for (const auto& item : *dm->allTeams) {
            auto& team = static_cast<Team&>(*item);
            team.ComputeAverageSkill();
            team.UpdateDirectSellPrices();
        }
        // The first club is the human coach's.
        coach = std::make_shared<Coach>("Rui Tavares", 900, 50, true);
        static_cast<Team&>(*dm->allTeams->Get(0)).SetCoach(coach);
        ScreenController::instance->ShowPlayerBuyView(coach, {});
        view = ScreenController::instance->gameObject()->NewestChild()->GetComponent<PlayerBuyView>();
        for (int i = 0; i < 16; ++i) platform::Engine::RunFrame();
    }
    // The search button with that name, then the frames until its rows exist (not timed by the callers).
    void SearchFor(const std::string& name) {
        view->playerNameField->SetText(name);
        view->ApplySearch();
        for (int i = 0; i < 16 && !view->listFilled; ++i) platform::Engine::RunFrame();
    }
    std::shared_ptr<Coach> coach;
    PlayerBuyView* view = nullptr;
};

} // namespace

// The default criteria: the first 50 players of the world's list on sale are taken long before its end. The
// grid has its size, so the search also makes its 50 rows (as on every search after the first).
static void BM_ApplySearchFiftyHitsEarly(benchmark::State& state) {
    MarketWorld world;
    if (!world.view) return state.SkipWithError("no search screen");
    world.SearchFor("");
    for (auto _ : state) {
        world.view->ApplySearch();
        state.PauseTiming();
        platform::Engine::RunFrame(); // the old rows are freed at the end of a frame, as between two presses
        state.ResumeTiming();
    }
    state.counters["found"] = world.view->playersFound->Count();
    state.counters["players"] = world.dm->allPlayers->Count();
    state.counters["clubs"] = world.dm->allTeams->Count();
}
BENCHMARK(BM_ApplySearchFiftyHitsEarly)->Unit(benchmark::kMicrosecond);

// The search itself, from the record the screen read, over the world's list: the model's part of the press,
// without the result panel's style reload and the rows.
static void SearchOnly(benchmark::State& state, const std::string& name) {
    MarketWorld world;
    if (!world.view) return state.SkipWithError("no search screen");
    world.SearchFor(name);
    const Coach::PlayerSearchOptions& options = *world.coach->searchOptions;
    int found = 0;
    for (auto _ : state) {
        const ListOfPlayers result =
            world.dm->allPlayers->GetPlayersBySearch(options, world.coach->MyTeam(), DataManager::PLAYERSEARCH_SIZE_MAX);
        found = result.Count();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = found;
}
static void BM_SearchOnlyFiftyHitsEarly(benchmark::State& state) { SearchOnly(state, ""); }
BENCHMARK(BM_SearchOnlyFiftyHitsEarly)->Unit(benchmark::kMicrosecond);
static void BM_SearchOnlyNameMatchesNobody(benchmark::State& state) { SearchOnly(state, "Qqxzv Nobody"); }
BENCHMARK(BM_SearchOnlyNameMatchesNobody)->Unit(benchmark::kMicrosecond);

// A name that matches nobody: every player of the world is looked at, and the pop-up says so (closed again
// between iterations, not timed).
static void BM_ApplySearchNameMatchesNobody(benchmark::State& state) {
    MarketWorld world;
    if (!world.view) return state.SkipWithError("no search screen");
    world.view->playerNameField->SetText("Qqxzv Nobody");
    platform::GameObject* canvas = ScreenController::instance->gameObject();
    for (auto _ : state) {
        world.view->ApplySearch();
        state.PauseTiming();
        if (world.view->playersFound->Count() != 0) state.SkipWithError("somebody matched");
        if (platform::GameObject* popUp = canvas->NewestChild(); popUp != world.view->gameObject())
            platform::GameObject::Destroy(popUp);
        platform::Engine::RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApplySearchNameMatchesNobody)->Unit(benchmark::kMicrosecond);

// A result of 50 sorted by one field (the argument: Name 0 ... Behaviour 7), each time from the search's own
// order; only the sort is timed.
static void BM_SortFiftyResults(benchmark::State& state) {
    MarketWorld world;
    if (!world.view) return state.SkipWithError("no search screen");
    world.SearchFor("");
    const ListOfPlayers found = world.dm->allPlayers->GetPlayersBySearch(
        *world.coach->searchOptions, world.coach->MyTeam(), DataManager::PLAYERSEARCH_SIZE_MAX);
    const Coach::PlayerSearchSortCriteria criteria{static_cast<PlayerBuyView::SortField>(state.range(0)),
                                                   PlayerBuyView::SortOrder::Ascending};
    for (auto _ : state) {
        ListOfPlayers list(found);
        const auto start = std::chrono::steady_clock::now();
        list.SortByPlayerSearchOptions(criteria);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(list.Count());
    }
    state.counters["players"] = found.Count();
    state.SetLabel(std::string(PlayerBuyView::SORT_FIELD_NAMES[static_cast<size_t>(state.range(0))]));
}
BENCHMARK(BM_SortFiftyResults)->DenseRange(0, PlayerBuyView::NUM_SORT_FIELDS - 1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The rows of a result of 50 made again (the sort included), as a new sort field makes them.
static void BM_RebuildFiftyRows(benchmark::State& state) {
    MarketWorld world;
    if (!world.view) return state.SkipWithError("no search screen");
    world.SearchFor("");
    for (auto _ : state) {
        world.view->RefreshPlayerList();
        state.PauseTiming();
        platform::Engine::RunFrame(); // the old rows are freed at the end of a frame
        state.ResumeTiming();
    }
    state.counters["rows"] = world.view->playersFound->Count();
}
BENCHMARK(BM_RebuildFiftyRows)->Unit(benchmark::kMillisecond);
