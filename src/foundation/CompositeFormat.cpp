// The composite formatter of translated texts and the few number formats those texts use.
#include "foundation/CompositeFormat.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/services/Culture.h"

namespace zorbalo {

namespace {

// Indexes, widths and precisions beyond these are typing errors in a text, not real requests; the bound also
// keeps a bad text from asking for a huge allocation.
constexpr int kMaxIndex = 999'999;
constexpr int kMaxWidth = 999'999;
constexpr int kMaxPrecision = 99;

FormatResult Failure(std::string why) { return FormatResult{false, {}, std::move(why)}; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The culture names no decimal mark; the usual pairs are "," with "." and "." with ",".
std::string_view DecimalMark(const platform::Culture& culture) {
    return culture.groupSeparator == "." ? std::string_view(",") : std::string_view(".");
}

// Digits of a non-negative integer text grouped in threes.
std::string Grouped(std::string_view digits, std::string_view separator) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * separator.size());
    for (size_t i = 0; i < digits.size(); ++i) {
        out += digits[i];
        const size_t left = digits.size() - 1 - i;
        if (left > 0 && left % 3 == 0) out += separator;
    }
    return out;
}

std::string Magnitude(int64_t value) {
    // Unsigned, so that the most negative value has a magnitude too.
    const uint64_t m = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return fmt::format("{}", m);
}

enum class Style { Plain, Digits, Number, Fixed };

struct NumberFormat {
    Style style = Style::Plain;
    int precision = -1; // -1: the style's default
};

// "D2", "n0", "F", "000"; anything else is Plain.
NumberFormat ParseNumberFormat(std::string_view format) {
    if (format.empty()) return {};
    if (format.find_first_not_of('0') == std::string_view::npos) {
        if (format.size() > static_cast<size_t>(kMaxPrecision)) return {};
        return {Style::Digits, static_cast<int>(format.size())};
    }
    Style style;
    switch (format[0]) {
    case 'D':
    case 'd': style = Style::Digits; break;
    case 'N':
    case 'n': style = Style::Number; break;
    case 'F':
    case 'f': style = Style::Fixed; break;
    default: return {};
    }
    const std::string_view digits = format.substr(1);
    if (digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string_view::npos) return {};
    int precision = -1;
    if (!digits.empty()) {
        precision = 0;
        for (char c : digits) precision = precision * 10 + (c - '0');
    }
    return {style, precision};
}

std::string FormatInteger(int64_t value, std::string_view format) {
    const platform::Culture& culture = platform::Culture::Current();
    const NumberFormat f = ParseNumberFormat(format);
    std::string digits = Magnitude(value);
    std::string body;
    switch (f.style) {
    case Style::Plain: body = std::move(digits); break;
    case Style::Digits:
        if (f.precision > static_cast<int>(digits.size()))
            digits.insert(0, static_cast<size_t>(f.precision) - digits.size(), '0');
        body = std::move(digits);
        break;
    case Style::Number:
    case Style::Fixed: {
        body = f.style == Style::Number ? Grouped(digits, culture.groupSeparator) : digits;
        const int decimals = f.precision < 0 ? 2 : f.precision;
        if (decimals > 0) {
            body += DecimalMark(culture);
            body.append(static_cast<size_t>(decimals), '0');
        }
        break;
    }
    }
    return value < 0 ? culture.negativeSign + body : body;
}

// The fixed-point digits of a non-negative finite value with halves rounded away from zero, as the game's
// texts round them: the exact digits well past the last one shown decide, so 2.5 whole is 3 and 0.125 with two
// decimals is 0.13, while 1.005 (really 1.00499...) keeps 1.00.
std::string FixedHalfAwayFromZero(double magnitude, int decimals) {
    const std::string exact = fmt::format("{:.{}f}", magnitude, decimals + 25);
    const size_t point = exact.find('.');
    std::string text = exact.substr(0, decimals > 0 ? point + 1 + static_cast<size_t>(decimals) : point);
    if (exact[point + 1 + static_cast<size_t>(decimals)] < '5') return text;
    for (size_t i = text.size(); i-- > 0;) {
        if (text[i] == '.') continue;
        if (text[i] != '9') {
            ++text[i];
            return text;
        }
        text[i] = '0';
    }
    return "1" + text;
}

std::string FormatReal(double value, std::string_view format) {
    const platform::Culture& culture = platform::Culture::Current();
    const NumberFormat f = ParseNumberFormat(format);
    if (!std::isfinite(value) || f.style == Style::Plain || (f.style == Style::Digits && format[0] != '0'))
        return fmt::format("{}", value);
    const int decimals = f.style == Style::Digits ? 0 : (f.precision < 0 ? 2 : f.precision);
    // Rounded first, so that a value that rounds to zero shows no minus sign.
    std::string text = FixedHalfAwayFromZero(std::fabs(value), decimals);
    const bool negative = value < 0 && text.find_first_not_of("0.") != std::string::npos;
    std::string integral = text.substr(0, text.find('.'));
    const std::string fraction = decimals > 0 ? text.substr(text.find('.') + 1) : std::string();
    std::string body;
    if (f.style == Style::Digits) {
        if (f.precision > static_cast<int>(integral.size()))
            integral.insert(0, static_cast<size_t>(f.precision) - integral.size(), '0');
        body = std::move(integral);
    } else {
        body = f.style == Style::Number ? Grouped(integral, culture.groupSeparator) : integral;
        if (decimals > 0) {
            body += DecimalMark(culture);
            body += fraction;
        }
    }
    return negative ? culture.negativeSign + body : body;
}

// Characters, not bytes: the continuation bytes of UTF-8 are not counted.
size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

} // namespace

std::string CompositeFormat::FormatValue(const FormatArg& arg, std::string_view format) {
    struct Visitor {
        std::string_view format;
        std::string operator()(bool b) const { return std::string(BoolText(b)); }
        std::string operator()(int32_t i) const { return FormatInteger(i, format); }
        std::string operator()(int64_t i) const { return FormatInteger(i, format); }
        std::string operator()(double d) const { return FormatReal(d, format); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{format}, arg.value());
}

FormatResult CompositeFormat::Format(std::string_view pattern, std::span<const FormatArg> args) {
    FormatResult result;
    std::string& out = result.text;
    out.reserve(pattern.size() + 16 * args.size());
    const size_t n = pattern.size();
    size_t i = 0;
    while (i < n) {
        const char c = pattern[i];
        if (c == '}') {
            if (i + 1 < n && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return Failure(fmt::format("a lone '}}' at position {}", i));
        }
        if (c != '{') {
            const size_t next = pattern.find_first_of("{}", i);
            const size_t end = next == std::string_view::npos ? n : next;
            out.append(pattern.substr(i, end - i));
            i = end;
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const size_t itemStart = i++;
        auto malformed = [&] { return Failure(fmt::format("a malformed item at position {}", itemStart)); };

        if (i == n || !IsDigit(pattern[i])) return malformed();
        int index = 0;
        while (i < n && IsDigit(pattern[i])) {
            index = index * 10 + (pattern[i++] - '0');
            if (index > kMaxIndex) return malformed();
        }
        while (i < n && pattern[i] == ' ') ++i;

        int width = 0;
        bool leftAlign = false;
        if (i < n && pattern[i] == ',') {
            ++i;
            while (i < n && pattern[i] == ' ') ++i;
            if (i < n && pattern[i] == '-') {
                leftAlign = true;
                ++i;
            }
            if (i == n || !IsDigit(pattern[i])) return malformed();
            while (i < n && IsDigit(pattern[i])) {
                width = width * 10 + (pattern[i++] - '0');
                if (width > kMaxWidth) return malformed();
            }
            while (i < n && pattern[i] == ' ') ++i;
        }

        std::string_view format;
        if (i < n && pattern[i] == ':') {
            const size_t formatStart = ++i;
            while (i < n && pattern[i] != '}') {
                if (pattern[i] == '{') return malformed();
                ++i;
            }
            format = pattern.substr(formatStart, i - formatStart);
        }
        if (i == n || pattern[i] != '}') return malformed();
        ++i;

        if (static_cast<size_t>(index) >= args.size())
            return Failure(fmt::format("item {{{}}} but {} argument(s)", index, args.size()));

        std::string text = FormatValue(args[static_cast<size_t>(index)], format);
        const size_t length = CharacterCount(text);
        if (static_cast<size_t>(width) > length) {
            const size_t pad = static_cast<size_t>(width) - length;
            if (leftAlign) {
                out += text;
                out.append(pad, ' ');
            } else {
                out.append(pad, ' ');
                out += text;
            }
        } else {
            out += text;
        }
    }
    return result;
}

} // namespace zorbalo
