// STAND-IN for the club's bank account (BankBase, Bank and Transaction) until the money work builds them
// in full: a capped balance and a bounded statement, which is what the club record and the club lists
// read today. Statement lines keep no description parameters yet.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/ZorList.h"
#include "foundation/ZorObject.h"

namespace zorbalo {

enum class TransactionType : int32_t {
    TicketsLeague = 0,
    TicketsNationalCup = 1,
    TicketsInternationalCup = 2,
    Salaries = 3,
    PlayerSold = 4,
    PlayerBought = 5,
    Stadium = 6,
    Prize = 7,
    InitialMoney = 8,
    Other = 9,
    Sponsorship = 10,
};

// STAND-IN: one statement line without its description parameters.
class Transaction : public ZorObject {
public:
    Transaction(TransactionType type, int64_t amount, int64_t currentBalance);
    Transaction();

    TransactionType Type() const { return type; }
    int64_t Amount() const { return amount; }
    int64_t CurrentBalance() const { return currentBalance; }
    std::string GetName() const override { return "Transaction"; }

    template <class V> void Fields(V& v) {
        ZorObject::Fields(v);
        v("type", type);
        v("amount", amount);
        v("currentBalance", currentBalance);
    }

private:
    TransactionType type = TransactionType::Other;
    int64_t amount = 0;
    int64_t currentBalance = 0;
};

// STAND-IN: balance capped above, unbounded below.
class BankBase : public ZorObject {
public:
    BankBase();

    std::shared_ptr<ZorListOf<Transaction, ZorLimitedList>> transactions;

    int64_t Money() const { return money; }
    void AddMoney(int64_t amount);
    void AddTransaction(int64_t amount, TransactionType type);
    void InitBank(int64_t initialMoney);
    std::string GetName() const override { return "BankBase"; }

    template <class V> void Fields(V& v) {
        ZorObject::Fields(v);
        v("transactions", transactions);
        v("money", money);
    }

private:
    int64_t money = 0;
};

// STAND-IN: the account class a club holds.
class Bank : public BankBase {
public:
    Bank() = default;
    std::string GetName() const override { return "Bank"; }
};

} // namespace zorbalo
