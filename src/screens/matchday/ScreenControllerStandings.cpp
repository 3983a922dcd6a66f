// The screen controller's standings routine, defined beside the standings screen: the screen, its count-down,
// and the wait on the back flag shared with the screen, run on the controller so that it also ends when the
// screen is gone; then the screen is destroyed.
#include <utility>

#include "platform/engine/GameObject.h"
#include "screens/matchday/StandingsView.h"
#include "ui/ScreenController.h"

namespace zorbalo {

platform::Task ScreenController::ShowDivisionStandingsView(std::shared_ptr<Division> divisionToShow,
                                                           std::shared_ptr<ListOfDivisions> divisions,
                                                           int roundNumber, int secondsToClose,
                                                           std::shared_ptr<Team> baseTeam) {
    auto* view = CreateScreen<StandingsView>(standingsViewPrefab19);
    if (!view) co_return;
    const platform::ObjectRef screen = view->gameObject()->Ref();
    view->Initialize(divisionToShow, std::move(divisions), roundNumber, std::move(baseTeam));
    view->StartTimeToClose(static_cast<float>(secondsToClose));
    co_await platform::StartTask(gameObject(), StandingsView::WaitForInput(view->backPressed, screen),
                                 "StandingsView.WaitForInput");
    platform::GameObject::Destroy(screen.Get());
}

} // namespace zorbalo
