// A club's bank account: the balance, capped above and unbounded below (a club may run into debt), and its
// statement, a bounded list of booked lines with the parameters their texts are made from. Clubs book money
// only through Team::MoneyTransaction, which also keeps the season's totals; InitBank is the one booking
// that goes straight to the account.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/ZorList.h"
#include "foundation/ZorObject.h"
#include "platform/nrbf/FieldMarks.h"
#include "world/WorldTypes.h"

namespace zorbalo {

// The kinds of money movement. Their names, upper-cased after "TEAM_BALANCE_", are the statement texts'
// keys, and the numbers are stored in saved games.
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

// "" for a number outside the enumeration.
std::string_view EnumName(TransactionType value);

// One line of the statement: the amount as asked and the balance right after it (after the cap).
class Transaction : public ZorObject {
public:
    Transaction(TransactionType type, int64_t amount, int64_t currentBalance, ParameterList args = {});
    explicit Transaction(ForReadingTag tag) : ZorObject(tag) {}

    TransactionType Type() const { return type; }
    void SetType(TransactionType value) { type = value; }
    int64_t Amount() const { return amount; }
    void SetAmount(int64_t value) { amount = value; }
    int64_t CurrentBalance() const { return currentBalance; }
    void SetCurrentBalance(int64_t value) { currentBalance = value; }
    const ParameterList& Parameters() const { return parameters; }

    // The statement text: "TEAM_BALANCE_" + the type's name, filled with one argument per parameter (a
    // prize's career event gives its bank text; a player or a club gives its name; anything else its text
    // form, translated).
    std::string GetDescription() const;
    std::string GetName() const override { return "Transaction"; }

    template <class V> void Fields(V& v) {
        ZorObject::Fields(v);
        v("type", type);
        v("parameters", parameters);
        v("amount", amount);
        v("currentBalance", currentBalance);
    }

private:
    TransactionType type = TransactionType::Other;
    ParameterList parameters;
    int64_t amount = 0;
    int64_t currentBalance = 0;
};

class BankBase : public ZorObject {
public:
    // Balance 0 and an empty statement of TRANSACTIONS_LENGTH_HUMAN_MAX lines; the club sizes it for its
    // coach afterwards.
    BankBase();
    // No statement until the reader sets it.
    explicit BankBase(ForReadingTag tag) : ZorObject(tag) {}

    std::shared_ptr<ZorListOf<Transaction, ZorLimitedList>> transactions;

    int64_t Money() const { return money; }
    // Never above BANK_AMOUNT_MAX; no lower bound (a sum past the 64-bit range stops at its end).
    void AddMoney(int64_t amount);
    // AddMoney, then a statement line with the balance after it; a full statement drops its oldest line.
    void AddTransaction(int64_t amount, TransactionType type, ParameterList args = {});
    // The new game's initial money: a line of type InitialMoney whose one parameter is the key of its text.
    void InitBank(int64_t initialMoney);
    std::string GetName() const override { return "BankBase"; }

    template <class V> void Fields(V& v) {
        ZorObject::Fields(v);
        v("transactions", transactions, required);
        v("money", money);
    }

private:
    int64_t money = 0;
};

// The account class a club holds.
class Bank : public BankBase {
public:
    Bank() = default;
    explicit Bank(ForReadingTag tag) : BankBase(tag) {}
    std::string GetName() const override { return "Bank"; }
};

} // namespace zorbalo
