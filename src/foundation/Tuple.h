// Value pairs and triples (the last winners are pairs of club and coach; the resource cache keys on
// a pair of kind and name) and Dictionary2, a hash dictionary keyed by two keys.
//
// Element equality is the element type's own ==: a shared pointer compares identity (two absent
// ones are equal), an optional compares its value (two empty ones are equal). An absent pair is an
// empty std::optional<Tuple>, whose == gives "two absent pairs are equal, absent and present are
// not". Element hashes: whole numbers and enumerations their value, a text its 32-bit FNV-1a hash,
// a shared pointer its object's address; the hash of a pair with an absent element is 0 (and logged).
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "foundation/Util.h"
#include "platform/log/Log.h"

namespace zorbalo {

namespace detail {

template <class T> bool IsAbsentElement(const T& value) {
    if constexpr (IsSharedPtr<T>::value || IsOptional<T>::value || std::is_pointer_v<T>) {
        return !value;
    } else {
        (void)value;
        return false;
    }
}

inline uint32_t Fold64(uint64_t v) { return static_cast<uint32_t>(v) ^ static_cast<uint32_t>(v >> 32); }

// Fixed for every build, so the hashes never depend on the standard library.
inline uint32_t TextHash(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// The element's own hash; only called on present elements.
template <class T> uint32_t ElementHash(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return ElementHash(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? 1u : 0u;
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (sizeof(T) <= 4) {
            return static_cast<uint32_t>(value);
        } else {
            return Fold64(static_cast<uint64_t>(value));
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (value == 0) return 0; // 0.0 and -0.0 are equal, so they hash alike
        const double d = static_cast<double>(value);
        return Fold64(std::bit_cast<uint64_t>(d));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return TextHash(std::string_view(value));
    } else if constexpr (IsSharedPtr<T>::value) {
        return Fold64(reinterpret_cast<uintptr_t>(value.get()));
    } else if constexpr (std::is_pointer_v<T>) {
        return Fold64(reinterpret_cast<uintptr_t>(value));
    } else if constexpr (IsOptional<T>::value) {
        return ElementHash(*value);
    } else if constexpr (requires { value.GetHashCode(); }) {
        return static_cast<uint32_t>(value.GetHashCode());
    } else {
        return Fold64(static_cast<uint64_t>(std::hash<T>{}(value)));
    }
}

inline int32_t AbsentElementHash() {
    platform::Log::Error("Tuple::GetHashCode error.\nan element of the tuple is absent");
    return 0;
}

} // namespace detail

template <class... Ts> class Tuple;

template <class T1, class T2> class Tuple<T1, T2> {
public:
    Tuple(T1 first, T2 second) : first(std::move(first)), second(std::move(second)) {}

    const T1 first;
    const T2 second;

    std::string ToString() const { return "<" + Util::ToText(first) + ", " + Util::ToText(second) + ">"; }

    bool Equals(const Tuple& other) const { return first == other.first && second == other.second; }
    friend bool operator==(const Tuple& a, const Tuple& b) { return a.Equals(b); }

    // 8993 + 23 * hash(first) + hash(second), wrapping in 32 bits.
    int32_t GetHashCode() const {
        if (detail::IsAbsentElement(first) || detail::IsAbsentElement(second)) return detail::AbsentElementHash();
        return static_cast<int32_t>(8993u + 23u * detail::ElementHash(first) + detail::ElementHash(second));
    }
};

template <class T1, class T2, class T3> class Tuple<T1, T2, T3> {
public:
    Tuple(T1 first, T2 second, T3 third)
        : first(std::move(first)), second(std::move(second)), third(std::move(third)) {}

    const T1 first;
    const T2 second;
    const T3 third;

    std::string ToString() const {
        return "<" + Util::ToText(first) + ", " + Util::ToText(second) + ", " + Util::ToText(third) + ">";
    }

    bool Equals(const Tuple& other) const {
        return first == other.first && second == other.second && third == other.third;
    }
    friend bool operator==(const Tuple& a, const Tuple& b) { return a.Equals(b); }

    // 206839 + 529 * hash(first) + 23 * hash(second) + hash(third), wrapping in 32 bits.
    int32_t GetHashCode() const {
        if (detail::IsAbsentElement(first) || detail::IsAbsentElement(second) || detail::IsAbsentElement(third))
            return detail::AbsentElementHash();
        return static_cast<int32_t>(206839u + 529u * detail::ElementHash(first) + 23u * detail::ElementHash(second) +
                                    detail::ElementHash(third));
    }
};

} // namespace zorbalo

template <class... Ts> struct std::hash<zorbalo::Tuple<Ts...>> {
    size_t operator()(const zorbalo::Tuple<Ts...>& t) const { return static_cast<uint32_t>(t.GetHashCode()); }
};

namespace zorbalo {

// A hash dictionary keyed by a pair of keys; every operation builds the pair and forwards, so an
// entry is found when both keys are equal by value. The whole std::unordered_map is available too.
template <class TKey1, class TKey2, class TValue>
class Dictionary2 : public std::unordered_map<Tuple<TKey1, TKey2>, TValue> {
    using Base = std::unordered_map<Tuple<TKey1, TKey2>, TValue>;

public:
    using Key = Tuple<TKey1, TKey2>;

    // The value stored for the pair; std::out_of_range when there is none.
    const TValue& operator()(const TKey1& key1, const TKey2& key2) const { return Base::at(Key(key1, key2)); }
    TValue& operator()(const TKey1& key1, const TKey2& key2) { return Base::at(Key(key1, key2)); }

    // Stores the value for the pair, replacing an earlier one.
    void Set(const TKey1& key1, const TKey2& key2, TValue value) {
        Base::insert_or_assign(Key(key1, key2), std::move(value));
    }
    // Like Set: a pair that is already present gets the new value; it never fails on a duplicate.
    void Add(const TKey1& key1, const TKey2& key2, TValue value) { Set(key1, key2, std::move(value)); }

    bool ContainsKey(const TKey1& key1, const TKey2& key2) const { return Base::contains(Key(key1, key2)); }
};

} // namespace zorbalo
