// Stand-in for one fixture of a calendar day, until the match engine and its bookkeeping are built: a saved
// object with its id and nothing else yet, so that the data manager's day lists can hold matches. The clubs,
// events, attendance and the rest come with the match work.
#pragma once

#include "foundation/ZorObject.h"

namespace zorbalo {

class Match : public ZorObject {
public:
    Match() : ZorObject(true) {}

    template <class V> void Fields(V& v) { ZorObject::Fields(v); }
};

} // namespace zorbalo
