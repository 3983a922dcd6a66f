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

namespace {

// Five divisions of 16 clubs of 30 players each, with computer coaches and a data manager, on a headless
// engine; one league round's calendar entry.
struct LeagueWorld {
    static constexpr int kDivisions = 5;
    static constexpr int kClubsPerDivision = 16;

    LeagueWorld() {
        platform::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() /
                                     "resources");
        platform::Log::SetStderrLevel(platform::LogLevel::Error);
        platform::Engine::Init({.headless = true});
        TextCulture::SetCurrent("en");
        dm = platform::GameObject::Create("DataManager")->AddComponent<DataManager>();
        dm->properties.numStrikersLists = 2 + kDivisions;
        Util::SeedRandom(2024);
        platform::Random::Seed(2024);
        entry = std::make_shared<GlobalCalendarEntry>(MatchType::League, CompetitionType::League, 1, false);
        for (int d = 0; d < kDivisions; ++d) {
            divisions.push_back(std::make_shared<Division>(d + 1, DivisionType::Main));
            for (int c = 0; c < kClubsPerDivision; ++c) {
                auto club = MakeClub(d * kClubsPerDivision + c);
                divisions.back()->AddTeam(club);
                club->teamSeason.leaguePosition = c + 1;
                clubs.push_back(club);
            }
            divisions.back()->ComputeTargetSkills();
        }
    }
    ~LeagueWorld() {
        for (const auto& d : divisions)
            d->teams.Clear();
        clubs.clear();
        platform::Engine::Shutdown();
    }

    // 3 keepers, 10 defenders, 10 midfielders and 7 forwards of mixed skills, some of the club's own nation.
    static std::shared_ptr<Team> MakeClub(int index) {
        static constexpr std::array<int, 4> kPerPosition = {3, 10, 10, 7};
        auto squad = std::make_shared<ListOfPlayers>();
        int n = 0;
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < kPerPosition[static_cast<size_t>(p)]; ++i, ++n)
                squad->Add(std::make_shared<Player>(
                    fmt::format("Jogador {} {}", index, n), n % 9 == 0, static_cast<PlayerPosition>(p),
                    n % 3 == 0 ? "ESP" : "POR", 40 + (index * 7 + n * 13) % 50, index * 100 + n + 1));
        auto team = std::make_shared<Team>(index + 1, fmt::format("Clube {}", index), std::nullopt,
                                           "255,255,255", "0,0,0", 50, squad, "POR");
        team->SetCoach(std::make_shared<Coach>(fmt::format("Treinador {}", index), index + 1, 50));
        team->Players()->BeginSeason();
        return team;
    }

    // A fresh day for every club: the match state cleared and everyone fit.
    void ResetDay() {
        for (const auto& club : clubs) {
            club->ResetMatch();
            for (const auto& item : *club->Players()) {
                auto& player = static_cast<Player&>(*item);
                player.SetInjured(0);
                player.SetSuspended(0);
            }
        }
    }

    // Clubs 2i and 2i + 1 meet; the fixtures of the day, prepared for kick-off.
    void MakeDay(ListOfMatches& day) {
        for (size_t i = 0; i + 1 < clubs.size(); i += 2)
            day.Add(std::make_shared<Match>(clubs[i], clubs[i + 1], entry, 2));
        for (const auto& item : day) {
            auto& m = static_cast<Match&>(*item);
            m.homeTeam->PrepareMatch(m);
            m.awayTeam->PrepareMatch(m);
        }
        day.PreMatch();
    }

    // The day's first match, prepared for kick-off; the day stays with the world.
    Match& FirstMatchOfADay() {
        ResetDay();
        MakeDay(day);
        return *day.Get(0);
    }

    DataManager* dm = nullptr;
    ListOfMatches day;
    std::shared_ptr<GlobalCalendarEntry> entry;
    std::vector<std::shared_ptr<Division>> divisions;
    std::vector<std::shared_ptr<Team>> clubs;
};

} // namespace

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
