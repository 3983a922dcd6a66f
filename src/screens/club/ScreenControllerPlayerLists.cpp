// The screen controller's operations for the sell screen, the squad list and the transfer log, defined beside
// their screens.
#include <utility>

#include "screens/club/PlayerListView.h"
#include "screens/club/PlayerMarketView.h"
#include "screens/club/PlayerSellView.h"
#include "ui/ScreenController.h"
#include "world/DataManager.h"

namespace zorbalo {

void ScreenController::ShowPlayerSellView(std::shared_ptr<ListOfPlayers> players, std::shared_ptr<Team> team,
                                          bool mustSell, Action onCloseView) {
    if (auto* view = CreateScreen<PlayerSellView>(playerSellViewPrefab19))
        view->Initialize(std::move(players), std::move(team), mustSell, std::move(onCloseView));
}

void ScreenController::ShowPlayerListView(std::shared_ptr<Team> team, std::shared_ptr<Team> baseTeam,
                                          Action onClose) {
    auto* view = CreateScreen<PlayerListView>(playerListViewPrefab19);
    if (!view) {
        // A caller holding something until the list closes (the standings' count-down) is released at once.
        if (onClose) onClose();
        return;
    }
    view->Initialize(std::move(team), std::move(baseTeam), std::move(onClose));
}

void ScreenController::ShowPlayerMarketView() {
    if (!DataManager::instance) return;
    if (auto* view = CreateScreen<PlayerMarketView>(playerMarketViewPrefab19))
        view->Initialize(DataManager::instance->properties.playerTransferEventList);
}

} // namespace zorbalo
