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

TEST_F(CompositeFormatTest, NumbersFollowTheCulture) {
    platform::Culture::SetCurrent(platform::Culture{.groupSeparator = ".", .negativeSign = "\xE2\x88\x92"});
    EXPECT_EQ(CompositeFormat::FormatWith("{0:N0}", -1234567).text, "\xE2\x88\x92" "1.234.567");
    // With "." grouping the decimal mark is ",".
    EXPECT_EQ(CompositeFormat::FormatWith("{0:N2}", 1234.5).text, "1.234,50");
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
