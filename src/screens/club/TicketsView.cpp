// The gate incomes' rows.
#include "screens/club/TicketsView.h"

#include <utility>

#include "foundation/Util.h"
#include "foundation/ZorList.h"
#include "model/Team.h"
#include "model/TicketIncome.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zorbalo {

// Feeds the gate records to the list view it derives from. The list is stored before Open, so that
// RecordCount and FillRow find it when rows are made. FillRow writes one record into the named
// children of a row and skips a child the row lacks.
void TicketsView::Initialize(std::shared_ptr<ZorLimitedList> list) {
    ticketIncomeList = std::move(list);
    Open();
}

int TicketsView::RecordCount() const { return ticketIncomeList ? ticketIncomeList->Count() : 0; }

void TicketsView::FillRow(platform::GameObject* row, int index) {
    // An entry that is empty or of another type casts to null, and its row is left as it was. The
    // list pointer itself is not tested here: RecordCount gives 0 without one.
    const auto gate = std::dynamic_pointer_cast<TicketIncome>((*ticketIncomeList)[index]);
    if (!gate) return;
    const std::shared_ptr<Team> opponent = gate->OpponentTeam();
    if (platform::Text* text = Util::GetGameObjectText(row, "Opponent/Name"))
        text->text = opponent ? opponent->Name() : std::string();
    if (platform::Image* shirt = Util::GetGameObjectImage(row, "Opponent/Shirt")) {
        // Without a picture the image would show as a bare box.
        const bool drawn = opponent && opponent->MyShirt();
        if (drawn) opponent->DrawLogoOnImage(shirt);
        // Written in both cases, so a row filled a second time gets its image back.
        shirt->enabled = drawn;
    }
    if (platform::Text* text = Util::GetGameObjectText(row, "Match")) text->text = gate->MatchType();
    if (platform::Text* text = Util::GetGameObjectText(row, "Tickets")) text->text = Util::MoneyString(gate->TicketPrice());
    if (platform::Text* text = Util::GetGameObjectText(row, "Attendance"))
        text->text = Util::AttendanceString(gate->Attendance());
    if (platform::Text* text = Util::GetGameObjectText(row, "Income")) text->text = Util::MoneyString(gate->Income());
}

void TicketsView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    ReadListFields(fields, ctx, "ticketsGroupParent", "ticketsRowPrefab19");
}

} // namespace zorbalo
