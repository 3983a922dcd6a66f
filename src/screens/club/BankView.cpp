// The bank statement's rows.
#include "screens/club/BankView.h"

#include <utility>

#include "foundation/Util.h"
#include "model/Bank.h"
#include "platform/ui/Text.h"

namespace zorbalo {

void BankView::Initialize(std::shared_ptr<Bank> forBank) {
    bank = std::move(forBank);
    Open();
}

int BankView::RecordCount() const { return bank && bank->transactions ? bank->transactions->Count() : 0; }

void BankView::FillRow(platform::GameObject* row, int index) {
    const std::shared_ptr<Transaction> transaction = bank->transactions->Get(index);
    if (!transaction) return;
    if (platform::Text* text = Util::GetGameObjectText(row, "Description")) text->text = transaction->GetDescription();
    if (platform::Text* text = Util::GetGameObjectText(row, "Balance"))
        text->text = Util::MoneyString(transaction->CurrentBalance());
    if (platform::Text* text = Util::GetGameObjectText(row, "Movement"))
        text->text = Util::MoneyString(transaction->Amount());
}

void BankView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    ReadListFields(fields, ctx, "transactionGroupParent", "transactionRowPrefab19");
}

} // namespace zorbalo
