// Speed of a new game and a season start on the largest shipped nation with its 50 foreign clubs (eight clubs
// per division, the most divisions): building the world from club files already in memory through the
// confirmation of the coaches, the season start (cups, draws, the calendar and every club's calendar), and
// the rebuild of every best-striker list over a season's goals.
#include <benchmark/benchmark.h>

#include "LargestWorld.h"

#include "foundation/Util.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "world/DataManager.h"
#include "model/season/GameManager.h"
#include "world/ListOfDivisions.h"

using namespace zorbalo;

static void BM_NewGameThroughStartUpNewGame(benchmark::State& state) {
    bench::LargestWorld world;
    for (auto _ : state) {
        world.Build();
        benchmark::DoNotOptimize(world.dm->allDivisions->Count());
    }
    state.counters["clubs"] = world.dm->allTeams->Count();
    state.counters["divisions"] = world.dm->allDivisions->Count();
    state.SetLabel(world.nation);
}
BENCHMARK(BM_NewGameThroughStartUpNewGame)->Unit(benchmark::kMillisecond);

// The whole season start, the clubs', players', coaches' and divisions' own season hooks included.
static void BM_BeginSeason(benchmark::State& state) {
    bench::LargestWorld world;
    world.Build();
    GameManager manager;
    for (auto _ : state) {
        manager.BeginSeason();
        benchmark::DoNotOptimize(world.dm->properties.globalCalendar.Count());
    }
    state.counters["calendar"] = world.dm->properties.globalCalendar.Count();
}
BENCHMARK(BM_BeginSeason)->Unit(benchmark::kMicrosecond);

// Every list rebuilt (forced) over goals spread as a season leaves them: about one player in four has scored
// in his league and a few in the cups.
static void BM_UpdateStrikersEveryList(benchmark::State& state) {
    bench::LargestWorld world;
    world.Build();
    GameManager().BeginSeason();
    DataManager& dm = *world.dm;
    for (const auto& item : *dm.allPlayers) {
        auto& player = static_cast<Player&>(*item);
        auto& goals = player.playerSeason.goalsScored;
        const auto* division = player.Team() ? player.Team()->division : nullptr;
        if (!division || division->Type() != DivisionType::Main) continue;
        const int list = DataManager::GetStrikersListIndex(*division);
        if (Util::GetRandomInt(4) == 0) goals[static_cast<size_t>(list)] = 1 + Util::GetRandomInt(20);
        if (Util::GetRandomInt(10) == 0) goals[0] = 1 + Util::GetRandomInt(6);
        if (Util::GetRandomInt(40) == 0) goals[1] = 1 + Util::GetRandomInt(6);
    }
    for (auto _ : state) {
        DataManager::UpdateStrikers(true, false, false);
        benchmark::DoNotOptimize(dm.strikers.size());
    }
    state.counters["lists"] = static_cast<double>(dm.strikers.size());
    state.counters["players"] = dm.allPlayers->Count();
}
BENCHMARK(BM_UpdateStrikersEveryList)->Unit(benchmark::kMicrosecond);
