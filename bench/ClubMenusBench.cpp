// Speed of the club screen's menus, logic only (headless draws nothing): the game menu of 13 items built again
// on a club screen made from its template, and the local ranking's table over 1,000 coaches.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ScreenWorld.h"
#include "foundation/ListOfParameters.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/Team.h"
#include "platform/engine/Engine.h"
#include "screens/club/TeamMainView.h"

using namespace zorbalo;
using zorbalo::bench::ScreenWorld;

namespace {

// A club screen from its template over the first club, not initialised: the menus need only the club.
struct ClubScreenWorld : ScreenWorld {
    ClubScreenWorld() : ScreenWorld(2) {
        platform::GameObject* copy =
            platform::Template::Instantiate("TeamMainView", ScreenController::instance->gameObject());
        view = copy ? copy->GetComponent<TeamMainView>() : nullptr;
        if (view) view->myTeam = clubs[0];
    }
    TeamMainView* view = nullptr;
};

int ItemCount(const TeamMainView& view) {
    int count = 0;
    const platform::GameObject* group = view.menuGroup->gameObject();
    for (int i = 0; i < group->ChildCount(); ++i)
        if (!group->Child(i)->IsDestroyed()) ++count;
    return count;
}

} // namespace

static void BM_ShowTheGameMenuOf13Items(benchmark::State& state) {
    ClubScreenWorld world;
    if (!world.view || !world.view->menuGroup) {
        state.SkipWithError("no club screen");
        return;
    }
    world.view->ShowMenu(TeamMainView::Menu::Zorbalo);
    if (ItemCount(*world.view) != 13) state.SkipWithError("the game menu does not hold 13 items");
    for (auto _ : state) {
        world.view->ShowMenu(TeamMainView::Menu::Zorbalo);
        state.PauseTiming();
        // A frame frees the items the menu replaced.
        platform::Engine::RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowTheGameMenuOf13Items)->Unit(benchmark::kMillisecond);

static void BM_LocalRankingOf1000Coaches(benchmark::State& state) {
    ListOfCoaches coaches;
    for (int i = 0; i < 1000; ++i) {
        // Every 50th coach is a human one, spread over the whole table.
        auto coach = std::make_shared<Coach>("Coach " + std::to_string(i), 5000 + i, 50, false);
        coach->human = i % 50 == 7;
        coach->totalSocialPoints = (i * 7919) % 1000;
        coaches.Add(coach);
    }
    size_t rows = 0;
    for (auto _ : state) {
        auto table = TeamMainView::CoachRankingTable(coaches);
        rows = static_cast<size_t>(table->Count());
        benchmark::DoNotOptimize(table);
    }
    if (rows < 20) state.SkipWithError("the ranking lost its rows");
}
BENCHMARK(BM_LocalRankingOf1000Coaches)->Unit(benchmark::kMicrosecond);
