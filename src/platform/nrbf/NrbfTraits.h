// The extension points through which a layer above tells the MS-NRBF writer and reader about its saved
// classes and enumerations (see Nrbf.h for how a table of classes is declared with them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace zorbalo::platform {

// A text usable as a template argument: NrbfBase<TeamBase, "TeamBase">.
template <size_t N> struct NrbfName {
    char text[N]{};
    constexpr NrbfName(const char (&s)[N]) {
        for (size_t i = 0; i < N; ++i) text[i] = s[i];
    }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

// One base class of a saved class: its fields are written as "Name+field", and a link held as a pointer
// to the base may point to the class.
template <class B, NrbfName Name> struct NrbfBase {
    using Type = B;
    static constexpr std::string_view name = Name.view();
};
// The base classes, nearest first: NrbfBases<NrbfBase<TeamBase, "TeamBase">, NrbfBase<ZorObject, "ZorObject">>.
template <class... B> struct NrbfBases {};

// Specialised for every saved class (a class with a Fields list that travels in a message):
//   static constexpr std::string_view name = "Zorbalo.Team";          the record's class name (required)
//   using Bases = NrbfBases<...>;                                      base classes, nearest first (optional)
//   static std::shared_ptr<Team> Create();                             the reader's constructor (optional:
//        without it the class is read only in place, as a value member or an element of a vector)
//   static constexpr bool system = true;                               a system class: no library (optional)
// A model list also gives the list it is written as (the standard generic list's three fields first):
//   using ListElement = Team;                                          every item must be one (required)
//   using ListArrayElement = ZorObject;                                the class its item array is named by
//                                                                      (optional, ListElement by default)
//   static std::vector<std::shared_ptr<ZorObject>>& ListItems(T&);     the items, written and filled directly
//   static constexpr bool listAllowsNone = true;                       slots below the size may be none
//                                                                      (optional, false by default)
//   static const char* ListFault(const T&, int32_t size);              what is wrong with a list of this
//                                                                      size and these fields (a bound it
//                                                                      passes), or null (optional; the
//                                                                      writer and the reader both refuse it)
template <class T> struct NrbfClassTraits;

// Specialised for every enumeration a saved class holds (a field, an array element or a parameter):
//   static constexpr bool Valid(int64_t value);                        one of its named values (required)
//   static constexpr std::string_view name = "Zorbalo.DivisionType";   the boxed record's class name, for
//                                                                      an enumeration held in a parameter
// NrbfEnumValues and NrbfEnumRange give Valid.
template <class E> struct NrbfEnumTraits;

template <auto... Values> struct NrbfEnumValues {
    static constexpr bool Valid(int64_t value) { return ((value == static_cast<int64_t>(Values)) || ...); }
};
template <int64_t Min, int64_t Max> struct NrbfEnumRange {
    static constexpr bool Valid(int64_t value) { return value >= Min && value <= Max; }
};

// Optional, for a std::variant held in an object array (a list of parameters). A reference read into such
// an element becomes the owning alternative (a std::shared_ptr) when OwnsTarget answers true for the class
// of the object it points to, else the non-owning one (a plain pointer). Without a specialisation, the one
// kind of object alternative the variant has is taken.
//   static bool OwnsTarget(std::type_index targetClass);
template <class V> struct NrbfVariantTraits {};

} // namespace zorbalo::platform
