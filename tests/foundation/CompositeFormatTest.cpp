// The composite formatter of translated texts: items by position with alignment and number formats, literal
// braces, and every malformed text reported as an error instead of a wrong text.
#include "foundation/CompositeFormat.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/Culture.h"

namespace zorbalo {
namespace {

class CompositeFormatTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Culture::SetCurrent(platform::Culture{}); }
    void TearDown() override { platform::Culture::SetCurrent(platform::Culture{}); }
};

struct Case {
    const char* pattern;
    std::vector<FormatArg> args;
    const char* expected;
};

TEST_F(CompositeFormatTest, FormatsItemsByPosition) {
    const std::vector<Case> cases = {
        {"{0} goals", {3}, "3 goals"},
        {"{1} {0}", {"1,234", "\xE2\x82\xAC"}, "\xE2\x82\xAC 1,234"},
        {"{0}{0}{2}", {"a", "b", "c"}, "aac"},
        {"no items", {7}, "no items"},
        {"{{0}} is {0}", {"x"}, "{0} is x"},
        {"}}{{", {}, "}{"},
        {"{0}", {true}, "True"},
        {"{0}", {INT64_C(-9223372036854775807) - 1}, "-9223372036854775808"},
        {"{0}", {std::optional<std::string>()}, ""},
        {"{0}", {'c'}, "c"},
        // Alignment counts characters, not bytes.
        {"[{0,5}]", {"ab"}, "[   ab]"},
        {"[{0,-5}]", {"ab"}, "[ab   ]"},
        {"[{0,3}]", {"\xC3\xA7\xC3\xA3o"}, "[\xC3\xA7\xC3\xA3o]"},
        {"[{0,2}]", {"long"}, "[long]"},
        {"[{0 , 4 :D2}]", {7}, "[  07]"},
        // Number formats.
        {"{0:D3}", {7}, "007"},
        {"{0:d2}", {-7}, "-07"},
        {"{0:D}", {12345}, "12345"},
        {"{0:00}", {5}, "05"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N0}", {INT64_C(-1234567890123)}, "-1,234,567,890,123"},
        {"{0:N}", {1234}, "1,234.00"},
        {"{0:F1}", {3}, "3.0"},
        {"{0:F2}", {2.345678}, "2.35"},
        {"{0:N1}", {1234.56}, "1,234.6"},
        {"{0:N0}", {-0.2}, "0"},
        {"{0:00}", {7.6}, "08"},
        // Halves round away from zero on the value's exact digits.
        {"{0:0}", {52.5}, "53"},
        {"{0:0}", {-2.5}, "-3"},
        {"{0:N0}", {0.5}, "1"},
        {"{0:F2}", {0.125}, "0.13"},
        {"{0:F2}", {1.005}, "1.00"},
        {"{0:N1}", {999.95}, "1,000.0"},
        {"{0:N1}", {9999.75}, "9,999.8"},
        {"{0:F0}", {99.5}, "100"},
        // A format the value does not take, or one the texts never use, gives the plain text.
        {"{0:D2}", {2.5}, "2.5"},
        {"{0:X4}", {255}, "255"},
        {"{0:N0}", {"text"}, "text"},
        {"{0:}", {12}, "12"},
    };
    for (const Case& c : cases) {
        const FormatResult r = CompositeFormat::Format(c.pattern, c.args);
        EXPECT_TRUE(r.ok) << c.pattern << ": " << r.error;
        EXPECT_EQ(r.text, c.expected) << c.pattern;
    }
}

TEST_F(CompositeFormatTest, DigitPatterns) {
    const std::vector<Case> cases = {
        // A real is cut to 15 significant digits before it is rounded, so 0.15 and 1.005, a little below
        // their typed value, round up as typed (as 0.05, a little above, does anyway); 2.25 is an exact half.
        {"{1:0.0}", {"x", 2.25}, "2.3"},
        {"{0:0.0}", {0.05}, "0.1"},
        {"{0:0.0}", {0.15}, "0.2"},
        {"{0:0.00}", {1.005}, "1.01"},
        {"{0:0.0}", {-0.05}, "-0.1"},
        {"{0:0.0}", {-0.04}, "0.0"},
        {"{0:0.0}", {0.95}, "1.0"},
        {"{0:00.0}", {9.96}, "10.0"},
        {"{0:0.0}", {123456789012345678.0}, "123456789012346000.0"},
        {"{0:0.0}", {3}, "3.0"},
        {"{0:0.0}", {0.1f}, "0.1"},
        // "0" is always written, "#" only where it is significant, a decimal mark only before decimals.
        {"{0:0000}", {-7}, "-0007"},
        {"{0:#}", {0}, ""},
        {"{0:#.##}", {0.5}, ".5"},
        {"{0:0.##}", {2.0}, "2"},
        {"{0:0.##}", {2.125}, "2.13"},
        {"{0:#0.0#}", {3}, "3.0"},
        {"{0:0.0.0}", {1.25}, "1.25"},
        // Commas between digits group them, commas just left of the decimal mark divide by a thousand each,
        // and commas among the decimals mean nothing.
        {"{0:#,##0.00}", {1234567.891}, "1,234,567.89"},
        {"{0:#,#}", {1234567}, "1,234,567"},
        {"{0:#,##0}", {INT64_C(-9223372036854775807) - 1}, "-9,223,372,036,854,775,808"},
        {"{0:0,000}", {5}, "0,005"},
        {"{0:0,}", {1500}, "2"},
        {"{0:0,,.0}", {2500000}, "2.5"},
        {"{0:0.0,}", {2500}, "2500.0"},
        {"{0:#,##0,}", {-1234567}, "-1,235"},
        {"[{0,7:0.0}]", {2.25}, "[    2.3]"},
        // Other characters are no digit pattern.
        {"{0:0.0%}", {0.25}, "0.25"},
    };
    for (const Case& c : cases) {
        const FormatResult r = CompositeFormat::Format(c.pattern, c.args);
        EXPECT_TRUE(r.ok) << c.pattern << ": " << r.error;
        EXPECT_EQ(r.text, c.expected) << c.pattern;
    }
}

TEST_F(CompositeFormatTest, RealsWithoutAFormatTakeAnUpperCaseExponentWhenFarFromOne) {
    const std::vector<Case> cases = {
        {"{0}", {2.25}, "2.25"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {100.0}, "100"},
        {"{0}", {-0.0}, "-0"},
        {"{0}", {1e14}, "100000000000000"},
        {"{0}", {1e15}, "1E+15"},
        {"{0}", {1e20}, "1E+20"},
        {"{0}", {123456789012345678.0}, "1.2345678901234568E+17"},
        {"{0}", {1.7976931348623157e308}, "1.7976931348623157E+308"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {0.00001}, "1E-05"},
        {"{0}", {-1.5e-7}, "-1.5E-07"},
        {"{0}", {5e-324}, "5E-324"},
        {"{0:X2}", {1e20}, "1E+20"},
    };
    for (const Case& c : cases) EXPECT_EQ(CompositeFormat::Format(c.pattern, c.args).text, c.expected);
}

TEST_F(CompositeFormatTest, NumbersFollowTheCulture) {
    platform::Culture::SetCurrent(
        platform::Culture{.groupSeparator = ".", .negativeSign = "\xE2\x88\x92", .decimalSeparator = ","});
    EXPECT_EQ(CompositeFormat::FormatWith("{0:N0}", -1234567).text, "\xE2\x88\x92" "1.234.567");
    EXPECT_EQ(CompositeFormat::FormatWith("{0:N2}", 1234.5).text, "1.234,50");
    EXPECT_EQ(CompositeFormat::FormatWith("{0:#,##0.0}", -1234.56).text, "\xE2\x88\x92" "1.234,6");
    EXPECT_EQ(CompositeFormat::FormatWith("{0:0.00}", 2).text, "2,00");
}

TEST_F(CompositeFormatTest, MalformedTextsAreErrors) {
    const std::vector<Case> cases = {
        {"{1}", {"only one"}, ""},
        {"{0}", {}, ""},
        {"{", {1}, ""},
        {"text {0", {1}, ""},
        {"{a}", {1}, ""},
        {"{}", {1}, ""},
        {"{ 0}", {1}, ""},
        {"{-1}", {1}, ""},
        {"a } b", {1}, ""},
        {"{0,}", {1}, ""},
        {"{0,x}", {1}, ""},
        {"{0:D{2}}", {1}, ""},
        {"{0 x}", {1}, ""},
        {"{99999999999}", {1}, ""},
        {"{0,99999999999}", {1}, ""},
    };
    for (const Case& c : cases) {
        const FormatResult r = CompositeFormat::Format(c.pattern, c.args);
        EXPECT_FALSE(r.ok) << c.pattern << " gave " << r.text;
        EXPECT_FALSE(r.error.empty()) << c.pattern;
    }
}

} // namespace
} // namespace zorbalo
