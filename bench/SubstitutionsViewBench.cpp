// Speed of the line-up screen, logic only (headless draws nothing): opening it over a club of 30 players with
// 20 match events up to its first filled frame, and one confirmed substitution with the refill of its lists
// and of the event list.
#include <benchmark/benchmark.h>

#include <memory>

#include "ScreenWorld.h"
#include "model/ListOfPlayers.h"
#include "model/Match.h"
#include "model/Team.h"
#include "screens/matchday/SubstitutionsView.h"

using namespace zorbalo;
using zorbalo::bench::ScreenWorld;

namespace {

// One prepared match of the first two clubs with 20 events of the home club.
struct LineUpWorld : ScreenWorld {
    LineUpWorld() : ScreenWorld(1) {
        match = std::make_shared<Match>(clubs[0], clubs[1], entry, 2);
        clubs[0]->PrepareMatch(*match);
        clubs[1]->PrepareMatch(*match);
        match->PreMatch();
        club = clubs[0];
        const auto& playing = *club->teamMatch.selectedPlayers;
        for (int i = 0; i < 20; ++i)
            ListOfPlayers::GenerateMatchEvent(*match, *club, playing.Player(i % playing.Count()),
                                              i % 2 ? MatchEventType::YellowCard : MatchEventType::Injury, 2 + i * 4);
    }
    // The screen over the club, run until its lists are filled; the frames that took.
    SubstitutionsView* Open(int& frames) {
        platform::StartTask(ScreenController::instance->gameObject(),
                            ScreenController::instance->ShowSubstitutionView(
                                match, club, SubstitutionsView::RunMode::Substitutions, {}, false, 60),
                            "bench.ShowSubstitutionView");
        auto* view = ScreenController::instance->gameObject()->NewestChild()->GetComponent<SubstitutionsView>();
        frames = 0;
        while (!view->playerListFilled && frames < 100) {
            platform::Engine::RunFrame();
            ++frames;
        }
        return view;
    }
    static void Close(SubstitutionsView* view) {
        platform::GameObject::Destroy(view->gameObject());
        platform::Engine::RunFrame();
    }
    std::shared_ptr<Match> match;
    std::shared_ptr<Team> club;
};

} // namespace

static void BM_OpenTheLineUpScreenForASquadOf30With20Events(benchmark::State& state) {
    LineUpWorld world;
    int frames = 0;
    for (auto _ : state) {
        SubstitutionsView* view = world.Open(frames);
        state.PauseTiming();
        if (!view->playerListFilled) state.SkipWithError("the lists were never filled");
        LineUpWorld::Close(view);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_OpenTheLineUpScreenForASquadOf30With20Events)->Unit(benchmark::kMillisecond);

// The exchange of the last playing player (a forward) for the last substitute, undone outside the timing.
static void BM_OneConfirmedSubstitutionWithItsRefill(benchmark::State& state) {
    LineUpWorld world;
    int frames = 0;
    SubstitutionsView* view = world.Open(frames);
    auto& tm = world.club->teamMatch;
    const auto playing = std::make_shared<ListOfPlayers>(*tm.selectedPlayers);
    const auto bench = std::make_shared<ListOfPlayers>(*tm.substitutePlayers);
    const size_t events = world.match->eventList.size();
    for (auto _ : state) {
        state.PauseTiming();
        // A frame between two taps frees the rows the last refill replaced.
        platform::Engine::RunFrame();
        *tm.selectedPlayers = *playing;
        *tm.substitutePlayers = *bench;
        world.match->eventList.resize(events);
        tm.numSubstitutionsAvailable = 3;
        const auto out = tm.selectedPlayers->Player(tm.selectedPlayers->Count() - 1);
        const auto in = tm.substitutePlayers->Player(tm.substitutePlayers->Count() - 1);
        state.ResumeTiming();
        view->OnUserConfirm(out, in);
    }
    benchmark::DoNotOptimize(tm.numSubstitutionsAvailable);
    LineUpWorld::Close(view);
}
BENCHMARK(BM_OneConfirmedSubstitutionWithItsRefill)->Unit(benchmark::kMicrosecond);
