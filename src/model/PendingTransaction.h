// STAND-IN for a money movement held back until the club's next season start, until the money work
// builds it: type and amount (no description parameters yet).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/ZorObject.h"
#include "model/Bank.h"

namespace zorbalo {

class PendingTransaction : public ZorObject {
public:
    PendingTransaction() : ZorObject(false) {}
    PendingTransaction(TransactionType type, int64_t amount) : ZorObject(false), type(type), amount(amount) {}

    TransactionType Type() const { return type; }
    int64_t Amount() const { return amount; }
    std::string GetName() const override { return "PendingTransaction"; }

    template <class V> void Fields(V& v) {
        ZorObject::Fields(v);
        v("type", type);
        v("amount", amount);
    }

private:
    TransactionType type = TransactionType::Other;
    int64_t amount = 0;
};

} // namespace zorbalo
