// The process-wide id counter of saved objects, the constructor that draws from it, and the default
// text form (the class's name).
#include "foundation/ZorObject.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

namespace zorbalo {

int64_t ZorObject::lastUsedID = 0;

ZorObject::ZorObject(bool generateID) : objID(generateID ? ++lastUsedID : -1) {}

std::string ZorObject::ToString() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : mangled;
    // The last name at the outer level: "zorbalo::Coach::CoachEvent" gives "CoachEvent"; scopes inside
    // template arguments or a function's parameters do not count.
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

} // namespace zorbalo
