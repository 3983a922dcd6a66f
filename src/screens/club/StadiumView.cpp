// The stadium screen: the figures, the purchase of a block of seats and the way back to the club screen.
#include "screens/club/StadiumView.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "model/Bank.h"
#include "model/Stadium.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "ui/ScreenController.h"
#include "world/DataManager.h"

namespace zorbalo {

// Shows a club's seats, the price of the next block and the club's money, and sells blocks one at
// a time. UpdateView alone writes the figures and sets the buy button; the opening, a reset and
// each purchase go through it. A purchase runs from OnBuySeatsPressed through the confirming
// dialog to BuyNewBench. MayBuy decides both whether the button can be pressed and whether a press
// opens the dialog.
void StadiumView::Awake() {
    RegisterHandler("OnBuySeatsPressed", [this] { OnBuySeatsPressed(); });
    RegisterHandler("BackPressed", [this] { BackPressed(); });
}

void StadiumView::Initialize(std::shared_ptr<Team> forTeam, Action onClose) {
    // On a new screen team is still null here, so the redraw inside ResetView returns at once. The
    // figures first appear with the UpdateView at the end, which must stay after team is stored.
    ResetView();
    Update();
    gameObject()->SetActive(true);
    team = std::move(forTeam);
    onCloseView = std::move(onClose);
    UpdateView();
}

void StadiumView::ResetView() {
    ZorView::ResetView();
    // The figures' headings are translated: a new language redraws them.
    UpdateView();
}

bool StadiumView::MayBuy() const {
    // The stadium is tested before it is read, and money equal to the price is enough: 5,000 in
    // the bank buys a block at 5,000.
    return team && team->stadium && team->stadium->MayIncreaseNumberSeats() &&
           team->Money() >= team->stadium->GetNewBenchPrice();
}

void StadiumView::UpdateView() {
    if (!team || !team->stadium) return;
    const Stadium& stadium = *team->stadium;
    if (platform::Text* seats = seatNumberValue.Get()) seats->text = Util::AttendanceString(stadium.NumberSeats());
    const bool roomForMore = stadium.MayIncreaseNumberSeats();
    if (platform::Text* header = seatCostHeader.Get())
        header->text = roomForMore
                           ? LanguageController::Translate("STADIUM_SEATCOST", DataManager::STADIUM_SEATS_BLOCK_SIZE)
                           : LanguageController::Translate("STADIUM_FULL");
    if (platform::Text* cost = seatCostValue.Get()) {
        // In a full stadium the price is hidden, as the heading then says that there is no room.
        cost->gameObject()->SetActive(roomForMore);
        if (roomForMore) cost->text = Util::MoneyString(stadium.GetNewBenchPrice());
    }
    if (platform::Button* buy = buyButton.Get()) buy->interactable = MayBuy();
    if (platform::Text* cash = availableCashValue.Get()) cash->text = Util::MoneyString(team->Money());
}

void StadiumView::OnBuySeatsPressed() {
    if (!MayBuy()) return;
    ScreenController* controller = ScreenController::instance;
    if (!controller) return;
    // The dialog can outlast this screen, so its Yes tests the reference before it uses the
    // captured pointer.
    const platform::ObjectRef self = gameObject()->Ref();
    controller->ShowDialogPopUp("STADIUM_TITLE", "STADIUM_CONFIRMBUY", [this, self] {
        if (self.Alive()) BuyNewBench();
    }, Action{});
}

void StadiumView::BuyNewBench() {
    if (!team || !team->stadium) return;
    Stadium& stadium = *team->stadium;
    // Read before the seats grow: the block is paid at the price that was shown.
    const int64_t price = stadium.GetNewBenchPrice();
    // An expense is booked as a negative amount: a price of 5,000 goes in as -5,000.
    team->MoneyTransaction(-price, TransactionType::Stadium, false);
    stadium.IncreaseNumberSeats(DataManager::STADIUM_SEATS_BLOCK_SIZE);
    stadium.CheckValidNumberSeats();
    // Besides the new figures this sets the button again, which goes dead when the money left no
    // longer covers the next block.
    UpdateView();
}

void StadiumView::BackPressed() {
    if (onCloseView) {
        // The copy keeps the callable alive while it runs, even if the action replaces
        // onCloseView.
        const Action action = onCloseView;
        action();
    }
    Close();
}

void StadiumView::Update() {
    if (LanguageChanged()) ResetView();
    CheckCurrentLayoutGroup();
    ZorView::Update();
}

void StadiumView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("buyButton", buyButton);
    f.Ref("seatNumberValue", seatNumberValue);
    f.Ref("seatCostHeader", seatCostHeader);
    f.Ref("seatCostValue", seatCostValue);
    f.Ref("availableCashValue", availableCashValue);
    f.Ref("currentSeatNumberText", currentSeatNumberText);
    f.Ref("newSeatCostText", newSeatCostText);
    f.Ref("availableCashText", availableCashText);
    ReportUnknownFields(fields, ctx,
                        {"buyButton", "seatNumberValue", "seatCostHeader", "seatCostValue", "availableCashValue",
                         "currentSeatNumberText", "newSeatCostText", "availableCashText"});
}

} // namespace zorbalo
