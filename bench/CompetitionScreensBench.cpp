// Speed of the competition screens, logic only (headless draws nothing): the fill of the standings of 20 clubs,
// one frame of the standings and one of the end-of-season screen while they only count down, and the fill of a
// cup draw of 128 clubs.
#include <benchmark/benchmark.h>

#include <memory>

#include "ScreenWorld.h"
#include "foundation/BooleanObj.h"
#include "model/Team.h"
#include "screens/matchday/CupDrawView.h"
#include "screens/matchday/EndOfSeasonView.h"
#include "screens/matchday/StandingsView.h"
#include "world/ListOfDivisions.h"

using namespace zorbalo;
using zorbalo::bench::ScreenWorld;

namespace {

// Long enough for any run, and small enough that a frame's time still moves a float.
constexpr float kCountDownSeconds = 100000.0f;

// The standings over one division of 20 clubs, opened through the controller with a count-down, and run until
// the table is filled.
struct StandingsWorld : ScreenWorld {
    StandingsWorld() : ScreenWorld(2) {
        table = std::make_shared<Division>(9, DivisionType::Main);
        for (int c = 0; c < 20; ++c)
            table->teams.Add(clubs[static_cast<size_t>(c)]);
        listed = std::make_shared<ListOfDivisions>();
        listed->Add(table);
        platform::StartTask(ScreenController::instance->gameObject(),
                            ScreenController::instance->ShowDivisionStandingsView(table, listed, 3, kCountDownSeconds,
                                                                                  nullptr),
                            "bench.ShowDivisionStandingsView");
        view = ScreenController::instance->gameObject()->NewestChild()->GetComponent<StandingsView>();
        for (int frames = 0; !view->listFilled && frames < 100; ++frames)
            platform::Engine::RunFrame();
    }
    ~StandingsWorld() { table->teams.Clear(); }
    std::shared_ptr<Division> table;
    std::shared_ptr<ListOfDivisions> listed;
    StandingsView* view = nullptr;
};

} // namespace

static void BM_FillTheStandingsOf20Clubs(benchmark::State& state) {
    StandingsWorld world;
    if (!world.view->listFilled) state.SkipWithError("the table was never filled");
    for (auto _ : state) {
        world.view->LoadStandings();
        state.PauseTiming();
        // A frame frees the rows the fill replaced.
        platform::Engine::RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillTheStandingsOf20Clubs)->Unit(benchmark::kMillisecond);

// Frames of the standings once laid out and shown, while only the count-down runs.
static void BM_AFrameOfTheStandingsCountingDown(benchmark::State& state) {
    StandingsWorld world;
    for (int i = 0; i < 64; ++i)
        platform::Engine::RunFrame();
    for (auto _ : state)
        platform::Engine::RunFrame();
    if (world.view->backPressed->Value())
        state.SkipWithError("the count-down ended during the run");
    else if (!(world.view->secondsTimer < kCountDownSeconds))
        state.SkipWithError("the count-down did not run");
}
BENCHMARK(BM_AFrameOfTheStandingsCountingDown)->Unit(benchmark::kMicrosecond);

// The national cup of 128 clubs, 112 of them in ties and 16 skipping the round.
static void BM_FillACupDrawOf128Clubs(benchmark::State& state) {
    ScreenWorld world(8);
    const auto national = static_cast<size_t>(CompetitionType::NationalCup);
    for (size_t c = 0; c < world.clubs.size(); ++c) {
        world.dm->allTeams->Add(world.clubs[c]);
        world.clubs[c]->teamSeason.isInCup[national] = c < 112 ? IsInCup::Playing : IsInCup::SkipNext;
        world.clubs[c]->teamSeason.cupOrder[national] = static_cast<int32_t>((c * 37) % 112);
    }
    ScreenController::instance->ShowCupDrawView(nullptr);
    auto* view = ScreenController::instance->gameObject()->NewestChild()->GetComponent<CupDrawView>();
    for (int frames = 0; !view->listFilled && frames < 100; ++frames)
        platform::Engine::RunFrame();
    if (!view->listFilled) state.SkipWithError("the list was never filled");
    for (auto _ : state) {
        view->FillList();
        state.PauseTiming();
        platform::Engine::RunFrame();
        state.ResumeTiming();
    }
    world.dm->allTeams->Clear();
}
BENCHMARK(BM_FillACupDrawOf128Clubs)->Unit(benchmark::kMillisecond);

// Frames of the end-of-season screen once shown, while only the count-down runs (the season loop's 3 seconds,
// here long enough for the run, and small enough that a frame's time still moves a float).
static void BM_AFrameOfTheEndOfSeasonCountingDown(benchmark::State& state) {
    ScreenWorld world(2);
    const auto& c = world.clubs;
    platform::StartTask(ScreenController::instance->gameObject(),
                        ScreenController::instance->ShowEndSeasonView(c[0], c[1], c[2], c[3], c[4], c[5], kCountDownSeconds),
                        "bench.ShowEndSeasonView");
    const auto* view = ScreenController::instance->gameObject()->NewestChild()->GetComponent<EndOfSeasonView>();
    if (!view) {
        state.SkipWithError("the screen did not open");
        return;
    }
    // The screen closes itself at 0: its flag outlives it.
    const std::shared_ptr<BooleanObj> closed = view->backPressed;
    for (int i = 0; i < 64; ++i)
        platform::Engine::RunFrame();
    for (auto _ : state)
        platform::Engine::RunFrame();
    if (closed->Value())
        state.SkipWithError("the count-down ended during the run");
    else if (!(view->secondsTimer < kCountDownSeconds))
        state.SkipWithError("the count-down did not run");
}
BENCHMARK(BM_AFrameOfTheEndOfSeasonCountingDown)->Unit(benchmark::kMicrosecond);
