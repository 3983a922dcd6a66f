// The player card: its entries on the parameter grid, the presses it adds to the grid's previous, next and back
// buttons and to its row buttons, and the rewarded videos that heal an injury or lift a suspension.
#include "screens/club/PlayerDetailsView.h"

#include <utility>

#include "foundation/LanguageController.h"
#include "foundation/ListOfParameters.h"
#include "foundation/ScreenControllerInterface.h"
#include "foundation/Util.h"
#include "model/Player.h"
#include "model/Team.h"
#include "online/VideoAds.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Sprite.h"
#include "platform/ui/Button.h"
#include "ui/ScreenController.h"

namespace zorbalo {

namespace {

// The key under which the card adds its press to the grid's buttons: one press, one report.
constexpr std::string_view kListenerKey = "PlayerDetailsView";

// Bids from 10,000 on are shown in thousands.
constexpr int64_t kFullAmountUpTo = 9999;

// A null sprite gives a ParameterSprite with an empty name, so callers may pass whatever an icon
// getter returns.
ParameterSprite IconOf(const std::shared_ptr<platform::Sprite>& sprite) {
    return ParameterSprite{sprite ? sprite->name() : std::string()};
}

// "No", or "1 match" / "N matches".
std::string MatchesText(int matches) {
    // Zero and negative counts both read as "No". A count of 1 takes its own text and 3 takes the
    // plural one with 3 filled in.
    if (matches <= 0) return LanguageController::Translate("GEN_NO");
    return LanguageController::Translate(matches == 1 ? "GEN_1_MATCH" : "GEN_X_MATCHES", matches);
}

// Resolves the button object, makes it visible and adds the press beside whatever the button
// already does. A missing object is skipped; an object without a Button component is still shown.
void AddPress(const platform::ObjectRef& buttonObject, std::function<void()> press) {
    platform::GameObject* object = buttonObject.Get();
    if (!object) return;
    object->SetActive(true);
    if (auto* button = object->GetComponent<platform::Button>()) button->AddListener(std::string(kListenerKey), std::move(press));
}

} // namespace

// Must run before Initialize or ReInitialize fills the card, because FillParameters dereferences
// this list unchecked. A list that was set earlier is kept.
void PlayerDetailsView::Awake() {
    if (!playerParameters) playerParameters = std::make_shared<ListOfParameters>();
}

void PlayerDetailsView::Update() {}

// The handlers added in ShowVideo capture the bare card pointer. Dropping them by owner covers
// both the heal and the suspension video, so one that ends after the card is gone calls nothing.
void PlayerDetailsView::OnDestroy() {
    if (VideoAds* ads = VideoAds::instance) {
        ads->adSuccessfullySeen.RemoveOwner(this);
        ads->adNotSeen.RemoveOwner(this);
    }
}

// The search for grids can return the card itself, hence the comparison with this. The first other
// grid on the same object is taken, or null if there is none.
ParametersView* PlayerDetailsView::FindOwnGrid() const {
    for (ParametersView* grid : gameObject()->GetComponents<ParametersView>())
        if (grid != this) return grid;
    return nullptr;
}

// Binds the card to a player and a callback, fills the list, then hands it to the grid. Without a
// grid it stops after storing the state, and the object is not activated.
void PlayerDetailsView::Initialize(std::shared_ptr<Player> player, ReturnCallback onReturn) {
    platform::Log::Info("PlayerDetailsView Initialize");
    parametersView = FindOwnGrid();
    myPlayer = std::move(player);
    onReturnAction = std::move(onReturn);
    closeReported_ = false;
    ParametersView* grid = parametersView.Get();
    if (!grid) {
        platform::Log::Error("PlayerDetailsView: the screen has no parameter grid");
        return;
    }
    // The list has to be filled before the grid receives it in the next call.
    FillParameters();
    grid->Initialize(TITLE_KEY, playerParameters, nullptr, GridViewMode::Reduced, false);
    AddPress(grid->previousButton, [this] { OnPreviousPressed(); });
    AddPress(grid->nextButton, [this] { OnNextPressed(); });
    // The grid's own back action stays bound and closes the screen; the card only adds its report.
    if (platform::GameObject* back = grid->backButton.Get())
        if (auto* button = back->GetComponent<platform::Button>())
            button->AddListener(std::string(kListenerKey), [this] { OnClosePressed(); });
    gameObject()->SetActive(true);
}

// Swaps the player and keeps the callback, the button presses and the close state from Initialize.
// The presses read myPlayer when they fire, so they report the new player without being bound
// again.
void PlayerDetailsView::ReInitialize(std::shared_ptr<Player> player) {
    myPlayer = std::move(player);
    ParametersView* grid = parametersView.Get();
    if (!grid) return;
    FillParameters();
    // Before the grid's first drawing there are no rows to write into: that drawing shows the new entries.
    if (grid->listFilled) grid->ReInitialize(TITLE_KEY, playerParameters);
}

// Rebuilds the whole list in place; clearing first keeps a refill from doubling the rows. With no
// player the list stays empty.
void PlayerDetailsView::FillParameters() {
    ListOfParameters& list = *playerParameters;
    list.Clear();
    if (!myPlayer) return;
    const Player& p = *myPlayer;
    const Team* team = p.Team();
    // Read once per fill: a video that becomes available later changes the two condition rows only
    // at the next fill.
    const bool videoReady = VideoAds::AdAvailable();

    list.StartSection("GEN_PLAYER");
    list.RegisterReadOnlyParameter("GEN_NAME", p.Name());
    list.RegisterReadOnlyParameter("GEN_POSITION", Player::GetPositionDesc(p.position));
    list.RegisterReadOnlyParameter("GEN_SKILL", p.skill);
    list.RegisterReadOnlyParameter("GEN_NATIONALITY", p.Nationality());
    list.RegisterReadOnlyParameter("GEN_BEHAVIOUR", Player::GetBehaviourDesc(p.Behaviour()));

    list.StartSection("GEN_FINANCIAL_DATA");
    const int64_t bid = p.BestOfferValue();
    const std::string bidText = bid > kFullAmountUpTo ? Util::MoneyStringThousand(bid) : Util::MoneyString(bid);
    // A player without a team counts as not sellable, and the null check keeps CanSellPlayer from
    // being reached.
    const bool sellable = team && team->CanSellPlayer(p) == SellPlayer::OK;
    // The flag and the action are decided separately. With a bid of 12,000 from a team while
    // CanSellPlayer refuses, the text is in thousands and the flag is true, but the press shows
    // the locked legend instead of reporting a sale.
    list.RegisterButtonParameter(
        "ID:PLAYER_MARKET_VALUE",
        ButtonConfig(bidText, bid > 0 && p.BestOfferTeam() != nullptr,
                     team ? IconOf(p.GetSellIcon(*team)) : ParameterSprite{},
                     sellable ? std::function<void()>([this] { OnSellPressed(); })
                              : std::function<void()>([this] { OnLockedIconPressed(); })));
    // A LockedFor value of 1 still allows a salary change, 2 does not. A player already sold to a
    // team is locked whatever that value is.
    const bool salaryLocked = p.LockedFor() > 1 || p.SoldToTeam() != nullptr;
    // The flag is always true here; a lock only swaps the action for the legend.
    list.RegisterButtonParameter(
        "ID:GEN_SALARY",
        ButtonConfig(Util::MoneyString(p.Salary()), true,
                     team ? IconOf(p.GetChangeSalaryIcon(*team)) : IconOf(PlayerBase::IconChangeSalary()),
                     salaryLocked ? std::function<void()>([this] { OnLockedIconPressed(); })
                                  : std::function<void()>([this] { OnChangeSalaryPressed(); })));

    list.StartSection("PLAYER_CONDITION");
    // An injury of 3 matches with no video ready still shows its length, but the flag is false.
    list.RegisterButtonParameter("PLAYER_INJURED",
                                 ButtonConfig(MatchesText(p.Injured()), videoReady && p.Injured() > 0,
                                              IconOf(p.GetHealInjuryIcon()), [this] { OnHealInjuryPressed(); }));
    list.RegisterButtonParameter("PLAYER_SUSPENDED",
                                 ButtonConfig(MatchesText(p.Suspended()), videoReady && p.Suspended() > 0,
                                              IconOf(p.GetRemoveRedCardIcon()), [this] { OnRemoveRedCardPressed(); }));

    list.StartSection("GEN_SEASON");
    // The key GEN_GOALS is used again in the history section, so a key alone does not identify a
    // row.
    list.RegisterReadOnlyParameter("GEN_GOALS", p.playerSeason.TotalGoalsInSeason());

    list.StartSection("PLAYER_TITLE_HISTORY");
    list.RegisterReadOnlyParameter("GEN_MATCHES", p.history.matchesPlayed);
    list.RegisterReadOnlyParameter("GEN_GOALS", p.history.goalsScored);
    list.RegisterReadOnlyParameter("GEN_YELLOW_CARDS", p.history.yellowCards);
    list.RegisterReadOnlyParameter("GEN_RED_CARDS", p.history.redCards);
    list.RegisterReadOnlyParameter("GEN_INJURIES", p.history.injuries);
}

// ---- Reports -----------------------------------------------------------------------------------------------

void PlayerDetailsView::Report(ReturnAction action, std::shared_ptr<Player> player) {
    // Without a callback the report is dropped.
    if (!onReturnAction) return;
    // The callback may call Initialize again, which replaces onReturnAction; the local copy stays
    // alive until the call returns.
    const ReturnCallback callback = onReturnAction;
    callback(gameObject(), std::move(player), action);
}

void PlayerDetailsView::OnClosePressed() {
    if (closeReported_) return;
    // Set before the report, so a second press, even one arising inside the callback, reports
    // nothing. Only Initialize clears it.
    closeReported_ = true;
    Report(ReturnAction::Close, nullptr);
}

// The card knows no neighbouring players: it reports the current one and leaves the choice to the
// callback. After a close has been reported, the press is ignored.
void PlayerDetailsView::OnPreviousPressed() {
    if (closeReported_) return;
    Report(ReturnAction::Previous, myPlayer);
}

void PlayerDetailsView::OnNextPressed() {
    if (closeReported_) return;
    Report(ReturnAction::Next, myPlayer);
}

void PlayerDetailsView::OnSellPressed() { Report(ReturnAction::Sell, myPlayer); }

void PlayerDetailsView::OnChangeSalaryPressed() {
    // Without a caller nobody would refill the card, and a hidden card could not even be closed.
    if (!onReturnAction) return;
    // The salary dialog stands alone until the caller refills the card.
    SetViewTransparent(true);
    // Reported after hiding, so whatever the callback does to the card's visibility has the last
    // word.
    Report(ReturnAction::ChangeSalary, myPlayer);
}

void PlayerDetailsView::OnLockedIconPressed() { Player::ShowLockedLegend(); }

// ---- Rewarded videos ---------------------------------------------------------------------------------------

void PlayerDetailsView::AskForVideo(std::string_view titleKey, std::string_view textKey,
                                    void (PlayerDetailsView::*show)()) {
    ScreenControllerInterface* screens = ScreenControllerInterface::instance;
    if (!screens) return;
    // The dialog may be answered after the card is gone, so the action holds a reference that is
    // resolved on the answer, not a bare pointer.
    const platform::ComponentRef<PlayerDetailsView> self(this);
    screens->ShowDialogPopUp(titleKey, textKey, [self, show] {
        if (PlayerDetailsView* card = self.Get()) (card->*show)();
    }, {});
}

// Subscribes one handler for each outcome, then starts the video. The names are the keys for
// removal and must match the strings in the two Remove methods below.
void PlayerDetailsView::ShowVideo(std::string_view seenName, void (PlayerDetailsView::*seen)(),
                                  std::string_view notSeenName, void (PlayerDetailsView::*notSeen)()) {
    VideoAds* ads = VideoAds::instance;
    // Without the video service there is no video and nothing to grant.
    if (!ads) return;
    ads->adSuccessfullySeen.Add(this, std::string(seenName), [this, seen] { (this->*seen)(); });
    ads->adNotSeen.Add(this, std::string(notSeenName), [this, notSeen] { (this->*notSeen)(); });
    // Comes last, so both handlers are in place whenever the outcome arrives.
    ads->ShowAd();
}

// The press only asks. Agreeing runs ShowHealAd, and only a video seen to the end reaches
// HealAdSuccessfullySeen.
void PlayerDetailsView::OnHealInjuryPressed() {
    AskForVideo("VIDEO_HEAL_INJURY_TITLE", "VIDEO_HEAL_INJURY_DESC", &PlayerDetailsView::ShowHealAd);
}

void PlayerDetailsView::OnRemoveRedCardPressed() {
    AskForVideo("VIDEO_REMOVE_SUSPENSION_TITLE", "VIDEO_REMOVE_SUSPENSION_DESC", &PlayerDetailsView::ShowRedCardAd);
}

// The handler for an unseen video is the removal itself, so that outcome grants nothing.
void PlayerDetailsView::ShowHealAd() {
    ShowVideo("HealAdSuccessfullySeen", &PlayerDetailsView::HealAdSuccessfullySeen, "RemoveVideoAdsCallbacks",
              &PlayerDetailsView::RemoveVideoAdsCallbacks);
}

void PlayerDetailsView::ShowRedCardAd() {
    ShowVideo("RedCardAdSuccessfullySeen", &PlayerDetailsView::RedCardAdSuccessfullySeen,
              "RemoveRedCardVideoAdsCallbacks", &PlayerDetailsView::RemoveRedCardVideoAdsCallbacks);
}

void PlayerDetailsView::HealAdSuccessfullySeen() {
    // Unsubscribes first: a handler left behind would report another healing when a later video,
    // such as the one for a suspension, is seen.
    RemoveVideoAdsCallbacks();
    // The card does not change the player itself; the healing is left to the callback.
    Report(ReturnAction::Heal, myPlayer);
    if (ScreenController* screens = ScreenController::instance)
        screens->ShowDialogPopUp("VIDEO_HEAL_INJURY_TITLE", "VIDEO_HEAL_INJURY_COMPLETE", ScreenController::Action{});
}

void PlayerDetailsView::RedCardAdSuccessfullySeen() {
    // Removes only the suspension pair, for the same reason as in the heal case; the heal handlers
    // have names of their own.
    RemoveRedCardVideoAdsCallbacks();
    Report(ReturnAction::RemoveSuspension, myPlayer);
    if (ScreenController* screens = ScreenController::instance)
        screens->ShowDialogPopUp("VIDEO_REMOVE_SUSPENSION_TITLE", "VIDEO_REMOVE_SUSPENSION_COMPLETE",
                                 ScreenController::Action{});
}

// Runs on both outcomes, from HealAdSuccessfullySeen or directly as the unseen handler, so neither
// subscription outlives its video.
void PlayerDetailsView::RemoveVideoAdsCallbacks() {
    if (VideoAds* ads = VideoAds::instance) {
        ads->adSuccessfullySeen.Remove(this, "HealAdSuccessfullySeen");
        ads->adNotSeen.Remove(this, "RemoveVideoAdsCallbacks");
    }
}

void PlayerDetailsView::RemoveRedCardVideoAdsCallbacks() {
    if (VideoAds* ads = VideoAds::instance) {
        ads->adSuccessfullySeen.Remove(this, "RedCardAdSuccessfullySeen");
        ads->adNotSeen.Remove(this, "RemoveRedCardVideoAdsCallbacks");
    }
}

} // namespace zorbalo
