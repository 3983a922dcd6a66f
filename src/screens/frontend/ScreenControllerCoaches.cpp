// The screen controller's two openings of the coaches screen, defined beside that screen: in game (from the
// pause overlay and the club screen's menu) with one close action, and in the new-game set-up (log-in mode)
// with the confirm and cancel actions, remembered in coachesViewObj.
#include <utility>

#include "platform/engine/GameObject.h"
#include "screens/frontend/CoachesView.h"
#include "ui/ScreenController.h"

namespace zorbalo {

void ScreenController::ShowCoachesView(Action onClose) {
    if (auto* view = CreateScreen<CoachesView>(coachesViewPrefab19))
        view->Initialize(CoachManagerViewMode::InGame, std::move(onClose), Action{});
}

platform::Task ScreenController::ShowCoachesView(Action onCloseOK, Action onCloseCancel) {
    auto* view = CreateScreen<CoachesView>(coachesViewPrefab19);
    if (!view) co_return;
    coachesViewObj = view->gameObject()->Ref();
    view->Initialize(CoachManagerViewMode::Login, std::move(onCloseOK), std::move(onCloseCancel));
    co_await platform::NextFrame{};
}

} // namespace zorbalo
