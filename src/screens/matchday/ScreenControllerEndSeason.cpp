// The screen controller's end-of-season routine, defined beside the screen: the screen filled and shown, its
// count-down started, and the wait on the back flag shared with the screen, run on the controller so that it
// sees the flag after the screen has closed itself.
#include "platform/engine/GameObject.h"
#include "screens/matchday/EndOfSeasonView.h"
#include "ui/ScreenController.h"

namespace zorbalo {

platform::Task ScreenController::ShowEndSeasonView(std::shared_ptr<Team> leagueWinner, std::shared_ptr<Team> league2nd,
                                                   std::shared_ptr<Team> league3rd,
                                                   std::shared_ptr<Team> cupNationalWinner,
                                                   std::shared_ptr<Team> cupInternationalWinner,
                                                   std::shared_ptr<Team> bestAttack, float secondsToClose) {
    auto* view = CreateScreen<EndOfSeasonView>(endSeasonViewPrefab19);
    if (!view) co_return;
    const platform::ObjectRef screen = view->gameObject()->Ref();
    view->Initialize(leagueWinner, league2nd, league3rd, cupNationalWinner, cupInternationalWinner, bestAttack);
    view->StartTimeToClose(secondsToClose);
    co_await platform::StartTask(gameObject(), EndOfSeasonView::WaitForInput(view->backPressed, screen),
                                 "EndOfSeasonView.WaitForInput");
}

} // namespace zorbalo
