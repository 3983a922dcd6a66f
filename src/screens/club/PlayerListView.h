// The squad list: one club's squad sorted by position, for information (mode normal) or, shown on behalf of
// another club whose coach plays on this device, as a purchase list (mode sale) whose rows of players on sale
// start a purchase for that club. Opened from the standings, the cup draw, the club screen's opponent button and
// the invitation dialog; the caller's close action runs when the list closes.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Sprite;
class TemplateContext;
class Text;
} // namespace platform

class Player;
class Team;

class PlayerListView : public ZorView {
public:
    enum class PlayerListViewMode : int32_t { normal = 0, sale = 1 };

    // Rows that fill the list's height.
    static constexpr int ROWS_IN_VIEW = 16;
    // What the texts of rows already built are set to at each reset.
    static constexpr int ROW_FONT_SIZE = 50;

    // ---- Set in the template ------------------------------------------------------------------------------
    platform::ComponentRef<platform::Text> teamName;
    platform::ComponentRef<platform::Image> teamShirt;
    // The grid the rows go under, with its cell sizing.
    platform::ComponentRef<platform::RectTransform> playerGroupParent;
    // The row of each mode.
    platform::ObjectRef playerRowPrefab19;
    platform::ObjectRef playerSaleRowPrefab19;
    std::shared_ptr<platform::Sprite> injuryIcon;
    std::shared_ptr<platform::Sprite> redCardIcon;
    std::shared_ptr<platform::Sprite> soldIcon;

    // ---- State --------------------------------------------------------------------------------------------
    // The club whose squad is shown, and the one on whose behalf it is (the buyer in mode sale; may be none).
    std::shared_ptr<Team> myTeam;
    std::shared_ptr<Team> baseTeam;
    PlayerListViewMode viewMode = PlayerListViewMode::normal;
    // The player of the purchase in progress.
    std::shared_ptr<Player> selectedPlayer;
    Action onClose;
    bool listFilled = false;
    // Every row by its player, so that single rows can be refreshed.
    std::map<const Player*, platform::ObjectRef> playerObjList;

    void Awake() override;
    void Initialize(std::shared_ptr<Team> team, std::shared_ptr<Team> baseTeam);
    void Initialize(std::shared_ptr<Team> team, std::shared_ptr<Team> baseTeam, Action onClose);

    // The mode the list opens in: sale only on behalf of another club whose coach plays on this device, and
    // only for a club whose coach does not: one person's squad is never a purchase list for another.
    static PlayerListViewMode ModeFor(const Team* team, const Team* baseTeam);

    using ZorView::ResetView;
    // The base reset, 16 rows in view, the rows' texts at ROW_FONT_SIZE, every layout visible.
    void ResetView() override;
    // Runs the close action (once), then closes.
    void Close() override;

    // Bound in the template: the grid's change of cell size, and the back button.
    void OnGridChanged();
    void BackPressed();

    // The rows, one per squad player in position order.
    void LoadPlayers();
    // A sale row's press: the purchase for baseTeam.
    void PlayerSelected(const std::shared_ptr<Player>& player);
    // The purchase's outcome.
    void BuyPlayerConfirmed();
    void BuyPlayerCancelled();
    // The OK of the purchase message: the shown club's asking prices again, and every row refreshed.
    void RecalculatePlayerPrices();
    void UpdatePlayerList();
    void UpdatePlayerObject(const std::shared_ptr<Player>& player);

    // Fields: "teamName", "teamShirt", "playerGroupParent", "playerRowPrefab19", "playerSaleRowPrefab19" (each
    // {"$ref"}), "injuryIcon", "redCardIcon", "soldIcon" (sprite resource names).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    void FillRow(platform::GameObject* row, const std::shared_ptr<Player>& player);
    void FillNormalRow(platform::GameObject* row, const Player& player) const;
    bool closeRun_ = false;
};

} // namespace zorbalo
