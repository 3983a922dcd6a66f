// Speed of the player card, logic only (headless draws nothing): filling the card with a player and redrawing
// it into its rows, as the club screen does after every action (next player, sale, salary, video).
#include <benchmark/benchmark.h>

#include <memory>

#include "ScreenWorld.h"
#include "model/Player.h"
#include "model/Team.h"
#include "screens/club/PlayerDetailsView.h"

using namespace zorbalo;
using zorbalo::bench::ScreenWorld;

namespace {

// The card of a player with a bid, opened through the player and drawn; nullptr (the run skipped) when not.
PlayerDetailsView* OpenCard(ScreenWorld& world, benchmark::State& state) {
    std::shared_ptr<Player> player = world.clubs.front()->Players()->Player(5);
    player->SetBestOfferValue(125000);
    player->SetBestOfferTeam(world.clubs.back().get());
    player->ShowDetails([](platform::GameObject*, std::shared_ptr<Player>, PlayerDetailsReturnAction) {});
    auto* card = ScreenController::instance->gameObject()->NewestChild()->GetComponent<PlayerDetailsView>();
    if (!card || !card->parametersView.Get()) {
        state.SkipWithError("the card did not open");
        return nullptr;
    }
    for (int frames = 0; !card->parametersView->listFilled && frames < 100; ++frames)
        platform::Engine::RunFrame();
    if (!card->parametersView->listFilled) {
        state.SkipWithError("the card was never drawn");
        return nullptr;
    }
    return card;
}

} // namespace

static void BM_RefillThePlayerCard(benchmark::State& state) {
    ScreenWorld world(1);
    PlayerDetailsView* card = OpenCard(world, state);
    if (!card) return;
    const std::shared_ptr<Team>& club = world.clubs.front();
    int next = 0;
    for (auto _ : state) {
        // The next player each time, as the card's Next does.
        card->ReInitialize(club->Players()->Player(next));
        next = (next + 1) % club->Players()->Count();
        state.PauseTiming();
        platform::Engine::RunFrame(); // frees the base rows the fill replaced
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RefillThePlayerCard)->Unit(benchmark::kMicrosecond);

// The part of a refill that is the grid's style reload of the whole screen, which every redraw of the grid runs.
static void BM_ThePlayerCardsStyleReload(benchmark::State& state) {
    ScreenWorld world(1);
    PlayerDetailsView* card = OpenCard(world, state);
    if (!card) return;
    for (auto _ : state)
        card->parametersView->ReloadElementsConfig();
}
BENCHMARK(BM_ThePlayerCardsStyleReload)->Unit(benchmark::kMicrosecond);
