// Speed of the match summary, logic only (headless draws nothing): the panel filled with a match of 40 events,
// its rows made from the row templates and their texts set, as Next fills it for each match.
#include <benchmark/benchmark.h>

#include <memory>

#include "ScreenWorld.h"
#include "model/Coach.h"
#include "screens/matchday/MatchResumePrefab.h"
#include "screens/matchday/MatchResumeView.h"

using namespace zorbalo;
using zorbalo::bench::ScreenWorld;

namespace {

// A league match of a present coach with 40 events of every kind, and the summary opened over it.
struct SummaryWorld : ScreenWorld {
    SummaryWorld() : ScreenWorld(1) {
        const auto& home = clubs[0];
        const auto& away = clubs[1];
        home->SetCoach(std::make_shared<Coach>("Ana", 900, 50, true));
        match = std::make_shared<Match>(home, away, entry, 2);
        const MatchEventType kinds[] = {MatchEventType::Goal, MatchEventType::YellowCard, MatchEventType::Injury,
                                        MatchEventType::PlayerOut, MatchEventType::PlayerIn,
                                        MatchEventType::DisallowedGoal, MatchEventType::RedCard,
                                        MatchEventType::PenaltyGoalInMatch};
        for (int i = 0; i < 40; ++i) {
            const Team& side = i % 2 == 0 ? *home : *away;
            match->AddEvent(kinds[i % 8], 2 + i * 2, side, side.Players()->Get(i % 25), i / 3, i / 4);
        }
        dm->recordedMatches->Add(match);
        platform::StartTask(ScreenController::instance->gameObject(), ScreenController::instance->ShowMatchResumeView(),
                            "bench.ShowMatchResumeView");
        auto* view = ScreenController::instance->gameObject()->NewestChild()->GetComponent<MatchResumeView>();
        panel = view ? view->panel.Get() : nullptr;
    }
    std::shared_ptr<Match> match;
    MatchResumePrefab* panel = nullptr;
};

} // namespace

static void BM_FillTheSummaryOfAMatchOf40Events(benchmark::State& state) {
    SummaryWorld world;
    if (!world.panel) {
        state.SkipWithError("no summary panel");
        return;
    }
    for (auto _ : state) {
        world.panel->Initialize(world.match);
        state.PauseTiming();
        // A frame frees the rows the fill replaced.
        platform::Engine::RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillTheSummaryOfAMatchOf40Events)->Unit(benchmark::kMicrosecond);
