// Visitors over the Fields lists that make an object look as the saved-game reader leaves it: the fields the
// game does not store are empty (links gone, looked-up pictures forgotten), and a named stored field can be
// dropped to stand for a game saved before that field existed.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/nrbf/FieldMarks.h"

namespace zorbalo::testing {

struct ForgetNotStored {
    template <class T> void operator()(std::string_view, T&) {}
    template <class T> void operator()(std::string_view, T& field, NotStoredMark) { field = T{}; }
    template <class T> void operator()(std::string_view, T&, WrittenAsNoneMark) {}
    template <class T> void operator()(std::string_view, T&, RequiredMark) {}
};

// Resets the stored field called `name` (a pointer or shared pointer).
struct DropStoredField {
    std::string name;
    template <class T> void operator()(std::string_view fieldName, T& field) {
        if constexpr (std::is_pointer_v<T> || requires { field.reset(); })
            if (fieldName == name) field = T{};
    }
    template <class T> void operator()(std::string_view fieldName, T& field, RequiredMark) { (*this)(fieldName, field); }
    template <class T, class Mark> void operator()(std::string_view, T&, Mark) {}
};

} // namespace zorbalo::testing
