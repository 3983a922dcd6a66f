// A money movement held back until the club's next season begins (prizes are paid that way), so that it
// counts in the new season's balance. The club books it then with its type and parameters unchanged.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/ZorObject.h"
#include "model/Bank.h"
#include "world/WorldTypes.h"

namespace zorbalo {

class PendingTransaction : public ZorObject {
public:
    explicit PendingTransaction(ForReadingTag tag) : ZorObject(tag) {}
    PendingTransaction(int64_t amount, TransactionType type, ParameterList args = {})
        : ZorObject(false), type(type), parameters(std::move(args)), amount(amount) {}

    TransactionType Type() const { return type; }
    const ParameterList& Parameters() const { return parameters; }
    int64_t Amount() const { return amount; }
    std::string GetName() const override { return "PendingTransaction"; }

    template <class V> void Fields(V& v) {
        ZorObject::Fields(v);
        v("type", type);
        v("parameters", parameters);
        v("amount", amount);
    }

private:
    TransactionType type = TransactionType::Other;
    ParameterList parameters;
    int64_t amount = 0;
};

} // namespace zorbalo
