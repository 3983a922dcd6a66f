// The process-wide id counter of saved objects and the constructor that draws from it.
#include "foundation/ZorObject.h"

namespace zorbalo {

int64_t ZorObject::lastUsedID = 0;

ZorObject::ZorObject(bool generateID) : objID(generateID ? ++lastUsedID : -1) {}

} // namespace zorbalo
