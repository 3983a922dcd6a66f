// The sell screen: its rows, the sale question and the sale to the best bidder.
#include "screens/club/PlayerSellView.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "model/ListOfPlayers.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "screens/matchday/ListRows.h"
#include "ui/ScreenController.h"

namespace zorbalo {

using platform::GameObject;

// Lists the players who have a bidder and sells the chosen one after a yes/no question. Initialize
// stores the data and resets the view; the first grid change then builds the rows. A press takes
// the isOnSale lock, asks, and releases the lock on either answer. After a sale the rows are built
// again with fresh offers and the money and buttons are reset.
void PlayerSellView::Awake() {
    RegisterHandler("OnGridChanged", [this] { OnGridChanged(); });
    RegisterHandler("BackPressed", [this] { BackPressed(); });
}

void PlayerSellView::Initialize(std::shared_ptr<ListOfPlayers> forPlayers, std::shared_ptr<Team> forTeam,
                                bool forcedSale, Action onClose) {
    SetViewTransparent(true);
    team = std::move(forTeam);
    players = std::move(forPlayers);
    onCloseView = std::move(onClose);
    mustSell = forcedSale;
    // Comes after the members are set: the reset reads the team's money and mustSell.
    ResetView();
    Update();
}

void PlayerSellView::ResetView() {
    ZorView::ResetView();
    CheckCurrentLayoutGroup();
    // A reset also releases the lock of a sale question.
    isOnSale = false;
    if (platform::Text* money = moneyTotal.Get())
        money->text = LanguageController::Translate("PLAYERBUY_MONEYTOTAL", Util::MoneyString(team ? team->Money() : 0));
    UpdateButtons();
}

void PlayerSellView::UpdateButtons() {
    // During a forced sale the back button stays disabled until mustSell is cleared and the view
    // is reset.
    if (platform::Button* back = backButton.Get()) back->interactable = !mustSell;
}

void PlayerSellView::ForceRearrangeElements() { forceRearrange = REARRANGE_FRAMES; }

void PlayerSellView::Update() {
    // The money line is translated text, so a language change has to write it again.
    if (LanguageChanged()) ResetView();
    ZorView::Update();
}

void PlayerSellView::OnGridChanged() {
    CheckCurrentLayoutGroup();
    if (!listFilled) LoadPlayers();
}

// ---- The rows --------------------------------------------------------------------------------------------

bool PlayerSellView::MaySell(const Player& player) const {
    // True also guarantees that `team` is set, which SellSelectedPlayer relies on.
    return team && team->CanSellPlayer(player) == SellPlayer::OK && player.BestOfferTeam();
}

void PlayerSellView::LoadPlayers() {
    {
        ListRows rows(*this, playerGroupParent.Get(), playerRowPrefab19.Get());
        if (!rows.Ready() || !team || !players) return;
        // Sorts the list object it was given, so anyone sharing it sees the new order.
        players->SortByPosition();
        for (int i = 0; i < players->Count(); ++i) {
            const std::shared_ptr<Player> player = players->Player(i);
            // Only players who already have an offer get past this line, also when offers are
            // about to be recalculated.
            if (!player || player->SoldToTeam() || !MaySell(*player)) continue;
            if (recalculateOffers) {
                // Rechecking can leave a player without a bidder; he then gets no row.
                player->CheckBestOffer(*team);
                if (!player->BestOfferTeam()) continue;
            }
            GameObject* row = rows.NewRow();
            if (!row) continue;
            player->FillPrefabForSale(row);
            if (auto* button = row->GetComponent<platform::Button>()) {
                button->handlerName.clear();
                button->onClick = [this, player] {
                    RunIfOpen("PlayerSelected", [this, player] { PlayerSelected(player); });
                };
            }
        }
    }
    // Cleared only after a full build: an early return above keeps the request for the next
    // attempt.
    recalculateOffers = false;
    listFilled = true;
    ForceRearrangeElements();
    StartCoroutine(ISetViewTransparent(false), "PlayerSellView.ISetViewTransparent");
}

// ---- The sale --------------------------------------------------------------------------------------------

void PlayerSellView::PlayerSelected(const std::shared_ptr<Player>& player) {
    if (!player) return;
    if (isOnSale) {
        platform::Log::Warningf("PlayerSelected() while isOnSale=true. Player: {}. Ignoring request.",
                                player->GetName());
        return;
    }
    // Taken before the question opens, so a second press on any row is ignored. Each way out has
    // to release it, or no further player could be sold until a reset.
    isOnSale = true;
    // A player without a bidder cannot be sold to anyone: refused as one the rules no longer allow.
    if (!MaySell(*player)) {
        platform::Log::Warningf(
            "Player {} can not be sold. Possible duplicate player click. Ignoring request. "
            "PlayerSellView.PlayerSelected()",
            player->GetName());
        isOnSale = false;
        return;
    }
    selectedPlayer = player;
    ScreenController* controller = ScreenController::instance;
    if (!controller) {
        isOnSale = false;
        return;
    }
    // Lets the answers below find out whether the screen still exists before they use `this`.
    const platform::ObjectRef self = gameObject()->Ref();
    controller->ShowDialogPopUp(
        "PLAYERSELL_TITLE",
        LanguageController::Translate("PLAYERSELL_CONFIRMSELL", player->GetName(),
                                      Util::MoneyString(player->BestOfferValue())),
        [this, self] {
            if (self.Alive()) SellSelectedPlayer();
        },
        [this, self] {
            if (self.Alive()) PlayerSaleCancelled();
        });
}

void PlayerSellView::PlayerSaleCancelled() {
    platform::Log::Infof("PlayerSaleCancelled(). Player: {}", selectedPlayer ? selectedPlayer->GetName() : "");
    isOnSale = false;
}

void PlayerSellView::SellSelectedPlayer() {
    isOnSale = false;
    const std::shared_ptr<Player> player = selectedPlayer;
    // Checked again because the rules or the offer may have changed while the question was open.
    if (!player || !MaySell(*player)) {
        platform::Log::Warningf(
            "Player {} can not be sold. Possible duplicate player click. Ignoring request. "
            "PlayerSellView.SellSelectedPlayer()",
            player ? player->GetName() : "");
        return;
    }
    const Team* bidder = team->SellToBestBidder(player);
    // One sale satisfies a forced sale; the back button follows at the next UpdateButtons.
    mustSell = false;
    if (ScreenController* controller = ScreenController::instance)
        controller->ShowInfoPopUp(LanguageController::Translate("PLAYERSELL_SOLD", player->GetName(), bidder->Name()),
                                  Action{});
    // Must be set before LoadPlayers, which reads it; the direct call is needed because listFilled
    // is already true and a grid change would not rebuild the rows.
    recalculateOffers = true;
    LoadPlayers();
    ResetViewOnRequest();
}

void PlayerSellView::BackPressed() {
    if (onCloseView) {
        // The action runs before the view closes, from a copy that survives a change of
        // onCloseView.
        const Action action = onCloseView;
        action();
    }
    Close();
}

// ---- Template --------------------------------------------------------------------------------------------

void PlayerSellView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("moneyTotal", moneyTotal);
    f.Ref("backButton", backButton);
    f.Ref("playerGroupParent", playerGroupParent);
    f.RefObject("playerRowPrefab19", playerRowPrefab19);
    // Names the same four fields as read above; keep the two in step.
    ReportUnknownFields(fields, ctx, {"moneyTotal", "backButton", "playerGroupParent", "playerRowPrefab19"});
}

} // namespace zorbalo
