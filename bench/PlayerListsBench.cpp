// Speed of the transfer lists, logic only (headless draws nothing, so no text is rasterised): the sell screen's
// rows for a squad of 30 players who all have a bid, every bidder asked again, as after each sale; and the squad
// list of 30 from its opening to its rows built.
#include <benchmark/benchmark.h>

#include <memory>

#include "ScreenWorld.h"
#include "model/Coach.h"
#include "model/ListOfPlayers.h"
#include "model/Player.h"
#include "model/Team.h"
#include "screens/club/PlayerListView.h"
#include "screens/club/PlayerSellView.h"

using namespace zorbalo;
using zorbalo::bench::ScreenWorld;

namespace {

// A human coach's club of 30 whose every player has a bid from one of three rich clubs.
struct SellWorld : ScreenWorld {
    SellWorld() : ScreenWorld(2) {
        club = clubs[0];
        club->SetCoach(std::make_shared<Coach>("Rui Tavares", 900, 50, true));
        club->InitBank(5000000);
        for (size_t b = 1; b <= 3; ++b) clubs[b]->InitBank(80000000);
        for (int i = 0; i < club->Players()->Count(); ++i) {
            Player& player = *club->Players()->Player(i);
            player.SetBestOfferTeam(clubs[static_cast<size_t>(1 + i % 3)].get());
            player.SetBestOfferValue(100000 + 1000 * i);
        }
    }
    template <class V> static V* Newest() {
        return ScreenController::instance->gameObject()->NewestChild()->GetComponent<V>();
    }
    std::shared_ptr<Team> club;
};

} // namespace

// One build of the sell screen's rows with every bid asked again; the rows it replaces are freed outside the
// timing.
static void BM_SellScreenRowsOf30WithEveryBidAskedAgain(benchmark::State& state) {
    SellWorld world;
    ScreenController::instance->ShowPlayerSellView(world.club->Players(), world.club, false, {});
    auto* view = SellWorld::Newest<PlayerSellView>();
    for (int frames = 0; !view->listFilled && frames < 10; ++frames) platform::Engine::RunFrame();
    if (!view->listFilled) state.SkipWithError("the rows were never built");
    for (auto _ : state) {
        view->recalculateOffers = true;
        view->LoadPlayers();
        state.PauseTiming();
        platform::Engine::RunFrame();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(view->playerGroupParent->gameObject()->ChildCount());
}
BENCHMARK(BM_SellScreenRowsOf30WithEveryBidAskedAgain)->Unit(benchmark::kMillisecond);

// From the controller's call to the rows built on the grid's first size, as a purchase list.
static void BM_SquadListOf30OpenedAndBuilt(benchmark::State& state) {
    SellWorld world;
    for (auto _ : state) {
        ScreenController::instance->ShowPlayerListView(world.clubs[5], world.club);
        auto* view = SellWorld::Newest<PlayerListView>();
        for (int frames = 0; !view->listFilled && frames < 10; ++frames) platform::Engine::RunFrame();
        state.PauseTiming();
        if (!view->listFilled) state.SkipWithError("the rows were never built");
        platform::GameObject::Destroy(view->gameObject());
        platform::Engine::RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SquadListOf30OpenedAndBuilt)->Unit(benchmark::kMillisecond);
