// The value one option carries between its field, the preferences store and a form row: a tagged value of a
// boolean, a 16-, 32- or 64-bit integer, a real or a text, where a text may be absent. The kind decides how the
// options engine stores, reads and shows it, so it is kept exactly as the caller gave it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace zorbalo {

class OptionValue {
public:
    enum class Kind { Absent, Bool, Int16, Int32, Int64, Real, Text };

    // An absent text.
    OptionValue() = default;
    OptionValue(std::nullopt_t) {} // NOLINT: options are written as plain values
    OptionValue(bool value) : value_(value) {} // NOLINT
    OptionValue(int16_t value) : value_(value) {} // NOLINT
    OptionValue(int32_t value) : value_(value) {} // NOLINT
    OptionValue(int64_t value) : value_(value) {} // NOLINT
    // int64_t is `long` here; `long long` literals (5LL) are 64-bit too.
    template <class T>
        requires(std::is_same_v<T, long long> && !std::is_same_v<long long, int64_t>)
    OptionValue(T value) : value_(static_cast<int64_t>(value)) {} // NOLINT
    OptionValue(double value) : value_(value) {} // NOLINT
    OptionValue(float value) : value_(static_cast<double>(value)) {} // NOLINT
    OptionValue(std::string value) : value_(std::move(value)) {} // NOLINT
    OptionValue(std::string_view value) : value_(std::string(value)) {} // NOLINT
    // Without this a literal would turn into a boolean.
    OptionValue(const char* value) { // NOLINT
        if (value != nullptr) value_ = std::string(value);
    }
    OptionValue(const std::optional<std::string>& value) { // NOLINT
        if (value) value_ = *value;
    }

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool IsAbsent() const { return kind() == Kind::Absent; }
    bool IsBool() const { return kind() == Kind::Bool; }
    // Any width.
    bool IsInteger() const { return kind() == Kind::Int16 || kind() == Kind::Int32 || kind() == Kind::Int64; }
    bool IsReal() const { return kind() == Kind::Real; }
    // A text, present or absent: an absent value counts as a text.
    bool IsText() const { return kind() == Kind::Text || kind() == Kind::Absent; }

    // A boolean as it is; an integer is true when not 0; anything else false.
    bool AsBool() const {
        if (const bool* b = std::get_if<bool>(&value_)) return *b;
        return IsInteger() && AsInt64() != 0;
    }
    // Integers of any width and booleans (1 or 0); a real truncated toward zero when it fits; else 0.
    int64_t AsInt64() const {
        switch (kind()) {
        case Kind::Bool: return std::get<bool>(value_) ? 1 : 0;
        case Kind::Int16: return std::get<int16_t>(value_);
        case Kind::Int32: return std::get<int32_t>(value_);
        case Kind::Int64: return std::get<int64_t>(value_);
        case Kind::Real: {
            const double d = std::get<double>(value_);
            // Converting a real outside the range (or NaN) is undefined.
            return d > -9.2e18 && d < 9.2e18 ? static_cast<int64_t>(d) : 0;
        }
        default: return 0;
        }
    }
    // AsInt64 cut to 32 bits (callers check FitsInt32 where a cut would matter).
    int32_t AsInt32() const { return static_cast<int32_t>(AsInt64()); }
    bool FitsInt32() const {
        const int64_t v = AsInt64();
        return v >= INT32_MIN && v <= INT32_MAX;
    }
    double AsReal() const {
        if (const double* d = std::get_if<double>(&value_)) return *d;
        return static_cast<double>(AsInt64());
    }
    // The text, or none for an absent value and for values of other kinds.
    std::optional<std::string> AsText() const {
        if (const std::string* s = std::get_if<std::string>(&value_)) return *s;
        return std::nullopt;
    }
    // The text, "" for an absent value; other kinds as their plain text form.
    std::string ToString() const {
        switch (kind()) {
        case Kind::Absent: return {};
        case Kind::Bool: return std::get<bool>(value_) ? "true" : "false";
        case Kind::Real: return std::to_string(std::get<double>(value_));
        case Kind::Text: return std::get<std::string>(value_);
        default: return std::to_string(AsInt64());
        }
    }

    // Same kind and same value: a boolean true is not the integer 1.
    friend bool operator==(const OptionValue& a, const OptionValue& b) { return a.value_ == b.value_; }

    // Readable test failures.
    friend void PrintTo(const OptionValue& v, std::ostream* os) {
        static constexpr const char* kNames[] = {"absent", "bool", "int16", "int32", "int64", "real", "text"};
        *os << kNames[static_cast<int>(v.kind())];
        if (!v.IsAbsent()) *os << '(' << v.ToString() << ')';
    }

private:
    // The order matches Kind.
    std::variant<std::monostate, bool, int16_t, int32_t, int64_t, double, std::string> value_;
};

// What a form row calls each time the user changes it (a boolean, or a slider's integer); the row keeps the
// change either way, the result only says whether the handler took it.
using OptionValueChanged = std::function<bool(const OptionValue&)>;

} // namespace zorbalo
