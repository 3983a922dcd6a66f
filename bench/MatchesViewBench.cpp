// Speed of the match-day screen, logic only (headless draws nothing unless asked): a 40-match league day
// through the screen at speed 50 from its opening to the end of the controller's routine (rows built, the
// post-match bookkeeping of every match), a frame in which a minute passes with 50 matches, a frame that only
// waits; and, measured apart, drawing one frame of the screen with 40 rows at a phone's 540 x 960.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include <SDL.h>

#include "ScreenWorld.h"
#include "foundation/LanguageController.h"
#include "foundation/ZorbaloOptions.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Template.h"
#include "screens/RegisterScreens.h"
#include "screens/matchday/MatchesView.h"
#include "ui/ScreenController.h"

using namespace zorbalo;

using zorbalo::bench::ScreenWorld;

static void BM_LeagueDayOf40MatchesThroughTheScreen(benchmark::State& state) {
    ScreenWorld world(5);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.ResetDay();
        state.ResumeTiming();
        platform::TaskRef routine;
        world.OpenDay(routine);
        frames = ScreenWorld::RunDay(routine);
    }
    state.counters["frames/day"] = frames;
}
BENCHMARK(BM_LeagueDayOf40MatchesThroughTheScreen)->Unit(benchmark::kMillisecond);

// Only the frames in which the clock shows a new minute are timed; the others, and each new day, are not.
static void BM_FrameInWhichAMinutePassesWith50Matches(benchmark::State& state) {
    ScreenWorld world(7);
    platform::TaskRef routine;
    const auto day = [&] {
        world.ResetDay();
        ListOfMatches& list = *world.dm->allMatches;
        for (size_t i = 0; i + 1 < 100; i += 2)
            list.Add(std::make_shared<Match>(world.clubs[i], world.clubs[i + 1], world.entry, 2));
        for (const auto& item : list) {
            auto& m = static_cast<Match&>(*item);
            m.homeTeam->PrepareMatch(m);
            m.awayTeam->PrepareMatch(m);
        }
        list.PreMatch();
        routine = platform::StartTask(ScreenController::instance->gameObject(),
                                      ScreenController::instance->ShowMatchesView(), "bench.ShowMatchesView");
        return ScreenController::instance->gameObject()->NewestChild()->GetComponent<MatchesView>();
    };
    platform::ComponentRef<MatchesView> view(day());
    for (auto _ : state) {
        for (;;) {
            if (!view || routine.IsDone()) {
                ScreenWorld::RunDay(routine);
                view = day();
            }
            const int minute = view->gameTime;
            const auto start = std::chrono::steady_clock::now();
            platform::Engine::RunFrame();
            const auto end = std::chrono::steady_clock::now();
            if (view && view->gameTime != minute) {
                state.SetIterationTime(std::chrono::duration<double>(end - start).count());
                break;
            }
        }
    }
}
BENCHMARK(BM_FrameInWhichAMinutePassesWith50Matches)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The clock held (the pause button's state): every frame only looks at the flags.
static void BM_FrameThatOnlyWaits(benchmark::State& state) {
    ScreenWorld world(5);
    platform::TaskRef routine;
    MatchesView* view = world.OpenDay(routine);
    for (int i = 0; i < 10; ++i)
        platform::Engine::RunFrame();
    view->gamePaused = true;
    for (auto _ : state)
        platform::Engine::RunFrame();
    benchmark::DoNotOptimize(view->gameTime);
}
BENCHMARK(BM_FrameThatOnlyWaits)->Unit(benchmark::kMicrosecond);

// One frame drawn by the software renderer with the screen's 40 rows laid out, its texts already rasterised.
static void BM_DrawTheMatchDayScreenWith40Rows(benchmark::State& state) {
    ScreenWorld world(5);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    platform::Renderer::Attach(renderer);
    platform::TaskRef routine;
    MatchesView* view = world.OpenDay(routine);
    for (int i = 0; i < 40; ++i)
        platform::Engine::RunFrame();
    view->gamePaused = true;
    platform::Engine::RunFrame();
    platform::Renderer::DrawFrame();
    for (auto _ : state)
        platform::Renderer::DrawFrame();
    platform::Renderer::Attach(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawTheMatchDayScreenWith40Rows)->Unit(benchmark::kMillisecond);
