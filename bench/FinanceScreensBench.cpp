// Speed of the finance and information screens, logic only (headless draws nothing, so no text is rasterised):
// the bank statement and the gate incomes of 50 rows each from their opening to their rows built, the stadium's
// figures and a purchase of a seat block, and the opening of the about screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "ScreenWorld.h"
#include "model/Bank.h"
#include "model/Coach.h"
#include "model/Stadium.h"
#include "model/Team.h"
#include "model/TicketIncome.h"
#include "screens/club/AboutView.h"
#include "screens/club/BankView.h"
#include "screens/club/StadiumView.h"
#include "screens/club/TicketsView.h"

using namespace zorbalo;
using zorbalo::bench::ScreenWorld;

namespace {

// A human coach's club with a full statement and 50 home gates against the league's other clubs.
struct FinanceWorld : ScreenWorld {
    FinanceWorld() : ScreenWorld(2) {
        club = clubs[0];
        club->SetCoach(std::make_shared<Coach>("Rui Tavares", 900, 50, true));
        club->SetHistoryDataLength();
        club->InitBank(50000000);
        for (int i = 0; club->TeamBank()->transactions->Count() < 50; ++i)
            club->MoneyTransaction(i % 3 == 0 ? -125000 - i : 98000 + i,
                                   i % 3 == 0 ? TransactionType::Salaries : TransactionType::Sponsorship, false);
        for (int i = 0; i < 50; ++i)
            club->teamTicketIncomeList->Add(std::make_shared<TicketIncome>(
                clubs[static_cast<size_t>(1 + i % 31)], "League", 20 + i, 18000 + 37 * i, (20 + i) * (18000 + 37 * i)));
    }
    // The newest screen on the controller's canvas.
    template <class V> static V* Newest() {
        return ScreenController::instance->gameObject()->NewestChild()->GetComponent<V>();
    }
    // Destroys the screen and runs the frame that frees it.
    static void Remove(ZorView* view) {
        platform::GameObject::Destroy(view->gameObject());
        platform::Engine::RunFrame();
    }
    std::shared_ptr<Team> club;
};

// From the controller's call (the screen's Initialize) to its rows built on the grid's first size.
template <class V, class Open> void OpenListUntilFilled(benchmark::State& state, Open open) {
    FinanceWorld world;
    for (auto _ : state) {
        open(world);
        V* view = FinanceWorld::Newest<V>();
        for (int frames = 0; !view->listFilled && frames < 10; ++frames)
            platform::Engine::RunFrame();
        state.PauseTiming();
        if (!view->listFilled) state.SkipWithError("the rows were never built");
        FinanceWorld::Remove(view);
        state.ResumeTiming();
    }
}

} // namespace

static void BM_BankStatementOf50RowsOpenedAndBuilt(benchmark::State& state) {
    OpenListUntilFilled<BankView>(state, [](FinanceWorld& w) { ScreenController::instance->ShowBankAccount(w.club->TeamBank()); });
}
BENCHMARK(BM_BankStatementOf50RowsOpenedAndBuilt)->Unit(benchmark::kMillisecond);

static void BM_GateIncomesOf50RowsOpenedAndBuilt(benchmark::State& state) {
    OpenListUntilFilled<TicketsView>(
        state, [](FinanceWorld& w) { ScreenController::instance->ShowTicketsView(w.club->teamTicketIncomeList); });
}
BENCHMARK(BM_GateIncomesOf50RowsOpenedAndBuilt)->Unit(benchmark::kMillisecond);

static void BM_StadiumUpdateView(benchmark::State& state) {
    FinanceWorld world;
    world.club->stadium->SetNumberSeats(45000);
    ScreenController::instance->ShowStadiumView(world.club, {});
    auto* view = FinanceWorld::Newest<StadiumView>();
    for (auto _ : state)
        view->UpdateView();
}
BENCHMARK(BM_StadiumUpdateView)->Unit(benchmark::kMicrosecond);

// Yes of the purchase to the new figures shown; the seats and the money are put back between runs.
static void BM_StadiumPurchaseOfOneBlock(benchmark::State& state) {
    FinanceWorld world;
    ScreenController::instance->ShowStadiumView(world.club, {});
    auto* view = FinanceWorld::Newest<StadiumView>();
    for (auto _ : state) {
        state.PauseTiming();
        world.club->stadium->SetNumberSeats(45000);
        state.ResumeTiming();
        view->BuyNewBench();
    }
    if (world.club->stadium->NumberSeats() != 50000) state.SkipWithError("no block was bought");
}
BENCHMARK(BM_StadiumPurchaseOfOneBlock)->Unit(benchmark::kMicrosecond);

// The controller's call: the copy of the template, its texts and its first per-frame update.
static void BM_AboutScreenOpening(benchmark::State& state) {
    FinanceWorld world;
    for (auto _ : state) {
        ScreenController::instance->ShowAboutView();
        state.PauseTiming();
        FinanceWorld::Remove(FinanceWorld::Newest<AboutView>());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AboutScreenOpening)->Unit(benchmark::kMillisecond);
