// Speed of a club's one booking operation, which every gate, salary, transfer, prize and sponsorship goes
// through: the season balance through single precision, the capped account and a full bounded statement
// that drops its oldest line on every booking.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/Coach.h"
#include "model/ListOfPlayers.h"
#include "model/Team.h"

using namespace zorbalo;

namespace {

constexpr int kBookings = 1000000;

// A human coach's club, so that the statement keeps its longest length (50 lines).
std::shared_ptr<Team> MakeClub() {
    auto team = std::make_shared<Team>(1, "Clube", std::nullopt, "255,255,255", "0,0,0", 50,
                                       std::make_shared<ListOfPlayers>(), "POR");
    team->SetCoach(std::make_shared<Coach>("Treinador", -1, 50, true, "00000000-0000-4000-8000-000000000000"));
    return team;
}

} // namespace

// 1,000,000 bookings per iteration of alternating income and expense types, so that every category and
// both totals are touched; the statement is full from the 51st booking on.
static void BM_MoneyTransaction(benchmark::State& state) {
    auto team = MakeClub();
    constexpr TransactionType types[] = {TransactionType::TicketsLeague, TransactionType::Salaries,
                                         TransactionType::PlayerSold,    TransactionType::PlayerBought,
                                         TransactionType::Sponsorship,   TransactionType::Other};
    for (auto _ : state) {
        for (int i = 0; i < kBookings; ++i) {
            const int64_t amount = (i & 1) ? -(12345 + i) : 23456789 + i;
            team->MoneyTransaction(amount, types[i % 6], false);
        }
        benchmark::DoNotOptimize(team->Money());
        benchmark::DoNotOptimize(team->teamSeason.seasonBalance.totalBalance);
    }
    state.SetItemsProcessed(state.iterations() * kBookings);
    state.counters["ns_per_booking"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBookings,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MoneyTransaction)->Unit(benchmark::kMillisecond);
