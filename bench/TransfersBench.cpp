// Speed of the transfer economy on a new game of the largest shipped nation with its foreign clubs: one match
// day of the transfer steps of every computer club (salary review, sale tries, direct sell prices), timed day
// after day while the sold players move and the contracts run down, with the slowest day reported; and the
// squad offers of a club of 30 players on a fresh match day.
#include <benchmark/benchmark.h>

#include "LargestWorld.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "model/Team.h"
#include "world/GameConstants.h"
#include "model/season/GameManager.h"
#include "world/ListOfDivisions.h"

using namespace zorbalo;

namespace {

// A new game of the nation with the most club files, eight clubs per division and the most divisions.
struct TransfersWorld : bench::LargestWorld {
    TransfersWorld() {
        Build();
        for (const auto& item : *dm->allTeams) {
            auto& team = static_cast<Team&>(*item);
            team.ComputeAverageSkill();
            team.UpdateMoneyRatio();
            if (!team.Coach() || !team.Coach()->Present(ZorbaloOptions::SimulationFlag::TeamManagement))
                computerClubs.push_back(std::static_pointer_cast<Team>(item));
        }
    }

    // What happens between two match days as far as transfers go: the sold players move, the clubs' match
    // state is cleared, and every contract runs one match down.
    void EndOfDay() {
        GameManager().TransferPlayers();
        for (const auto& team : computerClubs) {
            team->ResetMatch();
            for (const auto& item : *team->Players()) {
                auto& player = static_cast<Player&>(*item);
                player.SetLockedFor(player.LockedFor() - 1);
            }
        }
    }

    std::vector<std::shared_ptr<Team>> computerClubs;
};

} // namespace

// One iteration is one match day of every computer club's transfer steps, in the order the match preparation
// runs them; the end of the day between iterations is not timed.
static void BM_TransferStepsOfAMatchDay(benchmark::State& state) {
    TransfersWorld world;
    double worst = 0.0;
    int64_t sales = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& team : world.computerClubs) {
            team->AutoUpdatePlayerSalaries();
            team->TrySellPlayers();
            team->UpdateDirectSellPrices();
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
        sales += world.dm->tradedPlayers->Count();
        world.EndOfDay();
    }
    state.counters["clubs"] = static_cast<double>(world.computerClubs.size());
    state.counters["worst_ms"] = worst * 1000.0;
    state.counters["sales_per_day"] = static_cast<double>(sales) / static_cast<double>(state.iterations());
    state.SetLabel(world.nation);
}
BENCHMARK(BM_TransferStepsOfAMatchDay)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);

// The random search for the best offers of a squad of 30 (ten clubs of the world asked for each player), as
// on the first call of a match day; the bidders found the day before are asked again first.
static void BM_ComputePlayerOffersSquadOf30(benchmark::State& state) {
    TransfersWorld world;
    std::shared_ptr<Team> club;
    for (const auto& team : world.computerClubs)
        if (team->NumPlayersTotal() >= 30 && (!club || team->NumPlayersTotal() < club->NumPlayersTotal()))
            club = team;
    if (!club) {
        state.SkipWithError("no club of 30 players or more");
        return;
    }
    // Exactly 30: the weakest players beyond leave the squad (and the world keeps them, unused).
    club->Players()->SortBySkill();
    while (club->NumPlayersTotal() > 30)
        club->Players()->RemoveAt(club->NumPlayersTotal() - 1);
    for (auto _ : state) {
        club->teamMatch.playerOffersComputed = false;
        club->ComputePlayerOffers();
        benchmark::DoNotOptimize(club->Players()->Player(0)->BestOfferValue());
    }
    state.counters["squad"] = club->NumPlayersTotal();
    state.counters["clubs_in_world"] = world.dm->allTeams->Count();
}
BENCHMARK(BM_ComputePlayerOffersSquadOf30)->Unit(benchmark::kMicrosecond);
