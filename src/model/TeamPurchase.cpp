// A club's purchase by its human coach: the question (or the reason the club cannot buy) through the screen
// controller's pop-ups, and the two answers, each of which runs its callback of the calling screen once.
#include <memory>
#include <string>
#include <utility>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/log/Log.h"
#include "foundation/ScreenControllerInterface.h"
#include "world/DataManager.h"

namespace zorbalo {

void Team::TryBuyPlayerHuman(const std::shared_ptr<Player>& player, int64_t /*sellPrice*/,
                             std::function<void()> onConfirmed, std::function<void()> onCancelled) {
    buyPlayerConfirmedNextAction = std::move(onConfirmed);
    buyPlayerCancelledNextAction = std::move(onCancelled);
    buyPlayerSelectedPlayer = player;

    // Only a player his club sells now, at his direct price, to another club can be bought.
    const zorbalo::Team* seller = player ? player->Team() : nullptr;
    if (!seller || seller == this || !seller->IsPlayerForSale(*player)) {
        platform::Log::Warningf(
            "Team.TryBuyPlayerHuman(): {} cannot buy {}: sold, not for sale or already his", Name(),
            player ? player->Name() : std::string());
        BuyPlayerCancelled();
        return;
    }
    ScreenControllerInterface* screens = ScreenControllerInterface::instance;
    if (!screens) {
        platform::Log::Error("Team.TryBuyPlayerHuman(): no screen controller to ask the coach");
        BuyPlayerCancelled();
        return;
    }

    // The answers reach the club only while it still exists.
    const std::weak_ptr<Team> self = weak_from_this();
    const auto answer = [self](void (Team::*step)()) {
        return [self, step] {
            if (const auto team = self.lock()) ((*team).*step)();
        };
    };
    const BuyPlayer verdict = CanBuyPlayer(*player, player->directSellPrice);
    if (verdict != BuyPlayer::OK) {
        const std::string reason =
            LanguageController::Translate("BUYPLAYER_" + Util::ToUpperAscii(EnumName(verdict)));
        screens->ShowInfoPopUp(LanguageController::Translate("BUYPLAYER_BLOCKED_MSG", reason),
                               answer(&Team::BuyPlayerCancelled));
        return;
    }
    screens->ShowDialogPopUp(
        "TEAM_FINANCEPLAYERBUYBUTTON",
        LanguageController::Translate("PLAYERBUY_CONFIRMBUY", player->Name(), player->directSellPrice),
        answer(&Team::BuyPlayerConfirmed), answer(&Team::BuyPlayerCancelled));
}

void Team::BuyPlayerConfirmed() {
    const std::shared_ptr<Player> player = buyPlayerSelectedPlayer;
    zorbalo::Team* seller = player ? player->Team() : nullptr;
    if (!seller) {
        platform::Log::Error(
            "Team.BuyPlayerConfirmed(): the player has no club any more; the purchase is cancelled");
        BuyPlayerCancelled();
        return;
    }
    const int64_t newSalary = AverageSalaryForSkill(player->skill);
    DataManager::PlayerTraded(player, seller->shared_from_this(), shared_from_this(), player->directSellPrice,
                              newSalary);
    const auto confirmed = std::exchange(buyPlayerConfirmedNextAction, nullptr);
    ClearBuyActions();
    if (confirmed) confirmed();
}

void Team::BuyPlayerCancelled() {
    const auto cancelled = std::exchange(buyPlayerCancelledNextAction, nullptr);
    ClearBuyActions();
    if (cancelled) cancelled();
}

void Team::ClearBuyActions() {
    buyPlayerConfirmedNextAction = nullptr;
    buyPlayerCancelledNextAction = nullptr;
}

} // namespace zorbalo
