// The sell screen: the players of a human coach's club that another club has bid for, sorted by position; a
// row's press asks whether to sell the player to his best bidder at the bid. Opened from the club screen's
// finance menu and, with mustSell, as the forced sale of a club in debt, whose back button stays disabled
// until one player has been sold. After each sale every remaining bidder is asked again and the rows are
// built anew.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class Button;
class GameObject;
class RectTransform;
class TemplateContext;
class Text;
} // namespace platform

class ListOfPlayers;
class Player;
class Team;

class PlayerSellView : public ZorView {
public:
    // A pass of this many frames, set at once whatever is pending.
    static constexpr int REARRANGE_FRAMES = 3;

    // ---- Set in the template ------------------------------------------------------------------------------
    platform::ComponentRef<platform::Text> moneyTotal;
    platform::ComponentRef<platform::Button> backButton;
    // The grid the rows go under, and the row copied for each player offered.
    platform::ComponentRef<platform::RectTransform> playerGroupParent;
    platform::ObjectRef playerRowPrefab19;

    // ---- State --------------------------------------------------------------------------------------------
    std::shared_ptr<Team> team;
    // The club's own squad list: the fill sorts it in place by position.
    std::shared_ptr<ListOfPlayers> players;
    Action onCloseView;
    bool mustSell = false;
    // The player of the open sale question.
    std::shared_ptr<Player> selectedPlayer;
    bool isOnSale = false;
    // The next fill asks every bidder again.
    bool recalculateOffers = false;
    bool listFilled = false;

    void Awake() override;
    void Initialize(std::shared_ptr<ListOfPlayers> players, std::shared_ptr<Team> team, bool mustSell,
                    Action onCloseView);

    using ZorView::ForceRearrangeElements;
    using ZorView::ResetView;
    // The base reset, the money, the back button; the open question is dropped.
    void ResetView() override;
    void ForceRearrangeElements() override;
    void Update() override;

    // Bound in the template: the grid's change of cell size, and the back button.
    void OnGridChanged();
    void BackPressed();
    // The back button may be pressed exactly when no sale is forced.
    void UpdateButtons();

    // A row's press: the sale question, unless one is open or the club may no longer sell him.
    void PlayerSelected(const std::shared_ptr<Player>& player);
    // Yes and No of the question.
    void SellSelectedPlayer();
    void PlayerSaleCancelled();

    // The rows of the players offered: the club may sell him, he is not sold and he has a bidder (asked again
    // first when recalculateOffers is on).
    void LoadPlayers();

    // Fields: "moneyTotal", "backButton", "playerGroupParent", "playerRowPrefab19", each {"$ref"}.
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    // Whether the club may sell him now to his bidder: the rules allow it and there is a bidder.
    bool MaySell(const Player& player) const;
};

} // namespace zorbalo
