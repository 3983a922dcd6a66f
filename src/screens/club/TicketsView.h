// The gate incomes: one row per home match of the club, newest first, with the opponent, the competition, the
// ticket price, the attendance and the money taken. Opened by ScreenController::ShowTicketsView with the club's
// list. A club that has since left the world still has its gate shown, with no name and no shirt.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "screens/club/StatementListView.h"

namespace zorbalo {

class ZorLimitedList;

class TicketsView : public StatementListView {
public:
    std::shared_ptr<ZorLimitedList> ticketIncomeList;

    void Initialize(std::shared_ptr<ZorLimitedList> ticketIncomeList);

    // Fields: "ticketsGroupParent" (the grid), "ticketsRowPrefab19" (the row), each {"$ref"}.
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

protected:
    int RecordCount() const override;
    bool ClearsBeforeFilling() const override { return false; }
    // "Opponent/Name", "Opponent/Shirt", "Match", "Tickets", "Attendance" and "Income".
    void FillRow(platform::GameObject* row, int index) override;
};

} // namespace zorbalo
