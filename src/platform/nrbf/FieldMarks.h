// Marks for the one Fields list of a saved class. Every field is listed there in declaration order, also
// the ones the saved game leaves out, so that the list stays the whole picture of the class; a mark tells
// the visitors what to do with such a field:
//   v("division", division, notStored)      -- never written, never read (rebuilt after a load);
//   v("buyPlayerConfirmedNextAction", f, writtenAsNone)  -- written as an empty reference, read back as none;
//   v("stadium", stadium, required)          -- stored, and a saved game where it is none is refused;
//   v("playerBehaviour", behaviour, alsoValid<0>)  -- an enumeration that may also hold this one number
//                                                     besides its named values ("no behaviour").
// A visitor that ignores marks simply declares `template <class T, class... Mark> void operator()(
// std::string_view, T&, Mark...)`.
#pragma once

#include <cstdint>

namespace zorbalo {

struct NotStoredMark {};
struct WrittenAsNoneMark {};
struct RequiredMark {};
template <int64_t Value> struct AlsoValidMark {
    static constexpr int64_t value = Value;
};

inline constexpr NotStoredMark notStored{};
inline constexpr WrittenAsNoneMark writtenAsNone{};
inline constexpr RequiredMark required{};
template <int64_t Value> inline constexpr AlsoValidMark<Value> alsoValid{};

} // namespace zorbalo
