// Speed of one coach dismissal pass after a match day on the largest shipped world (the largest nation with
// its 50 foreign clubs, eight clubs per division, the most divisions): every club has played, each coach has
// enough matches to be fired or hired away, and the morale is spread so that about four clubs in ten may fire
// and three in ten have a coach other clubs may invite. No coach is human, so no dialog is shown. The pass
// runs frame by frame as in the game (each firing attempt ends a frame later); the world is put back between
// runs.
#include <benchmark/benchmark.h>

#include "LargestWorld.h"

#include <memory>
#include <utility>
#include <vector>

#include "foundation/Util.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Task.h"
#include "world/GameConstants.h"
#include "world/Division.h"
#include "world/ListOfDivisions.h"

using namespace zorbalo;

namespace {

struct DismissalWorld : bench::LargestWorld {
    DismissalWorld() {
        Build();
        // League places as after a few rounds: the computer coaches' answers to invitations weigh them.
        for (const auto& item : *dm->allDivisions) static_cast<Division&>(*item).ComputeTeamsLeaguePosition();
        for (const auto& item : *dm->allTeams) {
            auto team = std::static_pointer_cast<Team>(item);
            clubsAndCoaches.emplace_back(team, team->Coach());
        }
        Util::ResetState(20240517);
    }

    // The state after a match day: every club with its own coach again, flagged, its coach at 10 matches.
    void PutBack() {
        for (const auto& [team, coach] : clubsAndCoaches)
            team->SetCoach(nullptr);
        for (const auto& [team, coach] : clubsAndCoaches) {
            team->SetCoach(coach);
            coach->matchesInTeam = 10;
            team->morale = Util::GetRandomInt(101);
            team->shallAnalyseCoachDismiss = true;
        }
        dm->properties.coachEventNews.Clear();
    }

    std::vector<std::pair<std::shared_ptr<Team>, std::shared_ptr<Coach>>> clubsAndCoaches;
};

} // namespace

static void BM_AnalyseCoachDismissOnePass(benchmark::State& state) {
    DismissalWorld world;
    int64_t examined = 0, frames = 0, fired = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.PutBack();
        state.ResumeTiming();
        const platform::TaskRef pass =
            platform::StartTask(world.dm->gameObject(), world.dm->AnalyseCoachDismiss());
        while (!pass.IsDone()) {
            platform::Engine::RunFrame();
            ++frames;
        }
        state.PauseTiming();
        for (const auto& [team, coach] : world.clubsAndCoaches) {
            examined += team->shallAnalyseCoachDismiss ? 0 : 1;
            fired += team->Coach() != coach ? 1 : 0;
        }
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["clubs"] = static_cast<double>(world.clubsAndCoaches.size());
    state.counters["examined"] = static_cast<double>(examined) / runs;
    state.counters["replaced"] = static_cast<double>(fired) / runs;
    state.counters["frames"] = static_cast<double>(frames) / runs;
}
BENCHMARK(BM_AnalyseCoachDismissOnePass)->Unit(benchmark::kMillisecond);
