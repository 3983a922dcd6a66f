// Speed of the coach news screen, logic only (headless draws nothing): the fill of a day's news of 30 items,
// and one frame of the news while they only count down (each day of a season with a present coach spends 640
// such frames).
#include <benchmark/benchmark.h>

#include <memory>

#include "ScreenWorld.h"
#include "foundation/BooleanObj.h"
#include "model/Coach.h"
#include "screens/matchday/CoachNewsView.h"

using namespace zorbalo;
using zorbalo::bench::ScreenWorld;

namespace {

// Long enough for any run, and small enough that a frame's time still moves a float.
constexpr float kCountDownSeconds = 100000.0f;

// 30 items of the game's news, every kind in turn (40 rows: the firings followed by a hiring or an invitation
// take two), shown through the controller with a count-down and run until the list is filled.
struct NewsWorld : ScreenWorld {
    NewsWorld() : ScreenWorld(2) {
        auto& news = dm->properties.coachEventNews;
        for (size_t i = 0; i < 30; ++i) {
            const auto& a = clubs[i];
            const auto& b = clubs[i + 1];
            switch (i % 6) {
            case 0:
                news.Add(std::make_shared<Coach::CoachEventNews>(a->Coach(), a, nullptr, true));
                break;
            case 1:
                news.Add(std::make_shared<Coach::CoachEventNews>(a->Coach(), a, nullptr, false));
                break;
            case 2:
                news.Add(std::make_shared<Coach::CoachEventNews>(nullptr, a, b->Coach(), b, nullptr, false));
                break;
            case 3:
                news.Add(
                    std::make_shared<Coach::CoachEventNews>(nullptr, nullptr, nullptr, a, b->Coach(), false));
                break;
            case 4:
                news.Add(std::make_shared<Coach::CoachEventNews>(a->Coach(), a, b->Coach(), false));
                break;
            default:
                news.Add(
                    std::make_shared<Coach::CoachEventNews>(a->Coach(), a, b->Coach(), b, nullptr, false));
                break;
            }
        }
        platform::StartTask(ScreenController::instance->gameObject(),
                            ScreenController::instance->ShowCoachNews(kCountDownSeconds),
                            "bench.ShowCoachNews");
        view = ScreenController::instance->gameObject()->NewestChild()->GetComponent<CoachNewsView>();
        if (view) closed = view->backPressed;
        for (int frames = 0; view && !view->listFilled && frames < 100; ++frames)
            platform::Engine::RunFrame();
    }
    ~NewsWorld() { dm->properties.coachEventNews.Clear(); }
    CoachNewsView* view = nullptr;
    // The screen's back flag, readable after the screen has gone.
    std::shared_ptr<BooleanObj> closed;
};

} // namespace

static void BM_FillTheCoachNewsOf30Items(benchmark::State& state) {
    NewsWorld world;
    if (!world.view || !world.view->listFilled) {
        state.SkipWithError("the news were never filled");
        return;
    }
    for (auto _ : state) {
        world.view->LoadNews();
        state.PauseTiming();
        // A frame frees the rows the fill replaced.
        platform::Engine::RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillTheCoachNewsOf30Items)->Unit(benchmark::kMillisecond);

// Frames of the news once laid out and shown, while only the count-down runs.
static void BM_AFrameOfTheCoachNewsCountingDown(benchmark::State& state) {
    NewsWorld world;
    if (!world.view) {
        state.SkipWithError("no news screen");
        return;
    }
    for (int i = 0; i < 64; ++i)
        platform::Engine::RunFrame();
    for (auto _ : state)
        platform::Engine::RunFrame();
    if (world.closed->Value())
        state.SkipWithError("the count-down ended during the run");
    else if (!(world.view->secondsTimer < kCountDownSeconds))
        state.SkipWithError("the count-down did not run");
}
BENCHMARK(BM_AFrameOfTheCoachNewsCountingDown)->Unit(benchmark::kMicrosecond);
