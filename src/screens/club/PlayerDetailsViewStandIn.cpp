// Stand-in for the player card until the card itself is built beside the club screen: it keeps the player it
// is given and reports each button as the card does, without drawing anything. The file goes when the card
// comes.
#include "screens/club/PlayerDetailsView.h"

#include <utility>

namespace zorbalo {

namespace {
void Report(PlayerDetailsView& card, std::shared_ptr<Player> player, PlayerDetailsReturnAction action) {
    if (card.onReturnAction) card.onReturnAction(card.gameObject(), std::move(player), action);
}
} // namespace

void PlayerDetailsView::Initialize(std::shared_ptr<Player> player, ReturnCallback callback) {
    myPlayer = std::move(player);
    onReturnAction = std::move(callback);
}
void PlayerDetailsView::ReInitialize(std::shared_ptr<Player> player) { myPlayer = std::move(player); }
void PlayerDetailsView::OnClosePressed() { Report(*this, nullptr, PlayerDetailsReturnAction::Close); }
void PlayerDetailsView::OnPreviousPressed() { Report(*this, myPlayer, PlayerDetailsReturnAction::Previous); }
void PlayerDetailsView::OnNextPressed() { Report(*this, myPlayer, PlayerDetailsReturnAction::Next); }
void PlayerDetailsView::OnSellPressed() { Report(*this, myPlayer, PlayerDetailsReturnAction::Sell); }
void PlayerDetailsView::OnChangeSalaryPressed() { Report(*this, myPlayer, PlayerDetailsReturnAction::ChangeSalary); }
void PlayerDetailsView::OnLockedIconPressed() {}
void PlayerDetailsView::OnHealInjuryPressed() {}
void PlayerDetailsView::OnRemoveRedCardPressed() {}
void PlayerDetailsView::ShowHealAd() {}
void PlayerDetailsView::ShowRedCardAd() {}
void PlayerDetailsView::HealAdSuccessfullySeen() { Report(*this, myPlayer, PlayerDetailsReturnAction::Heal); }
void PlayerDetailsView::RedCardAdSuccessfullySeen() {
    Report(*this, myPlayer, PlayerDetailsReturnAction::RemoveSuspension);
}
void PlayerDetailsView::RemoveVideoAdsCallbacks() {}
void PlayerDetailsView::RemoveRedCardVideoAdsCallbacks() {}

} // namespace zorbalo
