// Speed of a whole match day and of its bookkeeping: a headless league day of 40 matches (the fixtures made,
// both clubs prepared, 90 minutes through the match-day driver, every match finished by its removal), the
// post-match step of one league match without analytics, and one shoot-out kick.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "../tests/support/MatchDayDriver.h"
#include "LeagueWorld.h"
#include "foundation/TextCulture.h"
#include "foundation/Util.h"
#include "model/Coach.h"
#include "model/ListOfMatches.h"
#include "model/ListOfPlayers.h"
#include "model/Match.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "world/DataManager.h"
#include "world/Division.h"
#include "world/GlobalCalendar.h"

using namespace zorbalo;
using zorbalo::bench::LeagueWorld;


// The fixtures, the computer's preparation, 90 minutes and the removal of every match, per iteration; the
// injuries and suspensions of the day before are healed outside the measured time.
static void BM_LeagueDayOf40MatchesThroughTheDriver(benchmark::State& state) {
    LeagueWorld world;
    int64_t events = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.ResetDay();
        state.ResumeTiming();
        ListOfMatches day;
        world.MakeDay(day);
        for (const auto& item : day)
            events -= static_cast<int64_t>(static_cast<Match&>(*item).eventList.size());
        std::vector<std::shared_ptr<Match>> keep(day.Count());
        for (int i = 0; i < day.Count(); ++i)
            keep[static_cast<size_t>(i)] = day.Get(i);
        testing::MatchDayDriver(day).Play();
        for (const auto& m : keep)
            events += static_cast<int64_t>(m->eventList.size());
        benchmark::DoNotOptimize(day.Count());
    }
    state.counters["events/day"] =
        benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LeagueDayOf40MatchesThroughTheDriver)->Unit(benchmark::kMillisecond);

// The whole end of one league match between computer coaches: table, morale, gate and both clubs' steps.
static void BM_PostMatchOfALeagueMatch(benchmark::State& state) {
    LeagueWorld world;
    Match& m = world.FirstMatchOfADay();
    m.homeTeam->teamMatch.goals = 2;
    m.awayTeam->teamMatch.goals = 1;
    for (auto _ : state) {
        m.PostMatch();
        benchmark::DoNotOptimize(m.homeTeam->teamSeason.points);
    }
}
BENCHMARK(BM_PostMatchOfALeagueMatch);

// One shoot-out kick as the driver takes it: the side's call, the kick by the first taker (who goes to the
// back), and the question whether the shoot-out goes on. The counters are set back every kick outside the
// kick's own work, so that the shoot-out never ends.
static void BM_OneShootoutKick(benchmark::State& state) {
    LeagueWorld world;
    Match& m = world.FirstMatchOfADay();
    m.PreparePenaltyShootout();
    m.eventList.reserve(4096);
    Team& home = *m.homeTeam;
    bool goesOn = false;
    for (auto _ : state) {
        if (m.eventList.size() == 4096) m.eventList.clear();
        home.teamMatch.penaltiesShot = 0;
        home.teamMatch.penaltyShootoutGoals = 0;
        m.eventList.emplace_back(MatchEventType::PenaltyPlayer, 120, m.homeTeam,
                                 home.teamMatch.penaltyPlayers->Player(0), -1, -1, true);
        m.ShootPenaltyForComputer(true, 120);
        goesOn = m.CheckFinishedPenalties();
        benchmark::DoNotOptimize(goesOn);
    }
}
BENCHMARK(BM_OneShootoutKick);
