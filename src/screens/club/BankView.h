// The bank statement: a club's booked money movements, newest first, each with its text, the movement and the
// balance after it. Opened by ScreenController::ShowBankAccount with the club's bank.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "screens/club/StatementListView.h"

namespace zorbalo {

class Bank;

class BankView : public StatementListView {
public:
    std::shared_ptr<Bank> bank;

    void Initialize(std::shared_ptr<Bank> bank);

    // Fields: "transactionGroupParent" (the grid), "transactionRowPrefab19" (the row), each {"$ref"}.
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

protected:
    int RecordCount() const override;
    bool ClearsBeforeFilling() const override { return true; }
    // "Description", "Balance" and "Movement".
    void FillRow(platform::GameObject* row, int index) override;
};

} // namespace zorbalo
