// The screen controller's operations for the bank statement, the gate incomes, the stadium, the about screen
// and the coach score, defined beside their screens.
#include <utility>

#include "foundation/ZorList.h"
#include "model/ListOfCoaches.h"
#include "platform/engine/GameObject.h"
#include "screens/club/AboutView.h"
#include "screens/club/BankView.h"
#include "screens/club/ScoreView.h"
#include "screens/club/StadiumView.h"
#include "screens/club/TicketsView.h"
#include "ui/ScreenController.h"
#include "world/DataManager.h"

namespace zorbalo {

void ScreenController::ShowBankAccount(std::shared_ptr<Bank> bank) {
    if (auto* view = CreateScreen<BankView>(bankViewPrefab19)) view->Initialize(std::move(bank));
}

void ScreenController::ShowTicketsView(std::shared_ptr<ZorLimitedList> ticketIncomes) {
    if (auto* view = CreateScreen<TicketsView>(ticketsViewPrefab19)) view->Initialize(std::move(ticketIncomes));
}

void ScreenController::ShowStadiumView(std::shared_ptr<Team> team, Action onCloseView) {
    if (auto* view = CreateScreen<StadiumView>(stadiumViewPrefab19))
        view->Initialize(std::move(team), std::move(onCloseView));
}

void ScreenController::ShowAboutView() {
    if (auto* view = CreateScreen<AboutView>(aboutViewPrefab19)) view->Initialize();
}

platform::Task ScreenController::ShowCoachScoreView() {
    // Only a social game has a score screen; any other ends at once.
    if (!DataManager::instance || !DataManager::instance->properties.isSocialGame) co_return;
    // Nor is there a score without a human coach, and a screen left empty could never be closed by anyone.
    if (!DataManager::instance->allCoaches || !DataManager::instance->allCoaches->FindHumanCoach()) co_return;
    auto* view = CreateScreen<ScoreView>(scoreViewPrefab);
    if (!view) co_return;
    const platform::ObjectRef screen = view->gameObject()->Ref();
    view->ResetView();
    view->FillCoachScore();
    view->Update();
    const platform::TaskRef wait =
        platform::StartTask(gameObject(), ScoreView::WaitForInput(view->backPressed, screen), "ScoreView.WaitForInput");
    co_await wait;
}

} // namespace zorbalo
