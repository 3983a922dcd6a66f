// The player card: one player of the coach's club as a read-only form on the parameter grid, with buttons for
// the previous and next player, the sale to his best bidder, a salary change, and the healing of an injury or
// the lifting of a suspension after a rewarded video. The card decides nothing: every action goes back to the
// caller through the callback given at opening, and the caller refills the card with ReInitialize.
//
// ScreenController::ShowPlayerDetailsView copies the parameter grid's template and adds this component to the
// copy: the template's own grid component (parametersView) draws the card, this one fills its entries and
// answers its buttons.
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/ObjectRef.h"
#include "ui/ParametersView.h"

namespace zorbalo {

class ListOfParameters;
class Player;
enum class PlayerDetailsReturnAction : int32_t;

class PlayerDetailsView : public ParametersView {
public:
    using ReturnAction = PlayerDetailsReturnAction;
    // The card's object, the player (none for Close) and the action.
    using ReturnCallback = std::function<void(platform::GameObject*, std::shared_ptr<Player>, ReturnAction)>;

    std::shared_ptr<Player> myPlayer;
    // The template's grid component on the same object (never this card itself).
    platform::ComponentRef<ParametersView> parametersView;
    // Cleared and refilled in place on every fill, so the grid, which keeps this list object, redraws it.
    std::shared_ptr<ListOfParameters> playerParameters;
    ReturnCallback onReturnAction;

    void Initialize(std::shared_ptr<Player> player, ReturnCallback onReturnAction);
    // Shows that player (another, or the same one changed) in the same card.
    void ReInitialize(std::shared_ptr<Player> player);

    void OnClosePressed();
    void OnPreviousPressed() override;
    void OnNextPressed() override;
    void OnSellPressed();
    void OnChangeSalaryPressed();
    void OnLockedIconPressed();
    void OnHealInjuryPressed();
    void OnRemoveRedCardPressed();
    void ShowHealAd();
    void ShowRedCardAd();
    void HealAdSuccessfullySeen();
    void RedCardAdSuccessfullySeen();
    void RemoveVideoAdsCallbacks();
    void RemoveRedCardVideoAdsCallbacks();

    // The title of the card's grid.
    static constexpr std::string_view TITLE_KEY = "PLAYER_DETAILS_TITLE";

    // The grid component of the template answers the template's handler names and lays the screen out, so the
    // card registers no handlers and runs no layout of its own.
    void Awake() override;
    void Update() override;
    // Removes the card's video handlers, so that the video service never calls into a card that is gone.
    void OnDestroy() override;

private:
    // The entries of myPlayer, into playerParameters (emptied first).
    void FillParameters();
    // Calls the callback, when there is one.
    void Report(ReturnAction action, std::shared_ptr<Player> player);
    // The yes/no question of a video; Yes runs `show` on the card if it is still there.
    void AskForVideo(std::string_view titleKey, std::string_view textKey, void (PlayerDetailsView::*show)());
    // Subscribes the two handlers, then shows the video.
    void ShowVideo(std::string_view seenName, void (PlayerDetailsView::*seen)(), std::string_view notSeenName,
                   void (PlayerDetailsView::*notSeen)());
    // The card's grid, which is not the card itself.
    ParametersView* FindOwnGrid() const;
    // The grid closed the screen: previous and next report nothing more, and Close is reported once.
    bool closeReported_ = false;
};

} // namespace zorbalo
