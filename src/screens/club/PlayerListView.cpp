// The squad list: its mode, its rows and the purchase from it.
#include "screens/club/PlayerListView.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfPlayers.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "screens/matchday/ListRows.h"
#include "ui/ResizeCellGroup.h"
#include "ui/ScreenController.h"
#include "ui/ZorComponent.h"
#include "ui/ZorLayout.h"

namespace zorbalo {

using platform::GameObject;

// Shows one club's squad as rows and lets another club buy from it. Initialize stores both clubs,
// picks the mode and resets the view; the rows come later, when the grid reports its cell size and
// listFilled is still false. Each row is remembered under its player's address, so a purchase or
// new prices refill existing rows instead of building the list again. A press in sale mode goes to
// the buying club, whose answer returns through callbacks that first check that the screen still
// exists.
void PlayerListView::Awake() {
    RegisterHandler("OnGridChanged", [this] { OnGridChanged(); });
    RegisterHandler("BackPressed", [this] { BackPressed(); });
}

// A missing club, no buyer or a club looking at its own squad gives normal. With a different
// buyer, a club without a coach falls through to sale.
PlayerListView::PlayerListViewMode PlayerListView::ModeFor(const Team* team, const Team* buyer) {
    if (!team || !buyer || buyer == team) return PlayerListViewMode::normal;
    // A club played by a person on this device is never bought from by another person's club.
    if (const auto& coach = team->Coach(); coach && coach->Present(ZorbaloOptions::SimulationFlag::Other))
        return PlayerListViewMode::normal;
    return PlayerListViewMode::sale;
}

void PlayerListView::Initialize(std::shared_ptr<Team> team, std::shared_ptr<Team> buyer) {
    Initialize(std::move(team), std::move(buyer), Action{});
}

void PlayerListView::Initialize(std::shared_ptr<Team> team, std::shared_ptr<Team> buyer, Action closeAction) {
    // Stays transparent until LoadPlayers has built the rows and starts the coroutine that ends
    // it.
    SetViewTransparent(true);
    // The name is read here because the next line moves `team` away; from there on only the
    // members may be used.
    if (platform::Text* name = teamName.Get()) name->text = team ? team->Name() : std::string();
    myTeam = std::move(team);
    baseTeam = std::move(buyer);
    selectedPlayer = nullptr;
    // Needs both members set, and must come before the rows are built, since the mode chooses
    // their template.
    viewMode = ModeFor(myTeam.get(), baseTeam.get());
    if (myTeam) myTeam->DrawLogoOnImage(teamShirt.Get());
    onClose = std::move(closeAction);
    ResetView();
    ZorView::Update();
}

void PlayerListView::ResetView() {
    ZorView::ResetView();
    GameObject* grid = playerGroupParent ? playerGroupParent->gameObject() : nullptr;
    if (grid) {
        if (auto* sizer = grid->GetComponent<ResizeCellGroup>()) sizer->maxElementsInView = ROWS_IN_VIEW;
        // Reaches only rows that already hang under the grid; rows created after this reset keep
        // their template's size until the next one.
        for (int i = 0; i < grid->ChildCount(); ++i)
            for (platform::Text* text : ZorComponent::CollectInTree<platform::Text>(grid->Child(i), true))
                text->fontSize = ROW_FONT_SIZE;
    }
    for (ZorLayout* layout : ZorComponent::CollectInTree<ZorLayout>(gameObject(), true))
        layout->UpdateLayoutGroup(ViewLayoutGroupType::Undefined);
}

// The base close runs on every call; the close action follows it, on the first call only.
void PlayerListView::Close() {
    ZorView::Close();
    if (closeRun_) return;
    // Set before the action runs, so an action that closes this view again does not start itself a
    // second time.
    closeRun_ = true;
    if (onClose) {
        // Runs a local copy, which stays valid even if the action replaces onClose or destroys the
        // view.
        const Action action = onClose;
        action();
    }
}

void PlayerListView::BackPressed() { Close(); }

void PlayerListView::OnGridChanged() {
    CheckCurrentLayoutGroup();
    // LoadPlayers leaves listFilled false when it cannot build yet, so a later grid change tries
    // again.
    if (!listFilled) LoadPlayers();
}

// ---- The rows --------------------------------------------------------------------------------------------

void PlayerListView::LoadPlayers() {
    playerObjList.clear();
    {
        const platform::ObjectRef& rowTemplate =
            viewMode == PlayerListViewMode::sale ? playerSaleRowPrefab19 : playerRowPrefab19;
        // The inner block ends the life of `rows` before the list is marked filled and the
        // rearranging is asked for.
        ListRows rows(*this, playerGroupParent.Get(), rowTemplate.Get());
        if (!rows.Ready() || !myTeam || !myTeam->Players()) return;
        // Sorts a copy-constructed list, not the club's own one.
        ListOfPlayers squad(*myTeam->Players());
        squad.SortByPosition();
        for (int i = 0; i < squad.Count(); ++i) {
            const std::shared_ptr<Player> player = squad.Player(i);
            if (!player) continue;
            GameObject* row = rows.NewRow();
            if (!row) continue;
            // The key is a bare address that keeps no player alive, and the value is a reference
            // that can tell when the row is gone.
            playerObjList[player.get()] = row->Ref();
            FillRow(row, player);
        }
    }
    // Set only after a complete pass, so that further grid changes do not build the rows twice.
    listFilled = true;
    ForceRearrangeElements();
    StartCoroutine(ISetViewTransparent(false), "PlayerListView.ISetViewTransparent");
}

// Serves both the first fill and each refresh, so whatever an earlier fill left in the row has to
// be overwritten.
void PlayerListView::FillRow(GameObject* row, const std::shared_ptr<Player>& player) {
    if (viewMode == PlayerListViewMode::normal) {
        FillNormalRow(row, *player);
        return;
    }
    const Team* owner = player->Team();
    const bool forSale = owner && owner->IsPlayerForSale(*player);
    // A player without a club counts as already sold and, by the line above, as not for sale.
    const SellPlayer verdict = owner ? owner->CanSellPlayer(*player) : SellPlayer::Sold;
    player->FillPrefabForBuy(row, forSale, verdict, false);
    // Stand-in until the data manager carries its injury and red-card pictures (the common player columns
    // take those, and the game does not set them yet): the list's own pictures, so that a mark never shows as
    // an empty box.
    if (platform::Image* mark = Util::GetGameObjectImage(row, "Suspended"); mark && mark->enabled && !mark->sprite)
        mark->sprite = player->Suspended() > 0 ? redCardIcon : injuryIcon;
    auto* button = row->GetComponent<platform::Button>();
    if (!button) return;
    // Only a player on sale starts a purchase, also after the row is refreshed.
    button->handlerName.clear();
    button->onClick = nullptr;
    // The handler holds the player by shared pointer, so he outlives the squad list for as long as
    // the row can be pressed.
    if (forSale)
        button->onClick = [this, player] { RunIfOpen("PlayerSelected", [this, player] { PlayerSelected(player); }); };
}

void PlayerListView::FillNormalRow(GameObject* row, const Player& player) const {
    Util::SetGameObjectText(row, "Position", player.PositionCode());
    Util::SetGameObjectText(row, "Name", player.GetName());
    Util::SetGameObjectText(row, "Nationality", player.Nationality());
    Util::SetGameObjectText(row, "Behaviour", player.BehaviourDesc());
    Util::SetGameObjectText(row, "Skill", std::to_string(player.skill));
    // A price of 0 leaves the column blank instead of showing a zero amount; goals below work the
    // same way.
    Util::SetGameObjectText(row, "Value",
                            player.directSellPrice > 0 ? Util::MoneyString(player.directSellPrice) : std::string());
    const int goals = player.playerSeason.TotalGoalsInSeason();
    Util::SetGameObjectText(row, "Goals", goals > 0 ? std::to_string(goals) : std::string());

    // Text and icon are cleared first, because a refreshed row may still carry the mark of an
    // injury or suspension that has ended.
    Util::SetGameObjectText(row, "Suspended/Text", "");
    platform::Image* mark = Util::GetGameObjectImage(row, "Suspended/Icon");
    if (mark) mark->enabled = false;
    const auto show = [&](int count, const std::shared_ptr<platform::Sprite>& icon) {
        Util::SetGameObjectText(row, "Suspended/Text", std::to_string(count));
        if (!mark) return;
        mark->sprite = icon;
        mark->enabled = true;
    };
    // Both calls may run, and the later one overwrites the earlier: with Injured() 3 and
    // Suspended() 1 the row ends with "1" and the red card.
    if (player.Injured() > 0) show(player.Injured(), injuryIcon);
    // A suspension wins over an injury.
    if (player.Suspended() > 0) show(player.Suspended(), redCardIcon);

    if (GameObject* sold = Util::GetGameObject(row, "Icon")) {
        sold->SetActive(player.SoldToTeam() != nullptr);
        if (auto* image = sold->GetComponent<platform::Image>()) image->sprite = soldIcon;
    }
}

// Does nothing for a null player, one without a row, or one whose row object is gone.
void PlayerListView::UpdatePlayerObject(const std::shared_ptr<Player>& player) {
    if (!player) return;
    const auto it = playerObjList.find(player.get());
    if (it == playerObjList.end()) return;
    if (GameObject* row = it->second.Get()) FillRow(row, player);
}

void PlayerListView::UpdatePlayerList() {
    if (!myTeam || !myTeam->Players()) return;
    // Walks the squad as it is now: a player who has left it keeps his row as last filled, and a
    // newcomer gets none.
    const ListOfPlayers& squad = *myTeam->Players();
    for (int i = 0; i < squad.Count(); ++i) UpdatePlayerObject(squad.Player(i));
}

// ---- The purchase ----------------------------------------------------------------------------------------

void PlayerListView::PlayerSelected(const std::shared_ptr<Player>& player) {
    if (!player || viewMode != PlayerListViewMode::sale || !baseTeam) return;
    // Kept in a member because the confirmation callback carries no player.
    selectedPlayer = player;
    // The answer may come after the screen is gone; `this` is touched only while the object is
    // alive.
    const platform::ObjectRef self = gameObject()->Ref();
    baseTeam->TryBuyPlayerHuman(
        player, player->directSellPrice,
        [this, self] {
            if (self.Alive()) BuyPlayerConfirmed();
        },
        [this, self] {
            if (self.Alive()) BuyPlayerCancelled();
        });
}

void PlayerListView::BuyPlayerCancelled() { platform::Log::Info("Player buy cancelled"); }

void PlayerListView::BuyPlayerConfirmed() {
    const std::shared_ptr<Player> player = selectedPlayer;
    // The bought player's row is refreshed at once, by his address, without waiting for the
    // message to be answered.
    UpdatePlayerObject(player);
    ScreenController* controller = ScreenController::instance;
    // Without a controller there is no message, and so no recalculation of prices either.
    if (!controller || !player) return;
    const platform::ObjectRef self = gameObject()->Ref();
    controller->ShowInfoPopUp(LanguageController::Translate("PLAYERBUY_BOUGHT", player->GetName()), [this, self] {
        if (self.Alive()) RecalculatePlayerPrices();
    });
}

void PlayerListView::RecalculatePlayerPrices() {
    if (!myTeam) return;
    // Prices come first, since the refresh fills the rows from them.
    myTeam->UpdateDirectSellPrices();
    UpdatePlayerList();
}

// ---- Template --------------------------------------------------------------------------------------------

void PlayerListView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("teamName", teamName);
    f.Ref("teamShirt", teamShirt);
    f.Ref("playerGroupParent", playerGroupParent);
    f.RefObject("playerRowPrefab19", playerRowPrefab19);
    f.RefObject("playerSaleRowPrefab19", playerSaleRowPrefab19);
    const auto sprite = [&](const char* field, std::shared_ptr<platform::Sprite>& out) {
        std::string name;
        f.Get(field, name);
        // An omitted or empty name leaves the icon as it was.
        if (!name.empty()) out = Util::LoadSprite(name);
    };
    sprite("injuryIcon", injuryIcon);
    sprite("redCardIcon", redCardIcon);
    sprite("soldIcon", soldIcon);
    // This list has to name every field read above; a new field goes in both places.
    ReportUnknownFields(fields, ctx,
                        {"teamName", "teamShirt", "playerGroupParent", "playerRowPrefab19", "playerSaleRowPrefab19",
                         "injuryIcon", "redCardIcon", "soldIcon"});
}

} // namespace zorbalo
