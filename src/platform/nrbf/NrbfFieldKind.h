// The field kinds the MS-NRBF writer and reader know, told apart at compile time: numbers and
// enumerations, texts, links (owning std::shared_ptr, non-owning std::weak_ptr and plain pointers), value
// members of a saved class, std::vector and std::array of those, jagged arrays of numbers, and object
// arrays of std::variant elements; with the member type each of them is declared as in a class record.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/nrbf/NrbfFormat.h"
#include "platform/nrbf/NrbfTraits.h"

namespace zorbalo::platform {

// A member's declared type: the binary type and its additional information.
struct NrbfTypeInfo {
    NrbfBinaryType type = NrbfBinaryType::Primitive;
    NrbfPrimitive primitive = NrbfPrimitive::None;
    std::string className; // SystemClass and Class
    bool operator==(const NrbfTypeInfo&) const = default;
};

namespace nrbf_detail {

template <class T> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T> struct IsStdArray : std::false_type {};
template <class E, size_t N> struct IsStdArray<std::array<E, N>> : std::true_type {};
template <class T> struct IsVariant : std::false_type {};
template <class... A> struct IsVariant<std::variant<A...>> : std::true_type {};
template <class T> struct IsTuple : std::false_type {};
template <class... A> struct IsTuple<std::tuple<A...>> : std::true_type {};

// Links: what they point to and whether they own it.
enum class LinkMode : uint8_t { Owning, Weak, Raw };
template <class T> struct Link : std::false_type {};
template <class T> struct Link<std::shared_ptr<T>> : std::true_type {
    using Target = std::remove_const_t<T>;
    static constexpr LinkMode mode = LinkMode::Owning;
};
template <class T> struct Link<std::weak_ptr<T>> : std::true_type {
    using Target = std::remove_const_t<T>;
    static constexpr LinkMode mode = LinkMode::Weak;
};
template <class T> struct Link<T*> : std::true_type {
    using Target = std::remove_const_t<T>;
    static constexpr LinkMode mode = LinkMode::Raw;
};

// The class a link points to, or the class itself.
template <class T> struct Unlinked {
    using type = T;
};
template <class T>
    requires Link<T>::value
struct Unlinked<T> {
    using type = typename Link<T>::Target;
};

} // namespace nrbf_detail

template <class T> concept NrbfNumber = std::is_same_v<T, bool> || std::is_floating_point_v<T> ||
                                        (std::is_integral_v<T> && !std::is_same_v<T, bool>);
template <class T> concept NrbfEnum = std::is_enum_v<T>;
template <class T> concept NrbfPrimitiveField = NrbfNumber<T> || NrbfEnum<T>;
template <class T> concept NrbfText = std::is_same_v<T, std::string>;
template <class T> concept NrbfOptionalText = std::is_same_v<T, std::optional<std::string>>;
template <class T> concept NrbfSavedClass = requires { NrbfClassTraits<T>::name; };
template <class T> concept NrbfList = NrbfSavedClass<T> && requires(T& t) { NrbfClassTraits<T>::ListItems(t); };
template <class T> concept NrbfCreatable = NrbfSavedClass<T> && requires { NrbfClassTraits<T>::Create(); };
template <class T> concept NrbfContainer = nrbf_detail::IsVector<T>::value || nrbf_detail::IsStdArray<T>::value;
template <class T> concept NrbfLink = nrbf_detail::Link<T>::value;
template <class T> concept NrbfVariant = nrbf_detail::IsVariant<T>::value;
template <class T> concept NrbfTuple = nrbf_detail::IsTuple<T>::value;
template <class T> concept NrbfHasFields = requires(T& t, int& v) { t.Fields(v); };

template <class T> constexpr bool NrbfSystemClass() {
    if constexpr (requires { NrbfClassTraits<T>::system; }) return NrbfClassTraits<T>::system;
    else return false;
}

// The fixed length of a std::array, 0 for a std::vector.
template <class C> struct NrbfFixedLength : std::integral_constant<size_t, 0> {};
template <class E, size_t N> struct NrbfFixedLength<std::array<E, N>> : std::integral_constant<size_t, N> {};

template <class T> constexpr NrbfPrimitive NrbfPrimitiveOf() {
    if constexpr (NrbfEnum<T>) return NrbfPrimitiveOf<std::underlying_type_t<T>>();
    else if constexpr (std::is_same_v<T, bool>) return NrbfPrimitive::Boolean;
    else if constexpr (std::is_same_v<T, float>) return NrbfPrimitive::Single;
    else if constexpr (std::is_same_v<T, double>) return NrbfPrimitive::Double;
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        if constexpr (sizeof(T) == 1) return NrbfPrimitive::SByte;
        else if constexpr (sizeof(T) == 2) return NrbfPrimitive::Int16;
        else if constexpr (sizeof(T) == 4) return NrbfPrimitive::Int32;
        else return NrbfPrimitive::Int64;
    } else {
        static_assert(std::is_integral_v<T>, "not a number the saved-game format knows");
        if constexpr (sizeof(T) == 1) return NrbfPrimitive::Byte;
        else if constexpr (sizeof(T) == 2) return NrbfPrimitive::UInt16;
        else if constexpr (sizeof(T) == 4) return NrbfPrimitive::UInt32;
        else return NrbfPrimitive::UInt64;
    }
}

// The system's short name of a primitive type ("Int32"), as in "System.Int32".
const char* NrbfPrimitiveName(NrbfPrimitive p);
// The size in bytes of one value of a primitive type, 0 for one the format has but this code does not.
size_t NrbfPrimitiveSize(NrbfPrimitive p);

// An enumeration value is one of its named values, or the one extra value a field allows.
template <class E> bool NrbfEnumValid(int64_t value) {
    static_assert(requires { NrbfEnumTraits<E>::Valid(value); },
                  "specialise NrbfEnumTraits for every enumeration a saved class holds");
    return NrbfEnumTraits<E>::Valid(value);
}

template <class T> std::string NrbfClassName() { return std::string(NrbfClassTraits<T>::name); }

// The member or element type of a saved class (with suffix "[]", of an array of it).
template <class T> NrbfTypeInfo NrbfClassType(std::string_view suffix = {}) {
    return {NrbfSystemClass<T>() ? NrbfBinaryType::SystemClass : NrbfBinaryType::Class, NrbfPrimitive::None,
            NrbfClassName<T>() + std::string(suffix)};
}

// A model list's traits, with their defaults filled in.
template <class T> struct NrbfListOf {
    using Traits = NrbfClassTraits<T>;
    using Element = typename Traits::ListElement;
    using ArrayElement = typename decltype([] {
        if constexpr (requires { typename Traits::ListArrayElement; })
            return std::type_identity<typename Traits::ListArrayElement>{};
        else return std::type_identity<Element>{};
    }())::type;
    using Items = std::remove_cvref_t<decltype(Traits::ListItems(std::declval<T&>()))>;
    static constexpr bool allowsNone = [] {
        if constexpr (requires { Traits::listAllowsNone; }) return Traits::listAllowsNone;
        else return false;
    }();
};

template <class F> NrbfTypeInfo NrbfTypeOf();

// The declared type of an array's elements when the array is a member (a member holding a Team[] is
// declared as the class "Zorbalo.Team[]").
template <class C> NrbfTypeInfo NrbfContainerTypeOf() {
    using E = typename C::value_type;
    if constexpr (NrbfPrimitiveField<E>) {
        return {NrbfBinaryType::PrimitiveArray, NrbfPrimitiveOf<E>(), {}};
    } else if constexpr (NrbfText<E>) {
        return {NrbfBinaryType::SystemClass, NrbfPrimitive::None, kNrbfStringListClass};
    } else if constexpr (NrbfVariant<E>) {
        return {NrbfBinaryType::ObjectArray, NrbfPrimitive::None, {}};
    } else if constexpr (NrbfContainer<E>) {
        using Inner = typename E::value_type;
        static_assert(NrbfPrimitiveField<Inner>, "jagged arrays hold arrays of numbers only");
        return {NrbfBinaryType::SystemClass, NrbfPrimitive::None,
                std::string("System.") + NrbfPrimitiveName(NrbfPrimitiveOf<Inner>()) + "[][]"};
    } else {
        using T = typename nrbf_detail::Unlinked<E>::type;
        static_assert(NrbfSavedClass<T>, "an array element kind the saved-game format does not know");
        return NrbfClassType<T>("[]");
    }
}

template <class F> NrbfTypeInfo NrbfTypeOf() {
    if constexpr (NrbfPrimitiveField<F>) {
        return {NrbfBinaryType::Primitive, NrbfPrimitiveOf<F>(), {}};
    } else if constexpr (NrbfText<F> || NrbfOptionalText<F>) {
        return {NrbfBinaryType::String, NrbfPrimitive::None, {}};
    } else if constexpr (NrbfContainer<F>) {
        return NrbfContainerTypeOf<F>();
    } else if constexpr (NrbfVariant<F>) {
        return {NrbfBinaryType::Object, NrbfPrimitive::None, {}};
    } else if constexpr (NrbfLink<F>) {
        using T = typename nrbf_detail::Link<F>::Target;
        if constexpr (NrbfContainer<T>) return NrbfContainerTypeOf<T>();
        else return NrbfTypeOf<T>();
    } else {
        static_assert(NrbfSavedClass<F>, "a field kind the saved-game format does not know: give the class "
                                         "NrbfClassTraits or mark the field notStored");
        return NrbfClassType<F>();
    }
}

} // namespace zorbalo::platform
