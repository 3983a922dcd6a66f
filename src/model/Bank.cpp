// STAND-IN bank account: capped balance and bounded statement (see Bank.h).
#include "model/Bank.h"

#include "world/DataManager.h"

namespace zorbalo {

Transaction::Transaction(TransactionType type, int64_t amount, int64_t currentBalance)
    : ZorObject(false), type(type), amount(amount), currentBalance(currentBalance) {}

Transaction::Transaction() : ZorObject(false) {}

BankBase::BankBase()
    : ZorObject(false),
      transactions(std::make_shared<ZorListOf<Transaction, ZorLimitedList>>(DataManager::TRANSACTIONS_LENGTH_HUMAN_MAX)) {}

void BankBase::AddMoney(int64_t amount) {
    // Compared before adding, so that a sum beyond 64 bits never has to be formed.
    if (amount > DataManager::BANK_AMOUNT_MAX - money)
        money = DataManager::BANK_AMOUNT_MAX;
    else
        money += amount;
}

void BankBase::AddTransaction(int64_t amount, TransactionType type) {
    AddMoney(amount);
    transactions->Add(std::make_shared<Transaction>(type, amount, money));
}

void BankBase::InitBank(int64_t initialMoney) { AddTransaction(initialMoney, TransactionType::InitialMoney); }

} // namespace zorbalo
