// Names sort, match and measure the same on every machine: NFC, collation, lower-casing and UTF-16 cuts.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/TextCulture.h"

namespace zorbalo {
namespace {

class TextCultureTest : public ::testing::Test {
protected:
    void SetUp() override { TextCulture::SetCurrent("en"); }
    void TearDown() override { TextCulture::SetCurrent("en"); }
};

const std::string joseNfc = "Jos\xC3\xA9";   // é as one character
const std::string joseNfd = "Jose\xCC\x81";  // e + combining acute

TEST_F(TextCultureTest, NormalisesToComposedForm) {
    EXPECT_EQ(TextCulture::ToNfc(joseNfd), joseNfc);
    EXPECT_EQ(TextCulture::ToNfc(joseNfc), joseNfc);
    EXPECT_TRUE(TextCulture::IsNfc(joseNfc));
    EXPECT_FALSE(TextCulture::IsNfc(joseNfd));
    // Ill-formed UTF-8 does not survive as such.
    EXPECT_TRUE(TextCulture::IsNfc(TextCulture::ToNfc("a\xFF" "b")));
}

TEST_F(TextCultureTest, SortsAccentedNamesWithTheirLettersNotAfterZ) {
    std::vector<std::string> names = {"Zidane", "\xC3\x89mile", "Eto", "ana", "Bruno"};
    std::sort(names.begin(), names.end(), TextCulture::Less);
    const std::vector<std::string> expected = {"ana", "Bruno", "\xC3\x89mile", "Eto", "Zidane"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(TextCulture::Compare("abc", "abc"), 0);
    EXPECT_LT(TextCulture::Compare("a", "B"), 0) << "culture order, not byte order";
}

TEST_F(TextCultureTest, CultureChangesTheOrder) {
    // Swedish puts Ö after Z; English sorts it with O.
    TextCulture::SetCurrent("en");
    EXPECT_LT(TextCulture::Compare("\xC3\x96sten", "Zeta"), 0);
    TextCulture::SetCurrent("sv");
    EXPECT_GT(TextCulture::Compare("\xC3\x96sten", "Zeta"), 0);
}

TEST_F(TextCultureTest, LowerCasesBeyondAscii) {
    EXPECT_EQ(TextCulture::ToLower("\xC3\x89MILE"), "\xC3\xA9mile");
    EXPECT_EQ(TextCulture::ToLower("\xD0\x90\xD0\x9D\xD0\x94\xD0\xA0\xD0\x95\xD0\x99"),  // АНДРЕЙ
              "\xD0\xB0\xD0\xBD\xD0\xB4\xD1\x80\xD0\xB5\xD0\xB9");                        // андрей
    TextCulture::SetCurrent("tr");
    EXPECT_EQ(TextCulture::ToLower("I"), "\xC4\xB1") << "Turkish dotless i";
    const uint64_t before = TextCulture::Generation();
    TextCulture::SetCurrent("en");
    EXPECT_NE(TextCulture::Generation(), before);
    EXPECT_EQ(TextCulture::ToLower("I"), "i");
}

// A club's name in the club screen's panels: accents kept, a letter that grows ("ß" to "SS") grown.
TEST_F(TextCultureTest, UpperCasesBeyondAscii) {
    TextCulture::SetCurrent("en");
    EXPECT_EQ(TextCulture::ToUpper("Atl\xC3\xA9tico S\xC3\xA3o Jo\xC3\xA3o"), "ATL\xC3\x89TICO S\xC3\x83O JO\xC3\x83O");
    EXPECT_EQ(TextCulture::ToUpper("Stra\xC3\x9F" "e"), "STRASSE");
    EXPECT_EQ(TextCulture::ToUpper(""), "");
    TextCulture::SetCurrent("tr");
    EXPECT_EQ(TextCulture::ToUpper("i"), "\xC4\xB0") << "Turkish dotted capital I";
    TextCulture::SetCurrent("en");
}

TEST_F(TextCultureTest, LengthsAndCutsCountUtf16Units) {
    const std::string fraktur = "\xF0\x9D\x94\x84";  // U+1D504, two UTF-16 units
    struct Case {
        std::string text;
        int units;
        int cutAt;
        std::string cut;
    };
    const std::vector<Case> cases = {
        {"abcdef", 6, 4, "abcd"},
        {joseNfc, 4, 3, "Jos"},
        {"\xE6\x9D\x8E\xE6\x98\x8E", 2, 1, "\xE6\x9D\x8E"},  // 李明
        {"ab" + fraktur, 4, 4, "ab" + fraktur},
        // A cut that would split the pair stops before it.
        {"ab" + fraktur, 4, 3, "ab"},
        {"abc", 3, 10, "abc"},
        {"abc", 3, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextCulture::Utf16Length(c.text), c.units) << c.text;
        EXPECT_EQ(TextCulture::CutToUtf16Units(c.text, c.cutAt), c.cut) << c.text << " at " << c.cutAt;
    }
}

} // namespace
} // namespace zorbalo
