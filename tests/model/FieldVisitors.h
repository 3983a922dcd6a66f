// Visitors over the Fields lists that make an object look as the saved-game reader leaves it: the fields the
// game does not store are empty (links gone, looked-up pictures forgotten), and a named stored field can be
// dropped to stand for a game saved before that field existed. And a walk over a whole saved graph that finds
// the required links left empty.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/ZorList.h"
#include "platform/nrbf/FieldMarks.h"

namespace zorbalo::testing {

struct ForgetNotStored {
    template <class T> void operator()(std::string_view, T&) {}
    template <class T> void operator()(std::string_view, T& field, NotStoredMark) { field = T{}; }
    template <class T, class Mark> void operator()(std::string_view, T&, Mark) {}
};

// Resets the stored field called `name` (a pointer or shared pointer).
struct DropStoredField {
    std::string name;
    template <class T> void operator()(std::string_view fieldName, T& field) {
        if constexpr (std::is_pointer_v<T> || requires { field.reset(); })
            if (fieldName == name) field = T{};
    }
    template <class T> void operator()(std::string_view fieldName, T& field, RequiredMark) {
        (*this)(fieldName, field);
    }
    template <class T, class Mark> void operator()(std::string_view, T&, Mark) {}
};

// Follows the stored fields from a root the way the saved game does: into records held by value, owned
// objects, the elements of model lists and of arrays of records, each object once. Counts every required
// link it passes by name and notes the ones that are none.
class RequiredLinks {
public:
    std::map<std::string, int> checked;
    std::vector<std::string> empty;

    template <class T> void Walk(T& object) {
        object.Fields(*this);
        if constexpr (std::is_base_of_v<ZorList, T>) WalkElements(object);
    }

    template <class T> void operator()(std::string_view, T& field) { Follow(field); }
    template <class T> void operator()(std::string_view name, T& field, RequiredMark) {
        ++checked[std::string(name)];
        if (!field)
            empty.emplace_back(name);
        else
            Follow(field);
    }
    template <class T, class Mark> void operator()(std::string_view, T&, Mark) {}

private:
    template <class T> static constexpr bool hasFields = requires(T& t, RequiredLinks& v) { t.Fields(v); };

    template <class T> void Follow(T& field) {
        if constexpr (hasFields<T>) {
            Walk(field);
        } else if constexpr (requires { typename T::element_type; field.get(); }) {
            if constexpr (hasFields<typename T::element_type>)
                if (field && seen_.insert(field.get()).second) Walk(*field);
        } else if constexpr (requires { typename T::value_type; field.begin(); }) {
            if constexpr (hasFields<typename T::value_type>)
                for (auto& element : field) Walk(element);
        }
    }

    template <class E, class Base> void WalkElements(ZorListOf<E, Base>& list) {
        for (const auto& item : list)
            if (item && seen_.insert(item.get()).second) Walk(static_cast<E&>(*item));
    }
    void WalkElements(ZorList&) {}

    std::set<const void*> seen_;
};

} // namespace zorbalo::testing
