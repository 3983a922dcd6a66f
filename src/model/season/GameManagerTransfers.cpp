// The end of every calendar day moves the players sold during the day from the seller's squad to the buyer's,
// with the salary agreed at the sale.
#include "model/season/GameManager.h"

#include "model/ListOfPlayers.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/log/Log.h"
#include "world/DataManager.h"

namespace zorbalo {

void GameManager::TransferPlayers() {
    DataManager* dm = DataManager::instance;
    if (!dm || !dm->tradedPlayers) return;
    ListOfPlayers& traded = *dm->tradedPlayers;
    for (int i = 0; i < traded.Count(); ++i) {
        const std::shared_ptr<Player> player = traded.Player(i);
        Team* buyer = player->SoldToTeam();
        // A player sold twice in the day stands twice in the list and moved at his first entry.
        if (!buyer) {
            platform::Log::Warningf("GameManager.TransferPlayers() player {} already transferred. Ignoring.",
                                    player->Name());
            continue;
        }
        if (Team* seller = player->Team()) seller->Players()->Remove(player);
        // Without a club no salary total changes; the agreed salary locks him unless he was paid nothing.
        player->SetSalary(player->nextSalary);
        player->nextSalary = 0;
        // Still marked as sold, so that neither club's accountable count moves again: both moved at the sale.
        buyer->Players()->Add(player);
        player->SetSoldToTeam(nullptr);
    }
    traded.Clear();
}

} // namespace zorbalo
