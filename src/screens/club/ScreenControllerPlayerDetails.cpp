// The controller's player card: a copy of the parameter grid's template with the card added to it.
#include <utility>

#include "platform/log/Log.h"
#include "screens/club/PlayerDetailsView.h"
#include "ui/ParametersView.h"
#include "ui/ScreenController.h"

namespace zorbalo {

void ScreenController::ShowPlayerDetailsView(std::shared_ptr<Player> player, PlayerDetailsCallback onReturnAction) {
    if (!player) {
        platform::Log::Error("ShowPlayerDetailsView: no player to show");
        return;
    }
    auto* grid = CreateScreen<ParametersView>(playerDetailsViewPrefab19);
    if (!grid) return;
    auto* card = grid->gameObject()->AddComponent<PlayerDetailsView>();
    card->Initialize(std::move(player), std::move(onReturnAction));
}

} // namespace zorbalo
