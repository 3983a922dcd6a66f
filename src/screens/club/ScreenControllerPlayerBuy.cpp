// The screen controller's operation for the transfer search, defined beside its screen.
#include <utility>

#include "platform/engine/GameObject.h"
#include "screens/club/PlayerBuyView.h"
#include "ui/ScreenController.h"

namespace zorbalo {

void ScreenController::ShowPlayerBuyView(std::shared_ptr<Coach> coach, Action onCloseView) {
    if (auto* view = CreateScreen<PlayerBuyView>(playerBuyViewPrefab19))
        view->Initialize(std::move(coach), std::move(onCloseView));
}

} // namespace zorbalo
