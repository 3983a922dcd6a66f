// The stadium: its seats, the price of the next block of seats and the button that buys it, and the club's
// money. A purchase is asked for once more, paid at the price shown and the figures shown again; the screen
// stays open for further blocks until Back, which runs the caller's closing action. Opened by
// ScreenController::ShowStadiumView.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class Button;
class Text;
class TemplateContext;
} // namespace platform

class Team;

class StadiumView : public ZorView {
public:
    // ---- Set in the template ------------------------------------------------------------------------------
    platform::ComponentRef<platform::Button> buyButton;
    platform::ComponentRef<platform::Text> seatNumberValue;
    platform::ComponentRef<platform::Text> seatCostHeader;
    platform::ComponentRef<platform::Text> seatCostValue;
    platform::ComponentRef<platform::Text> availableCashValue;
    // Captions whose texts the template gives.
    platform::ComponentRef<platform::Text> currentSeatNumberText;
    platform::ComponentRef<platform::Text> newSeatCostText;
    platform::ComponentRef<platform::Text> availableCashText;

    // ---- State --------------------------------------------------------------------------------------------
    std::shared_ptr<Team> team;
    Action onCloseView;

    void Awake() override;

    void Initialize(std::shared_ptr<Team> team, Action onCloseView);

    // Bound in the template.
    void OnBuySeatsPressed();
    void BackPressed();
    // Yes of the purchase's question: books the block's price, adds the block, shows the figures.
    void BuyNewBench();
    void UpdateView();

    void ResetView() override;
    using ZorView::ResetView;
    void Update() override;

    // Fields: "buyButton", "seatNumberValue", "seatCostHeader", "seatCostValue", "availableCashValue",
    // "currentSeatNumberText", "newSeatCostText", "availableCashText" (each {"$ref"}).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    // Whether a block may be bought now: room for one, and the money for its price.
    bool MayBuy() const;
};

} // namespace zorbalo
