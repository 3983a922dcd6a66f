// The club screen's salary and sale dialogs: a player's raise demand at the start of the turn, the salary
// dialog with its two-column picker (thousands and hundreds), the sale to the best bidder, the squad row
// selection with its auto-scroll, and what the player card's buttons ask of the screen.
#include "screens/club/TeamMainView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/CompositeFormat.h"
#include "foundation/LanguageController.h"
#include "foundation/ScreenControllerInterface.h"
#include "foundation/Util.h"
#include "model/Coach.h"
#include "model/ListOfPlayers.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "screens/club/PlayerDetailsView.h"
#include "ui/PickerScrollList.h"
#include "ui/ScreenController.h"
#include "world/DataManager.h"

namespace zorbalo {

using platform::GameObject;

namespace {

// Path below salaryPanelContent. If an object on it is renamed in the layout, the lookups give
// null and the picker quietly stays empty.
constexpr std::string_view PICKER_PATH = "SalaryPanelMain/SalaryArea/SalaryPicker";
// The index is the column number used throughout the dialog code: 0 holds the thousands, 1 the
// hundreds.
constexpr std::string_view PICKER_COLUMNS[2] = {"ColumnList/FirstColumn", "ColumnList/SecondColumn"};
// The row every picker item is copied from, hidden below the picker.
constexpr std::string_view PICKER_ITEM_TEMPLATE = "ItemTemplate";
// Rows 0 to 200, so this column reaches 200 thousand. ShowSalaryInPicker does not move the picker
// to a salary whose row is missing, so the count has to cover MAX_SALARY.
constexpr int THOUSANDS_ITEMS = 201;
// Rows 0 to 9, standing for 000 to 900. The picker therefore works in steps of 100.
constexpr int HUNDREDS_ITEMS = 10;
// The picker's texts use the built-in sans font, at most this large.
constexpr std::string_view PICKER_FONT = "Arial.ttf";
constexpr int PICKER_FONT_MAX_SIZE = 55;

// The game's own font for a font name of the built-in set; other names are resources already.
std::string ResolveBuiltInFont(std::string_view name) {
    if (name == "Arial.ttf") return std::string(platform::Text::DEFAULT_FONT);
    return std::string(name);
}

// A pattern that fails to format is logged and returned as it is, so the pop-up still appears,
// with its placeholders visible.
template <class... A> std::string FormatMessage(std::string_view pattern, A&&... args) {
    FormatResult result = CompositeFormat::FormatWith(pattern, std::forward<A>(args)...);
    if (result.ok) return std::move(result.text);
    platform::Log::Warning(fmt::format("TeamMainView: message \"{}\" could not be formatted: {}", pattern,
                                       result.error));
    return std::string(pattern);
}

using Action = std::function<void()>;

// The result can be null, so callers test it before they show a pop-up.
ScreenController* Controller() { return ScreenController::instance; }

// Every text element of the object and below it, inactive ones too.
void CollectTexts(GameObject* object, std::vector<platform::Text*>& texts) {
    // Takes the object's own texts first, then goes down child by child. The object itself must
    // not be null.
    for (platform::Text* text : object->GetComponents<platform::Text>()) texts.push_back(text);
    for (int i = 0; i < object->ChildCount(); ++i) CollectTexts(object->Child(i), texts);
}

// A missing parent, child or text component is skipped without a log entry.
void SetChildText(GameObject* parent, std::string_view path, const std::string& text) {
    if (!parent) return;
    if (GameObject* child = parent->FindPath(path))
        if (auto* t = child->GetComponent<platform::Text>()) t->text = text;
}

// Cards are refreshed after dialogs, when the card may be gone already. A null or destroyed card
// is therefore accepted and ignored.
void ReInitializeCard(GameObject* card, const std::shared_ptr<Player>& player) {
    if (!card || card->IsDestroyed()) return;
    if (auto* view = card->GetComponent<PlayerDetailsView>()) view->ReInitialize(player);
}

// The name of the picker's current item in a column ("" when it has none).
std::string CurrentItemName(const PickerScrollList* column) {
    if (!column || !column->content) return {};
    const GameObject* items = column->content->gameObject();
    int index = 0;
    for (int i = 0; i < items->ChildCount(); ++i) {
        const GameObject* item = items->Child(i);
        // Only children that take part in the column are counted, so that the index matches
        // CurrentItem(). With children A (inactive), B and C, and a current item of 1, the result
        // is C and not B.
        if (!item->activeSelf() || item->IsDestroyed() || !item->GetComponent<platform::RectTransform>()) continue;
        if (index++ == column->CurrentItem()) return item->name;
    }
    // Reached when the column has no counted items or CurrentItem() lies outside them.
    return {};
}

} // namespace

// ---- The raise demand at the start of a turn ------------------------------------------------------------

int64_t TeamMainView::SalaryDemandFor(int64_t fairSalary) {
    // The demand is the fair salary plus 20 percent, rounded to whole hundreds so that the picker
    // could show it. A fair salary of 12340 gives 14808, then 148 hundreds, and so 14800.
    const double hundreds = std::nearbyint(static_cast<double>(fairSalary) * 1.2 / 100.0);
    const int64_t demand = static_cast<int64_t>(hundreds) * 100;
    // The limits are applied after the rounding, so the result stays within them even when
    // rounding pushed it over.
    return std::min(std::max(demand, MIN_SALARY), MAX_SALARY);
}

// The money has to pay the salaries at least six times: 60000 against 10000 passes, 59999 does
// not. With positive money and no salaries the quotient is infinite and passes.
bool TeamMainView::MoneyCoversSalaries(float money, float salaries) {
    // Written so that a quotient that is not a number counts as below the gate.
    return money / salaries >= 6.0f;
}

// Finds the first player in list order who is paid too little and shows his demand. At most one
// demand comes up per call, and none when the team's money is already below the gate.
void TeamMainView::CheckPlayerSalaries() {
    if (!myTeam || !myTeam->Players()) return;
    const float money = static_cast<float>(myTeam->Money());
    const float salaries = static_cast<float>(myTeam->GetTotalSalaries());
    if (!MoneyCoversSalaries(money, salaries)) return;

    std::shared_ptr<Player> player;
    int64_t fair = 0;
    for (const ZorList::Item& item : *myTeam->Players()) {
        auto candidate = std::static_pointer_cast<Player>(item);
        if (!candidate || !candidate->CanChangeSalary(true)) continue;
        const int64_t salary = candidate->Salary();
        const int64_t candidateFair = Player::GetFairSalary(candidate->skill, candidate->MaxSalaryIncrease());
        // The total as it would be with this player on his fair salary. With salaries of 10000, a
        // salary of 1000 and a fair one of 1500 it is 10500, and a player whose raise breaks the
        // gate is passed over.
        const float after = salaries - static_cast<float>(salary) + static_cast<float>(candidateFair);
        if (!MoneyCoversSalaries(money, after)) continue;
        // A player complains when his fair salary is more than 20 percent above his pay. At 10000
        // a fair salary of 12000 is still accepted and 12001 is not; a salary of zero or less
        // qualifies at once.
        if (salary <= 0 || static_cast<int64_t>(static_cast<double>(salary) * 1.2) < candidateFair) {
            player = std::move(candidate);
            fair = candidateFair;
            break;
        }
    }
    ScreenController* controller = Controller();
    if (!player || !controller) return;

    // Kept in the member because the accept action reads it only when the button is pressed. It
    // has to keep this value until the dialog is answered.
    playerSalaryDemand = SalaryDemandFor(fair);
    const std::string description =
        LanguageController::Translate("FINANCE_SALARYPLAYERDESC", player->Name(), player->PositionDesc(),
                                      player->skill, player->BehaviourDesc());
    const std::string coachName = myTeam->Coach() ? myTeam->Coach()->Name() : std::string();
    const std::string current = Util::MoneyString(player->Salary());
    const std::string demanded = Util::MoneyString(playerSalaryDemand);

    // Shared by both pop-ups below. The captured shared pointer keeps the player alive until the
    // answer comes.
    const auto accept = WhileAlive([this, player] {
        player->SetSalary(playerSalaryDemand);
        ResetView();
    });
    // Without a possible sale there is nothing to threaten with, so the pop-up offers no refusal
    // and its one action grants the raise.
    if (myTeam->CanSellPlayer(*player) != SellPlayer::OK) {
        controller->ShowInfoPopUp("TEAM_SALARYRAISE",
                                  FormatMessage(salaryForcedRaiseMsg, coachName, description, current, demanded),
                                  accept);
        return;
    }
    // Refusing means selling. Without a bidder the player stays on his old salary, and only a
    // message follows.
    const auto refuse = WhileAlive([this, player] {
        ScreenController* c = Controller();
        if (!player->BestOfferTeam()) {
            if (c) c->ShowInfoPopUp(FormatMessage(salaryRaiseFailedToSell, player->Name()), Action{});
            return;
        }
        // Read before the sale, so that the message does not depend on what the sale does to the
        // player's offer.
        const int64_t price = player->BestOfferValue();
        if (Team* buyer = SellToBestBidder(player))
            if (c)
                c->ShowInfoPopUp(FormatMessage(salaryRaisePlayerSold, player->Name(), buyer->Name(),
                                               Util::MoneyString(price)),
                                 Action{});
        // Runs whether or not the sale went through, so the offers and the view are rebuilt from
        // the squad as it now stands.
        myTeam->ComputePlayerOffers();
        ResetView();
    });
    controller->ShowDialogPopUp("TEAM_SALARYRAISE",
                                FormatMessage(salaryRaiseMsg, coachName, description, current, demanded), accept,
                                refuse);
}

// The one way from this screen to a sale: the refused raise, the card and the refused proposal all
// come through here. Needs myTeam to be set. Null means that nobody bought the player, and callers
// then leave out the sold message.
Team* TeamMainView::SellToBestBidder(const std::shared_ptr<Player>& player) {
    Team* buyer = myTeam->SellToBestBidder(player);
    if (!buyer)
        platform::Log::Warning(fmt::format(
            "Player {} has no bidder left and can not be sold. Ignoring request. TeamMainView.SellPlayer()",
            player ? player->Name() : std::string()));
    return buyer;
}

// ---- Squad row selection and the player card --------------------------------------------------------------

float TeamMainView::ScrollPositionToShowRow(float current, float h, int n, int i, float v) {
    // Position 1 shows the top of the list and 0 its end. The result is the smallest move from the
    // current position that brings row i fully into view; h is the row height with spacing, n the
    // row count and v the visible height.
    const float all = h * static_cast<float>(n);
    // Everything fits, so the list stays at the top. This also keeps the division below from a
    // zero or negative divisor.
    if (all <= v) return 1.0f;
    // The part of the scroll range that one row takes up. With h 100, n 10 and v 400, 600 can be
    // scrolled and u is 1/6.
    const float u = h / (all - v);
    float position = current;
    // The bounds cross when the view is lower than one row; the upper one then wins, as it is tested last.
    const float lower = 1.0f - u * static_cast<float>(i);
    // Below lower the row is cut off at the top of the view, above upper at its bottom. In the
    // example row 5 has the bounds 0.167 and 0.667, so from position 1 the list moves to 0.667 and
    // the row becomes the last one visible.
    const float upper = u * static_cast<float>(n - 1 - i);
    if (position < lower) position = lower;
    if (position > upper) position = upper;
    // The position must stay in the range 0 to 1, also when the current value handed in lies
    // outside it.
    if (position < 0.0f) position = 0.0f;
    if (position > 1.0f) position = 1.0f;
    return position;
}

// With autoScroll the list moves to the row and no card opens, as needed when an open card steps
// to another player. Without it the list stays put and the player's card opens.
void TeamMainView::PlayerSelected(const std::shared_ptr<Player>& player, bool autoScroll) {
    // A player without a row object is skipped, so a selection can be set even if the list does
    // not show him.
    const auto markRow = [this](const std::shared_ptr<Player>& p, bool selected) {
        const auto row = playerObjList.find(p);
        if (row == playerObjList.end() || !row->second) return;
        if (GameObject* frame = row->second->Find("Frame")) frame->SetActive(selected);
        if (GameObject* mark = row->second->Find("Selected"))
            if (auto* image = mark->GetComponent<platform::Image>())
                image->color = selected ? selectedColor : unselectedColor;
    };
    // The old row is unmarked before the new one is marked. In the other order, selecting the same
    // player again would leave his row unmarked.
    if (selectedPlayer) {
        markRow(selectedPlayer, false);
        selectedPlayer = nullptr;
    }
    // Must be set before OnPlayerDetailsPressed, which opens the card of selectedPlayer. Null
    // clears the selection.
    selectedPlayer = player;
    if (player) markRow(player, true);

    if (!autoScroll) {
        OnPlayerDetailsPressed();
        return;
    }
    platform::ScrollRect* scroll = playersScroll.Get();
    platform::RectTransform* group = playerGroup.Get();
    if (!scroll || !group || !myTeam || !myTeam->Players() || !player) return;
    const int index = myTeam->Players()->IndexOf(player);
    // A player who is not in the squad has no row to scroll to; he stays selected.
    if (index < 0) return;
    const auto* grid = group->gameObject()->GetComponent<platform::GridLayoutGroup>();
    if (!grid) return;
    // The distance from one row to the next. The player's index serves as the row number, which
    // holds for a grid with one player per row.
    const float h = grid->cellSize.y + grid->spacing.y;
    const float v = platform::RectTransform::RectOf(scroll->gameObject()).height;
    scroll->SetVerticalNormalizedPosition(ScrollPositionToShowRow(scroll->verticalNormalizedPosition(), h,
                                                                  myTeam->Players()->Count(), index, v));
}

void TeamMainView::OnPlayerDetailsPressed() {
    HideMenu();
    if (!selectedPlayer) {
        if (ScreenController* controller = Controller()) controller->ShowInfoPopUp(noPlayerSelectedMsg, Action{});
        return;
    }
    // The card calls back later, possibly after this screen is destroyed. WhileAlive only wraps
    // actions without arguments, so the same check is made here by hand.
    const platform::ObjectRef self = gameObject()->Ref();
    selectedPlayer->ShowDetails(
        [this, self](GameObject* card, std::shared_ptr<Player> player, PlayerDetailsReturnAction action) {
            if (self.Alive()) OnPlayerDetailsReturnAction(card, std::move(player), action);
        });
}

// The card reports each button through this method. The card is handed over so that it can be
// refilled in place after the change.
void TeamMainView::OnPlayerDetailsReturnAction(GameObject* card, std::shared_ptr<Player> player,
                                               PlayerDetailsReturnAction action) {
    switch (action) {
    case PlayerDetailsReturnAction::Close: ResetView(); return;
    case PlayerDetailsReturnAction::Previous:
    case PlayerDetailsReturnAction::Next: {
        if (!myTeam || !myTeam->Players()) return;
        const ZorList::Item other = action == PlayerDetailsReturnAction::Next
                                        ? myTeam->Players()->Next(player, true)
                                        : myTeam->Players()->Previous(player, true);
        // No neighbour in that direction: selection and card stay as they are.
        if (!other) return;
        const auto otherPlayer = std::static_pointer_cast<Player>(other);
        // The row is selected with auto-scroll, so no second card opens; the open one is then
        // refilled with the new player.
        PlayerSelected(otherPlayer, true);
        ReInitializeCard(card, otherPlayer);
        return;
    }
    case PlayerDetailsReturnAction::Buy: return;
    case PlayerDetailsReturnAction::Sell:
        if (!player) return;
        // This only asks for confirmation. SellOnePlayerConfirmed makes the sale and refreshes the
        // row again afterwards.
        SellOnePlayer(card, player);
        UpdatePlayerObject(player);
        return;
    case PlayerDetailsReturnAction::ChangeSalary:
        // Must be stored before ChangeSalaryPressed, which may finish at once through
        // ChangeSalaryComplete, where the card is read. The dialog itself works on selectedPlayer,
        // not on the player passed in.
        tempSalaryPlayerDetailsView = card;
        ChangeSalaryPressed();
        if (player) UpdatePlayerObject(player);
        return;
    case PlayerDetailsReturnAction::Heal:
    case PlayerDetailsReturnAction::RemoveSuspension:
        if (!player) return;
        if (action == PlayerDetailsReturnAction::Heal)
            player->SetInjured(0);
        else
            player->SetSuspended(0);
        UpdatePlayerObject(player);
        ReInitializeCard(card, player);
        return;
    }
}

// ---- The sale from the card -------------------------------------------------------------------------------

void TeamMainView::SellOnePlayer(GameObject* card, const std::shared_ptr<Player>& player) {
    // Remembered for SellOnePlayerConfirmed, which refreshes the card after the sale. The cancel
    // action does nothing, so the reference then stays until the next sale request replaces it.
    tempSellPlayerDetailsView = card;
    ScreenController* controller = Controller();
    if (!controller || !player) return;
    controller->ShowDialogPopUp(
        "PLAYERSELL_TITLE",
        LanguageController::Translate("PLAYERSELL_CONFIRMSELL", player->Name(),
                                      Util::MoneyString(player->BestOfferValue())),
        WhileAlive([this, player] { SellOnePlayerConfirmed(player); }), Action{});
}

void TeamMainView::SellOnePlayerConfirmed(const std::shared_ptr<Player>& player) {
    // The reference is taken over and the member emptied first, so that an early return leaves no
    // old card behind.
    const platform::ObjectRef card = tempSellPlayerDetailsView;
    tempSellPlayerDetailsView = platform::ObjectRef();
    if (!player || !myTeam) return;
    // Tested again on confirmation, since the squad may have changed since the question was asked.
    // A second confirmation for a player who can no longer be sold ends here.
    if (myTeam->CanSellPlayer(*player) != SellPlayer::OK) {
        platform::Log::Warning(fmt::format(
            "Player {} can not be sold. Possible duplicate player click. Ignoring request. TeamMainView.SellPlayer()",
            player->Name()));
        return;
    }
    Team* buyer = SellToBestBidder(player);
    if (!buyer) return;
    UpdatePlayerObject(player);
    UpdateFinancesPanel();
    if (ScreenController* controller = Controller())
        controller->ShowInfoPopUp(LanguageController::Translate("PLAYERSELL_SOLD", player->Name(), buyer->Name()),
                                  Action{});
    // The sale changed the squad, so the best offers of its players are looked at anew. The card
    // is refilled after this and shows the result.
    for (const ZorList::Item& item : *myTeam->Players())
        if (item) std::static_pointer_cast<Player>(item)->CheckBestOffer(*myTeam);
    ReInitializeCard(card.Get(), player);
}

// ---- The salary dialog ------------------------------------------------------------------------------------

PickerScrollList* TeamMainView::SalaryPickerColumn(int column) const {
    // The column must be 0 or 1, as it indexes the path table without a check. Any missing object
    // on the way gives null, which the callers handle.
    GameObject* content = salaryPanelContent.Get();
    GameObject* picker = content ? content->FindPath(PICKER_PATH) : nullptr;
    GameObject* list = picker ? picker->FindPath(PICKER_COLUMNS[column]) : nullptr;
    return list ? list->GetComponent<PickerScrollList>() : nullptr;
}

// Meant to run once per screen: it appends clones without removing earlier ones, so a second run
// would double the rows. ChangeSalaryPressed guards this with salaryPickerInitialized.
void TeamMainView::FillSalaryPicker() {
    GameObject* content = salaryPanelContent.Get();
    GameObject* picker = content ? content->FindPath(PICKER_PATH) : nullptr;
    GameObject* itemTemplate = picker ? picker->FindPath(PICKER_ITEM_TEMPLATE) : nullptr;
    if (!itemTemplate) {
        platform::Log::Error("TeamMainView: the salary picker has no item template");
        return;
    }
    const auto fillColumn = [&](int column, int count, const auto& textOf) {
        PickerScrollList* list = SalaryPickerColumn(column);
        if (!list || !list->content) return;
        GameObject* items = list->content->gameObject();
        const float width = platform::RectTransform::RectOf(list->gameObject()).width;
        for (int i = 0; i < count; ++i) {
            GameObject* item = platform::Template::Clone(itemTemplate, items);
            if (!item) return;
            // The name is data, not just a label: PickedSalary puts the salary together from the
            // names of the two current items.
            item->name = textOf(i);
            // The template is hidden, so its copy has to be switched on. Inactive items are also
            // not counted by CurrentItemName.
            item->SetActive(true);
            if (auto* text = item->GetComponentInChildren<platform::Text>(true)) text->text = item->name;
            if (auto* rect = item->GetComponent<platform::RectTransform>()) rect->sizeDelta.x = width;
        }
    };
    // Names run from "00" over "09" and "10" to "200", so every row has at least two digits.
    fillColumn(0, THOUSANDS_ITEMS, [](int i) { return i < 10 ? "0" + std::to_string(i) : std::to_string(i); });
    // Adding 1000 and dropping the first digit keeps leading zeros: row 0 gives 1000 and "000",
    // row 3 gives 1300 and "300". Three digits are needed because the name is appended to the
    // thousands.
    fillColumn(1, HUNDREDS_ITEMS, [](int i) { return std::to_string(i * 100 + 1000).substr(1); });
    const std::string font = ResolveBuiltInFont(PICKER_FONT);
    std::vector<platform::Text*> texts;
    // Has to come after the columns are filled, so that the texts of the cloned rows get the font
    // and size as well.
    CollectTexts(picker, texts);
    for (platform::Text* text : texts) {
        text->font = font;
        text->bestFit = true;
        text->bestFitMaxSize = PICKER_FONT_MAX_SIZE;
    }
    ReloadElementsConfig(picker);
}

// The digits of both columns are joined as text: "25" and "300" give 25300, "00" and "500" give
// 500.
int64_t TeamMainView::PickedSalary() const {
    const std::string digits = CurrentItemName(SalaryPickerColumn(0)) + CurrentItemName(SalaryPickerColumn(1));
    // Twelve digits fit easily into 64 bits, so the conversion cannot overflow. No digits at all,
    // or a name with other characters, gives -1 for "no salary readable".
    if (digits.empty() || digits.size() > 12 || digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoll(digits);
}

// The salary is split into the two row numbers. 25300 gives row 25 and, from its last three digits
// "300", row 3. Anything below a hundred is dropped, so 25370 is shown as 25300.
void TeamMainView::ShowSalaryInPicker(int64_t salary) {
    const int64_t s = std::min(std::max(salary, MIN_SALARY), MAX_SALARY);
    const std::string text = std::to_string(s);
    const int indexes[2] = {static_cast<int>(std::max<int64_t>(0, s / 1000)),
                            std::stoi(text.substr(text.size() > 3 ? text.size() - 3 : 0)) / 100};
    PickerScrollList* columns[2] = {SalaryPickerColumn(0), SalaryPickerColumn(1)};
    for (int c = 0; c < 2; ++c)
        if (columns[c]) columns[c]->SetStartingItem(indexes[c]);
    // The columns move only together. If either lacks the wanted row, neither is moved, since the
    // pair would show a wrong salary.
    if (!columns[0] || !columns[1] || indexes[0] >= columns[0]->ItemCount() || indexes[1] >= columns[1]->ItemCount())
        return;
    for (PickerScrollList* column : columns) column->StartAtStartingItem();
}

// Stepping the whole amount makes the columns carry: 25900 plus 100 shows 26000.
// ShowSalaryInPicker stops at the limits, and an unreadable picker starts again from MIN_SALARY.
void TeamMainView::StepSalaryPicker(int64_t step) {
    const int64_t picked = PickedSalary();
    ShowSalaryInPicker(picked < 0 ? MIN_SALARY : picked + step);
}

void TeamMainView::SalaryPickerIncrease1000() { StepSalaryPicker(1000); }
void TeamMainView::SalaryPickerDecrease1000() { StepSalaryPicker(-1000); }
void TeamMainView::SalaryPickerIncrease100() { StepSalaryPicker(100); }
void TeamMainView::SalaryPickerDecrease100() { StepSalaryPicker(-100); }

void TeamMainView::ChangeSalaryPressed() {
    HideMenu();
    ScreenController* controller = Controller();
    // Without a selected player the message asks for one; with one whose salary may not change it
    // says so. The dialog stays closed in both cases.
    if (!selectedPlayer || !selectedPlayer->CanChangeSalary(false)) {
        if (controller)
            controller->ShowInfoPopUp(selectedPlayer ? cantChangeSalaryMsg : noPlayerSelectedMsg, Action{});
        // A card that hid itself for the dialog comes back.
        if (selectedPlayer) ChangeSalaryComplete(selectedPlayer);
        return;
    }
    // The button actions hold this copy, so they keep to the player the dialog was opened for even
    // if the selection changes.
    const std::shared_ptr<Player> player = selectedPlayer;
    GameObject* content = salaryPanelContent.Get();
    SetChildText(content, "SalaryPanelMain/PlayerNameText", player->Name());
    SetChildText(content, "SalaryPanelMain/CurrentSalaryText",
                 LanguageController::Translate("TEAM_CURRENTSALARY", Util::MoneyString(player->Salary())));
    // The rows do not depend on the player, so they are built at the first opening and reused
    // later.
    if (!salaryPickerInitialized) {
        FillSalaryPicker();
        salaryPickerInitialized = true;
    }
    // Only the picker's value is kept within the allowed salaries; the player's own salary is not touched.
    ShowSalaryInPicker(player->Salary());
    // Assigning replaces the handler of the previous opening; otherwise the button would still
    // propose for the earlier player.
    if (platform::Button* propose = proposeSalaryBtn.Get())
        propose->onClick = WhileAlive([this, player] { ProposeSalaryPressed(player); });
    if (platform::Button* back = cancelSalaryBtn.Get())
        back->onClick = WhileAlive([this, player] { BackSalaryPressed(player); });
    if (GameObject* panel = changeSalaryPanel.Get()) panel->SetActive(true);
}

void TeamMainView::ProposeSalaryPressed(const std::shared_ptr<Player>& player) {
    ScreenController* controller = Controller();
    const int64_t proposal = PickedSalary();
    // The panel is still open here, so the user can correct the value. An unreadable picker,
    // reported as -1, is handled like a salary that is too low.
    if (proposal < MIN_SALARY || proposal > MAX_SALARY) {
        if (controller) controller->ShowInfoPopUp(salaryOutOfBoundsMsg, Action{});
        return;
    }
    if (GameObject* panel = changeSalaryPanel.Get()) panel->SetActive(false);
    if (!player || !myTeam) return;
    int64_t demand = 0;
    // The player's counter-demand comes back through the second argument. It goes into
    // playerSalaryDemand, where PlayerDemandAccepted finds it later.
    const bool accepted = player->AcceptsNewSalary(proposal, demand);
    playerSalaryDemand = demand;
    if (!accepted) {
        const std::string demanded = Util::MoneyString(playerSalaryDemand);
        // A rejected proposal has three outcomes. If the player cannot be sold, or nobody bids,
        // his demand is imposed at once; only with a bidder may the user choose between paying and
        // selling.
        if (myTeam->CanSellPlayer(*player) != SellPlayer::OK) {
            if (controller)
                controller->ShowInfoPopUp("TEAM_SALARYCHANGE", FormatMessage(salaryMustAcceptCantSellMsg, demanded),
                                          Action{});
            player->SetSalary(playerSalaryDemand);
        } else if (player->BestOfferTeam()) {
            if (controller)
                controller->ShowDialogPopUp("TEAM_SALARYCHANGE", FormatMessage(salaryNotAcceptedMsg, demanded),
                                            WhileAlive([this, player] { PlayerDemandAccepted(player); }),
                                            WhileAlive([this, player] { PlayerDemandRefused(player); }));
            // The card is brought back while the question is still open. The row and finance
            // updates below are skipped, as nothing is decided yet, and the answer's own action
            // refreshes the view.
            ChangeSalaryComplete(player);
            return;
        } else {
            if (controller)
                controller->ShowInfoPopUp("TEAM_SALARYCHANGE", FormatMessage(salaryMustAcceptNoOffersMsg, demanded),
                                          Action{});
            player->SetSalary(playerSalaryDemand);
        }
    }
    // Reached after an accepted proposal and after an imposed demand.
    UpdatePlayerObject(player);
    UpdateFinancesPanel();
    ChangeSalaryComplete(player);
}

// Uses the demand stored by ProposeSalaryPressed, so that member must not change while the
// question is open.
void TeamMainView::PlayerDemandAccepted(const std::shared_ptr<Player>& player) {
    player->SetSalary(playerSalaryDemand);
    ResetView();
    ChangeSalaryComplete(player);
}

void TeamMainView::PlayerDemandRefused(const std::shared_ptr<Player>& player) {
    // Read before the sale, which may change the player's offer; the message names this price.
    const int64_t price = player->BestOfferValue();
    if (Team* buyer = SellToBestBidder(player))
        if (ScreenController* controller = Controller())
            controller->ShowInfoPopUp(
                FormatMessage(forcedPlayerSoldMsg, player->Name(), buyer->Name(), Util::MoneyString(price)),
                Action{});
    // Offers and view are renewed even if no buyer was found.
    if (myTeam) myTeam->ComputePlayerOffers();
    ResetView();
    ChangeSalaryComplete(player);
}

// Leaves the salary alone. Picker changes are lost, as the next opening sets the picker from the
// player's salary.
void TeamMainView::BackSalaryPressed(const std::shared_ptr<Player>& player) {
    if (GameObject* panel = changeSalaryPanel.Get()) panel->SetActive(false);
    ChangeSalaryComplete(player);
}

// The common end of each way through the dialog. It makes the card visible again and refills it;
// when no card is remembered, or it is destroyed, there is nothing to do.
void TeamMainView::ChangeSalaryComplete(const std::shared_ptr<Player>& player) {
    GameObject* card = tempSalaryPlayerDetailsView.Get();
    if (!card || card->IsDestroyed()) return;
    SetGameObjectTransparent(card, false);
    ReInitializeCard(card, player);
}

// Wraps an action that uses this screen and may run after it is gone. The reference is taken now
// and tested at the call, so after the screen's destruction the action is dropped instead of using
// a dangling this.
std::function<void()> TeamMainView::WhileAlive(std::function<void()> action) {
    const platform::ObjectRef self = gameObject()->Ref();
    return [self, action = std::move(action)] {
        if (self.Alive()) action();
    };
}

} // namespace zorbalo
