// Reading the numbers typed into a form's rows: blanks and a "+" are allowed, the culture's decimal mark
// separates a fraction, and anything else (another mark, group separators, words, a value too large for its
// type) does not read; the texts the rows show read back as the same number.
#include "ui/ParameterNumberText.h"

#include <cfloat>
#include <climits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/services/Culture.h"

namespace zorbalo {
namespace {

class ParameterNumberTextTest : public ::testing::Test {
protected:
    void TearDown() override { platform::Culture::SetCurrent(platform::Culture{}); }
    // As the C library describes an English and a Spanish locale (Spanish groups no digits and writes "1,5").
    static platform::Culture English() { return platform::Culture::FromNumericConventions(",", "\3\3", "."); }
    static platform::Culture Spanish() {
        return platform::Culture::FromNumericConventions(".", std::string(1, static_cast<char>(CHAR_MAX)), ",");
    }
};

TEST_F(ParameterNumberTextTest, WholeNumbers) {
    const std::pair<const char*, std::optional<int32_t>> cases[] = {
        {"12", 12},
        {" +12 ", 12},
        {"\t-7\n", -7},
        {"0042", 42},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},  // one past the top: refused, never wrapped
        {"4294967308", std::nullopt},
        {"-2147483649", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"+-5", std::nullopt},
        {"1 2", std::nullopt},
        {"1,000", std::nullopt},
        {"12.0", std::nullopt},
        {"12a", std::nullopt},
        {"0x1F", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParameterNumberText::ReadWholeNumber(text), expected) << text;
}

TEST_F(ParameterNumberTextTest, RealNumbersFollowTheCulturesDecimalMark) {
    const std::pair<const char*, std::optional<float>> point[] = {
        {"1.5", 1.5f}, {" +2.25 ", 2.25f}, {"-3", -3.0f}, {".5", 0.5f}, {"5.", 5.0f}, {"2e3", 2000.0f},
        {"1.5E-2", 0.015f}, {"1e-60", 0.0f}, {"3.4e38", 3.4e38f},
        // Too close to zero however the digits stand around the mark; too large however they stand.
        {"0.0000000000000000000000000000000000000000000000001e2", 0.0f}, {"-0.000001e-45", -0.0f},
        {"0.01e41", std::nullopt}, {"00000.5e39", std::nullopt},
        {"1,5", std::nullopt}, {"1.2.3", std::nullopt}, {"3.5e38", std::nullopt}, {"1e400", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {".", std::nullopt}, {"1e", std::nullopt},
        {"", std::nullopt}, {"1,000.5", std::nullopt}};
    for (const auto& [text, expected] : point) EXPECT_EQ(ParameterNumberText::ReadRealNumber(text), expected) << text;

    // A culture that writes its fractions with ",", and its minus sign is its own.
    platform::Culture spanish = Spanish();
    spanish.negativeSign = "\xE2\x88\x92";
    platform::Culture::SetCurrent(spanish);
    EXPECT_EQ(ParameterNumberText::DecimalMark(), ",");
    EXPECT_EQ(ParameterNumberText::ReadRealNumber("1,5"), 1.5f);
    EXPECT_EQ(ParameterNumberText::ReadRealNumber("\xE2\x88\x92" "2,5"), -2.5f);
    EXPECT_EQ(ParameterNumberText::ReadRealNumber("1.5"), std::nullopt);
    EXPECT_EQ(ParameterNumberText::ReadWholeNumber("\xE2\x88\x92" "4"), -4);
}

TEST_F(ParameterNumberTextTest, WhatARowShowsReadsBackAsTheSameNumberInEnglishAndSpanish) {
    struct Language {
        const char* name;
        platform::Culture culture;
        const char* shown;
    };
    for (const Language& l : {Language{"English", English(), "1.25"}, Language{"Spanish", Spanish(), "1,25"}}) {
        platform::Culture::SetCurrent(l.culture);
        EXPECT_EQ(ParameterNumberText::RealText(1.25f), l.shown) << l.name;
        // Text to value to text, and value to text to value.
        const std::optional<float> read = ParameterNumberText::ReadRealNumber(l.shown);
        ASSERT_EQ(read, 1.25f) << l.name;
        EXPECT_EQ(ParameterNumberText::RealText(*read), l.shown) << l.name;
        for (float value : {0.0f, 1.5f, -0.1f, 1.0f / 3.0f, 123456.78f, 3e-20f, FLT_MAX}) {
            const std::string shown = ParameterNumberText::RealText(value);
            EXPECT_EQ(ParameterNumberText::ReadRealNumber(shown), value) << shown << " in " << l.name;
        }
    }
    platform::Culture::SetCurrent(English());
    EXPECT_EQ(ParameterNumberText::WholeNumberText(1440), "1,440");
    platform::Culture::SetCurrent(Spanish());
    EXPECT_EQ(ParameterNumberText::WholeNumberText(1440), "1.440") << "grouped, but never with the decimal mark";
}

} // namespace
} // namespace zorbalo
