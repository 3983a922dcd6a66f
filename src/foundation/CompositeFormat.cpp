// The composite formatter of translated texts and the few number formats those texts use.
#include "foundation/CompositeFormat.h"

#include <charconv>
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

// "D2", "n0", "F"; anything else is Plain.
NumberFormat ParseNumberFormat(std::string_view format) {
    if (format.empty()) return {};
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

// A pattern of digit placeholders such as "0.0", "#,##0.00" or "0000": "0" is a digit always written, "#" one
// written only where it is significant, the first "." the decimal mark, a "," between placeholders of the
// whole part turns on digit groups, and each "," just left of the decimal mark (or at the end of the whole
// part) divides the value by a thousand.
struct CustomFormat {
    int minWhole = 0;    // whole digits always written
    int minDecimals = 0; // decimals always written
    int maxDecimals = 0; // decimals written where they are not trailing zeros
    bool grouped = false;
    int thousandScale = 0; // how many times the value is divided by a thousand
};

std::optional<CustomFormat> ParseCustomFormat(std::string_view format) {
    if (format.empty() || format.find_first_not_of("0#.,") != std::string_view::npos) return std::nullopt;
    int placeholders = 0;
    int firstZero = -1;
    int lastZero = -1; // the number of placeholders up to and including the last "0"
    int point = -1;
    int commaAt = -1; // the placeholder count at the latest "," of the whole part
    int commasThere = 0;
    bool grouped = false;
    for (char c : format) {
        switch (c) {
        case '0':
            if (firstZero < 0) firstZero = placeholders;
            lastZero = ++placeholders;
            break;
        case '#': ++placeholders; break;
        case '.':
            if (point < 0) point = placeholders;
            break;
        default: // ','
            // A comma before the first placeholder or among the decimals means nothing.
            if (placeholders == 0 || point >= 0) break;
            if (commaAt == placeholders) {
                ++commasThere;
            } else {
                if (commaAt >= 0) grouped = true;
                commaAt = placeholders;
                commasThere = 1;
            }
            break;
        }
    }
    if (placeholders == 0 || placeholders > kMaxPrecision) return std::nullopt;
    if (point < 0) point = placeholders;
    CustomFormat f;
    if (commaAt >= 0) {
        if (commaAt == point)
            f.thousandScale = commasThere;
        else
            grouped = true;
    }
    f.grouped = grouped;
    f.minWhole = firstZero >= 0 && firstZero < point ? point - firstZero : 0;
    f.minDecimals = lastZero > point ? lastZero - point : 0;
    f.maxDecimals = placeholders - point;
    return f;
}

// A value's magnitude as decimal digits without leading zeros and the place of the decimal mark in them:
// 12.5 is {"125", 2}, 0.05 is {"5", -1}, zero is {"", 0}.
struct DecimalDigits {
    std::string digits;
    int point = 0;
};

DecimalDigits DigitsOf(int64_t value) {
    DecimalDigits d{Magnitude(value), 0};
    if (d.digits == "0") d.digits.clear();
    d.point = static_cast<int>(d.digits.size());
    return d;
}

// A real is first cut to 15 significant digits, as a typed-in figure has, so that 0.05 (really
// 0.05000000000000000277) and 2.25 round alike at their last place; the cut itself rounds to nearest.
DecimalDigits DigitsOf(double magnitude) {
    if (magnitude == 0) return {};
    const std::string e = fmt::format("{:.14e}", magnitude); // "d.ddddddddddddddde+XX"
    const size_t exponentAt = e.find('e');
    DecimalDigits d;
    d.digits = e.substr(0, 1) + e.substr(2, exponentAt - 2);
    d.point = std::stoi(e.substr(exponentAt + 1)) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Rounds to that many decimals (negative: to tens, hundreds ...), halves away from zero.
void RoundTo(DecimalDigits& d, int decimals) {
    const long keep = static_cast<long>(d.point) + decimals;
    if (keep >= static_cast<long>(d.digits.size())) return;
    if (keep < 0) {
        d = {};
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        if (i == 0) {
            d.digits.insert(0, 1, '1');
            ++d.point;
        } else {
            ++d.digits[i - 1];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}

std::string FormatCustom(DecimalDigits d, bool negative, const CustomFormat& f) {
    const platform::Culture& culture = platform::Culture::Current();
    d.point -= 3 * f.thousandScale;
    RoundTo(d, f.maxDecimals);
    auto digitAt = [&d](long i) {
        return i >= 0 && i < static_cast<long>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
    };
    std::string whole;
    for (long i = 0; i < d.point; ++i) whole += digitAt(i);
    if (static_cast<int>(whole.size()) < f.minWhole)
        whole.insert(0, static_cast<size_t>(f.minWhole) - whole.size(), '0');
    std::string fraction;
    for (int j = 0; j < f.maxDecimals; ++j) fraction += digitAt(static_cast<long>(d.point) + j);
    while (static_cast<int>(fraction.size()) > f.minDecimals && fraction.back() == '0') fraction.pop_back();

    std::string body = f.grouped ? Grouped(whole, culture.groupSeparator) : whole;
    if (!fraction.empty()) {
        body += culture.decimalSeparator;
        body += fraction;
    }
    // Rounded first, so that a value that rounds to zero shows no minus sign.
    return negative && !d.digits.empty() ? culture.negativeSign + body : body;
}

// A real's text without a format: the shortest digits that read back as the same value, with an exponent
// ("1E+20", "1.5E-05") from 15 whole digits on and below 0.0001.
std::string PlainReal(double value) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view e(buffer, static_cast<size_t>(written.ptr - buffer)); // "-d.ddde+XX"
    const size_t exponentAt = e.find('e');
    const bool negative = e.front() == '-';
    std::string_view mantissa = e.substr(negative ? 1 : 0, exponentAt - (negative ? 1 : 0));
    std::string digits(mantissa.substr(0, 1));
    if (mantissa.size() > 2) digits.append(mantissa.substr(2));
    int exponent = 0;
    std::from_chars(e.data() + exponentAt + 1 + (e[exponentAt + 1] == '+'), e.data() + e.size(), exponent);

    std::string out = negative ? "-" : "";
    if (exponent >= 15 || exponent < -4) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    } else if (exponent < 0) {
        out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<int>(digits.size()) <= exponent + 1) {
        out += digits + std::string(static_cast<size_t>(exponent + 1) - digits.size(), '0');
    } else {
        const size_t whole = static_cast<size_t>(exponent) + 1;
        out += digits.substr(0, whole) + "." + digits.substr(whole);
    }
    return out;
}

std::string FormatInteger(int64_t value, std::string_view format) {
    if (const std::optional<CustomFormat> custom = ParseCustomFormat(format))
        return FormatCustom(DigitsOf(value), value < 0, *custom);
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
            body += culture.decimalSeparator;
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
    if (!std::isfinite(value)) return PlainReal(value);
    if (const std::optional<CustomFormat> custom = ParseCustomFormat(format))
        return FormatCustom(DigitsOf(std::fabs(value)), value < 0, *custom);
    const platform::Culture& culture = platform::Culture::Current();
    const NumberFormat f = ParseNumberFormat(format);
    if (f.style == Style::Plain || f.style == Style::Digits) return PlainReal(value);
    const int decimals = f.precision < 0 ? 2 : f.precision;
    // Rounded first, so that a value that rounds to zero shows no minus sign.
    std::string text = FixedHalfAwayFromZero(std::fabs(value), decimals);
    const bool negative = value < 0 && text.find_first_not_of("0.") != std::string::npos;
    const std::string integral = text.substr(0, text.find('.'));
    std::string body = f.style == Style::Number ? Grouped(integral, culture.groupSeparator) : integral;
    if (decimals > 0) {
        body += culture.decimalSeparator;
        body += text.substr(text.find('.') + 1);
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
