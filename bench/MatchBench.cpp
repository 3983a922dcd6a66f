// Speed of the match engine on the match day's hot paths: a whole 90-minute match of two prepared squads of 30
// (events, form, the computer's substitutions), the forces of an eleven, and a computer club's line-up choice.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "foundation/TextCulture.h"
#include "foundation/Util.h"
#include "model/Coach.h"
#include "model/ListOfPlayers.h"
#include "model/Match.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/random/Random.h"

using namespace zorbalo;

namespace {

// 3 keepers, 10 defenders, 10 midfielders and 7 forwards of mixed skills, some of the club's own nation.
std::shared_ptr<Team> MakeClub(int index) {
    static constexpr std::array<int, 4> kPerPosition = {3, 10, 10, 7};
    auto squad = std::make_shared<ListOfPlayers>();
    int n = 0;
    for (int p = 0; p < 4; ++p) {
        for (int i = 0; i < kPerPosition[static_cast<size_t>(p)]; ++i, ++n) {
            squad->Add(std::make_shared<Player>(fmt::format("Jogador {} {}", index, n), n % 9 == 0,
                                                static_cast<PlayerPosition>(p), n % 3 == 0 ? "ESP" : "POR",
                                                40 + (index * 7 + n * 13) % 50, index * 100 + n + 1));
        }
    }
    auto team = std::make_shared<Team>(index + 1, fmt::format("Clube {}", index), std::nullopt, "255,255,255",
                                       "0,0,0", 50, squad, "POR");
    team->SetCoach(std::make_shared<Coach>(fmt::format("Treinador {}", index), index + 1, 50));
    return team;
}

struct Fixture {
    std::shared_ptr<Team> home;
    std::shared_ptr<Team> away;
    std::shared_ptr<Match> match;

    // A fresh match day for both clubs: everyone fit, a new fixture, the computer's preparation.
    void Prepare() {
        for (const auto& team : {home, away}) {
            team->ResetMatch();
            for (const auto& item : *team->Players()) {
                auto& player = static_cast<Player&>(*item);
                player.SetInjured(0);
                player.SetSuspended(0);
            }
        }
        match = std::make_shared<Match>(home, away, nullptr, 2);
        home->PrepareMatch(*match);
        away->PrepareMatch(*match);
        home->PreMatch();
        away->PreMatch();
    }
};

} // namespace

// One match per iteration, timed by hand around the 90 minutes alone: the fixtures are prepared in batches of
// eight (so that a match does not find its clubs hot from their own preparation) outside the measured time.
static void BM_Match90MinutesTwoSquadsOf30(benchmark::State& state) {
    TextCulture::SetCurrent("en");
    Util::SeedRandom(2024);
    platform::Random::Seed(2024);
    constexpr size_t kBatch = 8;
    std::vector<Fixture> fixtures;
    for (size_t i = 0; i < kBatch; ++i)
        fixtures.push_back({MakeClub(2 * static_cast<int>(i)), MakeClub(2 * static_cast<int>(i) + 1), nullptr});
    size_t next = kBatch;
    int64_t events = 0;
    for (auto _ : state) {
        if (next == kBatch) {
            for (auto& f : fixtures) f.Prepare();
            next = 0;
        }
        Fixture& f = fixtures[next++];
        Match& m = *f.match;
        const auto start = std::chrono::steady_clock::now();
        for (int t = 1; t <= 90; ++t) {
            m.CheckForMatchEvents(t);
            m.ChangePlayerDeltaSkill(t);
            if (f.home->teamMatch.forcedSubstitution) f.home->ForcedSubstitutionByComputer(m, t);
            if (f.away->teamMatch.forcedSubstitution) f.away->ForcedSubstitutionByComputer(m, t);
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        events += static_cast<int64_t>(m.eventList.size());
        benchmark::DoNotOptimize(m.eventList.data());
    }
    state.counters["events/match"] =
        benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Match90MinutesTwoSquadsOf30)->UseManualTime()->Unit(benchmark::kMicrosecond);

static void BM_ComputeAverageAttackDefenceOfEleven(benchmark::State& state) {
    TextCulture::SetCurrent("en");
    auto club = MakeClub(1);
    club->PrepareMatchByComputer();
    for (auto _ : state) {
        club->ComputeAverageAttackDefence();
        benchmark::DoNotOptimize(club->attackForce);
        benchmark::DoNotOptimize(club->defenseForce);
    }
}
BENCHMARK(BM_ComputeAverageAttackDefenceOfEleven);

// The whole computer preparation of a club without money (so no stadium block): its salary review, sale try
// and sell prices, then the day's pool, line-up, bench, unused players and forces. The line-up choice alone
// is the smaller part of it.
static void BM_ComputerLineUpChoiceFromAPoolOf30(benchmark::State& state) {
    TextCulture::SetCurrent("en");
    auto club = MakeClub(2);
    for (auto _ : state) {
        club->PrepareMatchByComputer();
        benchmark::DoNotOptimize(club->teamMatch.selectedPlayers.get());
    }
}
BENCHMARK(BM_ComputerLineUpChoiceFromAPoolOf30)->Unit(benchmark::kMicrosecond);


// The yardstick for the match above: about as many draws as a quiet match takes (per minute five of the shared
// generator and nine range draws), with nothing else, on the machine at hand.
static void BM_DrawsOfAMatchAlone(benchmark::State& state) {
    Util::SeedRandom(7);
    platform::Random::Seed(7);
    for (auto _ : state) {
        int sink = 0;
        for (int t = 1; t <= 90; ++t) {
            for (int i = 0; i < 5; ++i) sink += static_cast<int>(Util::GetRandomDouble() * 45.0);
            for (int i = 0; i < 9; ++i) sink += platform::Random::Range(0, 800);
        }
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_DrawsOfAMatchAlone)->Unit(benchmark::kMicrosecond);
