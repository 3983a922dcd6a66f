// Speed of the club screen's raise-demand check at the start of a turn: a rich club of 50 players whom it pays
// fairly, so that the check passes its money gate and examines every player without finding a demand (the
// longest walk the check makes).
#include <benchmark/benchmark.h>

#include "LeagueWorld.h"

#include <memory>

#include "model/Team.h"
#include "screens/club/TeamMainView.h"

using namespace zorbalo;

static void BM_CheckPlayerSalariesOf50Players(benchmark::State& state) {
    bench::LeagueWorld world(1);
    std::shared_ptr<Team> club = world.clubs.front();
    for (int i = club->NumPlayersTotal(); i < 50; ++i)
        club->Players()->Add(std::make_shared<Player>(fmt::format("Reserva {}", i), false, PlayerPosition::Midfield,
                                                      "POR", 40 + i, 9000 + i));
    club->InitBank(100 * club->GetTotalSalaries());
    auto* view = platform::GameObject::Create("TeamMainView")->AddComponent<TeamMainView>();
    view->myTeam = club;
    for (auto _ : state) {
        view->CheckPlayerSalaries();
        benchmark::DoNotOptimize(view->playerSalaryDemand);
    }
    if (view->playerSalaryDemand != -1) state.SkipWithError("a player demanded a raise: the walk was cut short");
    state.counters["players"] = static_cast<double>(club->NumPlayersTotal());
}
BENCHMARK(BM_CheckPlayerSalariesOf50Players);
