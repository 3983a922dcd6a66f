// The two escapings, byte for byte: what each keeps, how each writes a blank, and that every other byte of
// the UTF-8 text (a "#" that would end the address, the "&" and "=" that would start another parameter, the
// "%" and "+" that a server would decode) is written as "%XX" in upper case.
#include "platform/net/UrlEscape.h"

#include <gtest/gtest.h>

namespace zorbalo::platform::net {
namespace {

struct EscapeCase {
    const char* text;
    const char* parameter;
    const char* form;
};

TEST(UrlEscapeTest, EachEscapingKeepsOnlyItsOwnCharacters) {
    const EscapeCase cases[] = {
        {"", "", ""},
        {"Linux 6.1.0-13-amd64", "Linux%206.1.0-13-amd64", "Linux+6.1.0-13-amd64"},
        {"#1 SMP", "%231%20SMP", "%231+SMP"},
        {"a&b=c", "a%26b%3Dc", "a%26b%3Dc"},
        {"1+1", "1%2B1", "1%2B1"},
        {"100%", "100%25", "100%25"},
        {"PT-BR/x", "PT-BR/x", "PT-BR%2Fx"},
        {"~home", "~home", "%7Ehome"},
        {"a*b", "a%2Ab", "a*b"},
        {"._-", "._-", "._-"},
        {"\xC3\xA9", "%C3%A9", "%C3%A9"},  // é
        {"?\n\x7F", "%3F%0A%7F", "%3F%0A%7F"},
        {"AZaz09", "AZaz09", "AZaz09"},
    };
    for (const EscapeCase& c : cases) {
        EXPECT_EQ(EscapeParameterValue(c.text), c.parameter) << '"' << c.text << '"';
        EXPECT_EQ(EscapeFormValue(c.text), c.form) << '"' << c.text << '"';
    }
}

TEST(UrlEscapeTest, EveryByteOutsideTheKeptSetIsEscaped) {
    // A zero byte and every byte above 0x7F are escaped like any other; nothing is dropped.
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    for (const std::string& escaped : {EscapeParameterValue(all), EscapeFormValue(all)}) {
        size_t plain = 0, hex = 0;
        for (size_t i = 0; i < escaped.size(); ++i) {
            if (escaped[i] == '%') {
                ASSERT_LE(i + 2, escaped.size() - 1);
                EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(escaped[i + 1])) &&
                            !std::islower(static_cast<unsigned char>(escaped[i + 1])) &&
                            !std::islower(static_cast<unsigned char>(escaped[i + 2])));
                ++hex;
                i += 2;
            } else {
                ++plain;
            }
        }
        EXPECT_EQ(plain + hex, 256u);
    }
    // Letters and digits (62), then "-._~/" and a blank as "%20"; or "*-._" and a blank as "+".
    EXPECT_EQ(EscapeParameterValue(all).size(), 62 + 5 + 3 * (256 - 62 - 5));
    EXPECT_EQ(EscapeFormValue(all).size(), 62 + 4 + 1 + 3 * (256 - 62 - 4 - 1));
}

} // namespace
} // namespace zorbalo::platform::net
