// The composite format of the translation table's texts: "{0}", "{1}" ... replaced by the arguments in
// order, each item optionally with ",alignment" and ":format" after its index, and "{{" / "}}" for literal
// braces. The texts are data written for all four languages, so a bad item is reported, never thrown: the
// caller logs it and shows the key. This is the one place in the game that reads "{n}" items.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace zorbalo {

// A boolean's one text form, in the translated texts as in the dumps, the CSV rows and the pairs' text.
inline std::string_view BoolText(bool value) { return value ? "True" : "False"; }

// One argument of a composite format: a boolean, a whole number, a real or a text.
class FormatArg {
public:
    FormatArg(bool value) : value_(value) {} // NOLINT: arguments are written as plain values
    template <std::integral T>
        requires(!std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    FormatArg(T value) { // NOLINT
        if constexpr (std::is_signed_v<T> && sizeof(T) <= 4) {
            value_ = static_cast<int32_t>(value);
        } else if constexpr (std::is_unsigned_v<T> && sizeof(T) < 4) {
            value_ = static_cast<int32_t>(value);
        } else if constexpr (std::is_signed_v<T> || sizeof(T) < 8) {
            value_ = static_cast<int64_t>(value);
        } else if (value <= static_cast<T>(INT64_MAX)) {
            value_ = static_cast<int64_t>(value);
        } else {
            value_ = static_cast<double>(value);
        }
    }
    FormatArg(char value) : value_(std::string(1, value)) {} // NOLINT
    FormatArg(double value) : value_(value) {} // NOLINT
    FormatArg(float value) : value_(static_cast<double>(value)) {} // NOLINT
    FormatArg(std::string value) : value_(std::move(value)) {} // NOLINT
    FormatArg(std::string_view value) : value_(std::string(value)) {} // NOLINT
    FormatArg(const char* value) : value_(std::string(value ? value : "")) {} // NOLINT
    // An absent text formats as "".
    FormatArg(const std::optional<std::string>& value) : value_(value.value_or("")) {} // NOLINT

    using Value = std::variant<bool, int32_t, int64_t, double, std::string>;
    const Value& value() const { return value_; }

private:
    Value value_;
};

struct FormatResult {
    bool ok = true;
    std::string text;  // the formatted text when ok
    std::string error; // what was wrong when not ok
};

class CompositeFormat {
public:
    // Items: "{index[,alignment][:format]}". Alignment pads the item's text with spaces to that many
    // characters, on the left for a positive number and on the right for a negative one. Formats for whole
    // numbers: "D"n (at least n digits), "N"n (digit groups of the current culture, n decimals, 2 by default),
    // "F"n (n decimals, 2 by default); for whole numbers and reals, "N"n, "F"n and digit patterns of "0"
    // (a digit always written), "#" (a digit written where significant), "." (the decimal mark) and ","
    // (between digits: digit groups; just left of the decimal mark: a thousandth) such as "0000", "0.0" or
    // "#,##0.00". A pattern rounds a real at 15 significant digits first, then halves away from zero, so
    // 0.05 with "0.0" is "0.1"; "N" and "F" round the real's exact value. A real without a format is its
    // shortest round-trip text, with an exponent ("1E+20", "1E-05") from 1E+15 on and below 1E-04. Any
    // other format, and any format on a text or a boolean, gives the value's plain text. Errors: an index
    // past the arguments, an item that is not closed or not well formed, and a lone "}".
    static FormatResult Format(std::string_view pattern, std::span<const FormatArg> args);

    template <class... A> static FormatResult FormatWith(std::string_view pattern, A&&... args) {
        const FormatArg list[] = {FormatArg(std::forward<A>(args))..., FormatArg(0)};
        return Format(pattern, std::span<const FormatArg>(list, sizeof...(A)));
    }

    // A value's text with an item's format (no braces), as inside Format.
    static std::string FormatValue(const FormatArg& arg, std::string_view format);
};

} // namespace zorbalo
