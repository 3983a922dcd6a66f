// Whole and real numbers as the rows of a parameter form show them and read them back from what the user typed.
// A form is saved only when every one of its number rows reads, so the reading is strict: blanks around the
// number and a sign are allowed, the culture's decimal mark separates a real's fraction, and a number too large
// for its type is refused rather than wrapped or cut.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorbalo {

class ParameterNumberText {
public:
    ParameterNumberText() = delete;

    // "+12", " -7 ", "0042". Nothing for an empty text, a fraction, a group separator, a value outside 32 bits.
    static std::optional<int32_t> ReadWholeNumber(std::string_view text);
    // "1.5" (or "1,5" where the culture writes it so), "-3", "+.25", "2e3". Nothing for an empty text, the other
    // decimal mark, words such as "inf" or "nan", or a value beyond the single-precision range; a value too close
    // to zero for it reads as 0.
    static std::optional<float> ReadRealNumber(std::string_view text);

    // The shortest text that reads back as the same real, with the culture's decimal mark and minus sign.
    static std::string RealText(float value);
    // A whole number grouped in threes the culture's way ("1,440").
    static std::string WholeNumberText(int64_t value);

    // The culture's decimal mark, as the composite formatter writes it too.
    static std::string_view DecimalMark();
};

} // namespace zorbalo
