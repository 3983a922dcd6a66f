// Reading and writing the numbers of form rows. std::from_chars does the conversion (it never consults the C
// locale, so the process's locale cannot change what a form accepts); the text is checked and normalised to
// its plain ASCII form first, since from_chars alone would accept neither the "+" sign nor the culture's mark.
#include "ui/ParameterNumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include <fmt/format.h>

#include "foundation/Util.h"
#include "platform/services/Culture.h"

namespace zorbalo {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes a leading sign off the text: "+", "-" or the culture's minus sign. True when it was a minus.
bool TakeSign(std::string_view& text) {
    const std::string& minus = platform::Culture::Current().negativeSign;
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        return false;
    }
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
        return true;
    }
    if (!minus.empty() && minus != "-" && text.starts_with(minus)) {
        text.remove_prefix(minus.size());
        return true;
    }
    return false;
}

} // namespace

std::string_view ParameterNumberText::DecimalMark() { return platform::Culture::Current().decimalSeparator; }

std::optional<int32_t> ParameterNumberText::ReadWholeNumber(std::string_view text) {
    text = Util::TrimWhiteSpace(text);
    const bool negative = TakeSign(text);
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (!IsDigit(c)) return std::nullopt;
    // The digits with the sign in front, so that the most negative value reads as well.
    const std::string plain = (negative ? "-" : "") + std::string(text);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}

std::optional<float> ParameterNumberText::ReadRealNumber(std::string_view text) {
    text = Util::TrimWhiteSpace(text);
    const bool negative = TakeSign(text);
    const std::string_view mark = DecimalMark();

    // digits [mark digits] [(e|E) [sign] digits], at least one digit before the exponent.
    std::string plain = negative ? "-" : "";
    size_t i = 0;
    int mantissaDigits = 0;
    // Where the first significant digit stands, for telling overflow from underflow: the significant digits
    // before the mark, or, without any, the zeros after the mark in front of the first one.
    int integerDigits = 0;
    int fractionZeros = 0;
    bool leadingZeros = true;
    while (i < text.size() && IsDigit(text[i])) {
        if (text[i] != '0') leadingZeros = false;
        if (!leadingZeros) ++integerDigits;
        plain += text[i++];
        ++mantissaDigits;
    }
    if (text.compare(i, mark.size(), mark) == 0) {
        i += mark.size();
        plain += '.';
        while (i < text.size() && IsDigit(text[i])) {
            if (leadingZeros && text[i] == '0')
                ++fractionZeros;
            else
                leadingZeros = false;
            plain += text[i++];
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) return std::nullopt;
    int exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        bool minusExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            minusExponent = text[i] == '-';
            plain += text[i++];
        }
        const size_t digitsStart = i;
        // Only its sign and rough size matter below, so a huge exponent is held at a bound instead of
        // overflowing.
        int magnitude = 0;
        while (i < text.size() && IsDigit(text[i])) {
            if (magnitude < 100000) magnitude = magnitude * 10 + (text[i] - '0');
            plain += text[i++];
        }
        if (i == digitsStart) return std::nullopt;
        exponent = minusExponent ? -magnitude : magnitude;
    }
    if (i != text.size()) return std::nullopt;

    // Read straight into a float, so that the shortest text of a float (FLT_MAX's too) rounds back to it.
    float value = 0.0f;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (end != plain.data() + plain.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Beyond the range: too large (1 or more) is a failure, too small is zero.
        const int order = integerDigits > 0 ? integerDigits + exponent : exponent - fractionZeros;
        if (order > 0) return std::nullopt;
        return negative ? -0.0f : 0.0f;
    }
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ParameterNumberText::RealText(float value) {
    std::string text = fmt::format("{}", value);
    std::string out;
    out.reserve(text.size() + 2);
    for (char c : text) {
        if (c == '.')
            out += DecimalMark();
        else if (c == '-' && out.empty())
            out += platform::Culture::Current().negativeSign;
        else
            out += c;
    }
    return out;
}

std::string ParameterNumberText::WholeNumberText(int64_t value) { return Util::AttendanceString(value); }

} // namespace zorbalo
