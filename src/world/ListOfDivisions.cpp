// The divisions' lookups by position and by type.
#include "world/ListOfDivisions.h"

namespace zorbalo {

std::shared_ptr<zorbalo::Division> ListOfDivisions::Division(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return Get(index);
}

ListOfDivisions ListOfDivisions::GetMainDivisions() const {
    ListOfDivisions mains;
    for (int i = 0; i < Count(); ++i)
        if (Get(i)->Type() == DivisionType::Main) mains.Add(Get(i));
    return mains;
}

} // namespace zorbalo
