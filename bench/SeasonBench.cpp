// Whole seasons headless through the real screens: a new game of the largest shipped nation (its clubs at 20
// a division in every division they fill, and its 50 foreign clubs), computer coaches only, the news skipped,
// no automatic save, the end-of-season screens counting down their 3 seconds; from the game scene's first
// frame to the frame after the season's close. Reported as counters: the frames of the season, the frames
// drawn (a headless run draws only when asked), the process CPU time per frame, the 99th-percentile and the
// slowest frame, and the resident memory after one and after three seasons. For comparison the same season
// at the default computer speed, and at the benchmarks' usual 8 clubs a division.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "LargestWorld.h"
#include "app/StartUpScenes.h"
#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "model/ListOfTeams.h"
#include "model/season/GameManager.h"
#include "platform/engine/Time.h"
#include "platform/random/Random.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Template.h"
#include "ui/ScreenController.h"
#include "world/Calendars.h"
#include "world/LoadLogosAndShirts.h"

using namespace zorbalo;

namespace {

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

struct SeasonFigures {
    int64_t frames = 0;
    int64_t drawnFrames = 0;
    double cpuSeconds = 0;
    std::vector<double> frameMicros;
};

// The largest world with the first scene's services, started as the start menu starts a new game.
struct SeasonWorld : bench::LargestWorld {
    SeasonWorld(int perDivision, int speed) {
        StartUpScenes::Register();
        platform::GameObject::Create("LanguageController")->AddComponent<LanguageController>()->SetLanguage("EN");
        platform::Screen::width = 540;
        platform::Screen::height = 960;
        platform::Template::Instantiate("ScreenController", nullptr);
        platform::Engine::RunFrame(); // the data manager's start
        platform::GameObject::Create("LoadLogosAndShirts")->AddComponent<LoadLogosAndShirts>()->LoadEverything();
        for (int c = 0; c < Calendars::NUM_CONFIGURATIONS; ++c)
            if (Calendars::divisionConfigurations[static_cast<size_t>(c)] == perDivision)
                dm->properties.divisionConfigurationIndex = c;
        ZorbaloOptions::ResetToStartValues();
        ZorbaloOptions::numDivisionsMax = ZorbaloOptions::NUM_DIVISIONS_MAX;
        ZorbaloOptions::matchSpeedNoHuman = speed;
        ZorbaloOptions::simulationSkipCoachNewsDisplay = true;
        ZorbaloOptions::autoSave = false;
        Util::ResetState(2025);
        platform::Random::Seed(2025);
        Build();
        ScreenController::instance->StartUpNewGame();
    }
    ~SeasonWorld() { ZorbaloOptions::ResetToStartValues(); }

    // The frames of one season, to the frame after the one in which it closes; each frame as the headless
    // host runs it, counting the draws it would make.
    SeasonFigures PlaySeason() {
        SeasonFigures figures;
        const int season = dm->properties.currentSeasonNumber;
        const double cpuStart = ProcessCpuSeconds();
        bool closed = false;
        for (int guard = 0; guard < 200000; ++guard) {
            const auto start = std::chrono::steady_clock::now();
            platform::Engine::RunFrame();
            const auto end = std::chrono::steady_clock::now();
            if (platform::Renderer::TakeDrawRequest()) ++figures.drawnFrames;
            figures.frameMicros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            if (closed) break;
            closed = dm->properties.currentSeasonNumber != season;
        }
        figures.cpuSeconds = ProcessCpuSeconds() - cpuStart;
        figures.frames = static_cast<int64_t>(figures.frameMicros.size());
        return figures;
    }
};

void Season(benchmark::State& state, int perDivision, int speed) {
    for (auto _ : state) {
        SeasonWorld world(perDivision, speed);
        const SeasonFigures first = world.PlaySeason();
        state.SetIterationTime(first.cpuSeconds);
        const double rssAfterOne = ResidentMegabytes();
        world.PlaySeason();
        world.PlaySeason();
        std::vector<double> sorted = first.frameMicros;
        std::sort(sorted.begin(), sorted.end());
        state.counters["frames"] = static_cast<double>(first.frames);
        state.counters["drawn_frames"] = static_cast<double>(first.drawnFrames);
        state.counters["cpu_us_per_frame"] = first.cpuSeconds * 1e6 / static_cast<double>(first.frames);
        state.counters["p99_frame_us"] = sorted[sorted.size() * 99 / 100];
        state.counters["max_frame_us"] = sorted.back();
        state.counters["rss_mb_1"] = rssAfterOne;
        state.counters["rss_mb_3"] = ResidentMegabytes();
        state.counters["clubs"] = world.dm->allTeams->Count();
    }
}

} // namespace

// The season's CPU time is the iteration's time.
BENCHMARK_CAPTURE(Season, LargestNation20PerDivisionSpeed50, 20, 50)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Season, LargestNation20PerDivisionSpeed15, 20, 15)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Season, LargestNation8PerDivisionSpeed50, 8, 50)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
