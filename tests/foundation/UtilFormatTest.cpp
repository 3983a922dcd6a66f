// Util's texts: grouped money under different cultures and templates, ordinals, CSV rows, line ends,
// random file names, colours, the UTF-8 to UTF-16 walk and the checksum's fixed values.
#include <climits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/CompositeFormat.h"
#include "foundation/Util.h"
#include "foundation/ZorObject.h"
#include "platform/log/Log.h"
#include "platform/services/Culture.h"

using namespace zorbalo;
using platform::Culture;

namespace {

// Both the culture and Util's money template and symbol are process-wide, so each test starts from
// a fixed "," and "-" culture and a reset Util. Without that the expected texts would depend on
// the machine's settings and on whichever test ran before.
class UtilFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The read has to come before SetCurrent, as TearDown can only put back what was saved
        // here.
        saved_ = Culture::Current();
        Culture::SetCurrent(Culture{",", "-"});
        Util::ResetState();
    }
    void TearDown() override {
        Culture::SetCurrent(saved_);
        Util::ResetState();
    }

private:
    Culture saved_;
};

const std::string kEuro = "\xE2\x82\xAC";

// Collects the walk's units so that they can be compared as one string. The callback returns
// nothing here, which lets the walk run to the end of the text; a callback that returns false ends
// it early.
std::u16string Units(std::string_view utf8) {
    std::u16string units;
    Util::ForEachUtf16Unit(utf8, [&](char16_t u) { units.push_back(u); });
    return units;
}

// The underlying type is a character type on purpose: Kind::Two must reach a CSV row as the number
// 2, not as the character with code 2.
enum class Kind : unsigned char { Zero, One, Two };

} // namespace

// The three texts share one grouping. Money adds the symbol through the template, whose plain
// space comes out as a no-break space (U+00A0), while attendance has no symbol. The thousands form
// drops the last three digits towards zero and does not round: 999 gives 0K, -1500 gives -1K and
// -2500 gives -2K.
TEST_F(UtilFormatTest, MoneyAndAttendanceAreGroupedInThrees) {
    struct Case {
        int64_t amount;
        std::string money, thousand, attendance;
    };
    // The last row matters for the sign handling: the magnitude of INT64_MIN, 9223372036854775808,
    // does not fit in int64_t, so the amount cannot simply be negated before its digits are
    // grouped.
    const Case cases[] = {
        {0, kEuro + "\u00A00", kEuro + "\u00A00K", "0"},
        {999, kEuro + "\u00A0999", kEuro + "\u00A00K", "999"},
        {1000, kEuro + "\u00A01,000", kEuro + "\u00A01K", "1,000"},
        {-1500, kEuro + "\u00A0-1,500", kEuro + "\u00A0-1K", "-1,500"},
        {-2500, kEuro + "\u00A0-2,500", kEuro + "\u00A0-2K", "-2,500"},
        {1500000, kEuro + "\u00A01,500,000", kEuro + "\u00A01,500K", "1,500,000"},
        {1234567, kEuro + "\u00A01,234,567", kEuro + "\u00A01,234K", "1,234,567"},
        {INT64_MAX, kEuro + "\u00A09,223,372,036,854,775,807", kEuro + "\u00A09,223,372,036,854,775K",
         "9,223,372,036,854,775,807"},
        {INT64_MIN, kEuro + "\u00A0-9,223,372,036,854,775,808", kEuro + "\u00A0-9,223,372,036,854,775K",
         "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(Util::MoneyString(c.amount), c.money);
        EXPECT_EQ(Util::MoneyStringThousand(c.amount), c.thousand);
        EXPECT_EQ(Util::AttendanceString(c.amount), c.attendance);
    }
}

TEST_F(UtilFormatTest, FiguresFollowTheCurrentCultureAndTheLanguageTemplate) {
    Culture::SetCurrent(Culture{"\xC2\xA0", "\xE2\x88\x92"}); // no-break space, minus sign
    // The separator and the sign are strings of several bytes and go in whole. The literal is
    // split because a hex escape takes in every hex digit that follows: written together, \xA0 and
    // 234 would be read as one escape.
    EXPECT_EQ(Util::AttendanceString(-1234567), "\xE2\x88\x92" "1\xC2\xA0" "234\xC2\xA0" "567");

    Culture::SetCurrent(Culture{".", "-"});
    // Item 0 is the amount and item 1 the symbol, so this template moves the symbol behind the
    // figure. The K belongs to item 0 and stays with the number: -2500 gives -2K and then R$.
    Util::moneyStringTemplate = "{0} {1}";
    Util::moneySymbol = "R$";
    EXPECT_EQ(Util::MoneyString(1500000), "1.500.000\u00A0R$");
    EXPECT_EQ(Util::MoneyStringThousand(-2500), "-2K\u00A0R$");

    // The template is a composite format: doubled braces are braces, items take formats, and what an item
    // puts in is not read again.
    Util::moneyStringTemplate = "{{{1}}} {0,4}";
    Util::moneySymbol = "{0}";
    // Traced: the doubled braces give one brace on each side, item 1 puts in {0} as plain text,
    // and the amount 5 is padded to width 4 with three spaces. With the template's own space that
    // makes four, and the padding turns into no-break spaces as well.
    EXPECT_EQ(Util::MoneyString(5), "{{0}}\u00A0\u00A0\u00A0\u00A05");
}

TEST_F(UtilFormatTest, AMoneyTemplateThatDoesNotFormatIsLoggedAndTheDefaultShowsTheAmount) {
    std::vector<std::string> errors;
    // The listener holds a reference to the local vector, so the old one must be back in place
    // before this test returns. The checks in between are EXPECTs, which do not leave the function
    // when they fail.
    auto old = platform::Log::SetListener([&](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Error) errors.emplace_back(line);
    });
    // Three ways to fail: an item number with no argument behind it, an item that is not closed,
    // and a closing brace without a partner. Each must still show the amount in the default form.
    for (const char* broken : {"[{1}|{0}|{2}]", "{0} {1", "{1}} {0}"}) {
        Util::moneyStringTemplate = broken;
        // Cleared for each template, so that the count below means one error line per failed call.
        errors.clear();
        EXPECT_EQ(Util::MoneyString(1234), kEuro + "\u00A01,234") << broken;
        EXPECT_EQ(errors.size(), 1u) << broken;
        // EXPECT_EQ above does not stop the test, so the first entry is read only when there is
        // one.
        if (!errors.empty()) {
            EXPECT_NE(errors[0].find(broken), std::string::npos) << errors[0];
        }
    }
    platform::Log::SetListener(old);
}

TEST_F(UtilFormatTest, Ordinals) {
    // The last two digits decide before the last one: 11 to 13 and 111 to 113 take th, although 1,
    // 2 and 3 take st, nd and rd. Zero and the negative values take th whatever their last digit
    // is.
    const std::pair<int, const char*> english[] = {
        {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {11, "11th"},   {12, "12th"},
        {13, "13th"},   {21, "21st"},   {22, "22nd"},   {23, "23rd"},   {101, "101st"}, {111, "111th"},
        {112, "112th"}, {113, "113th"}, {0, "0th"},     {-1, "-1th"},   {-3, "-3th"},
    };
    for (const auto& [value, text] : english) EXPECT_EQ(Util::OrdinalString(value, "EN"), text) << value;
    EXPECT_EQ(Util::OrdinalString(2, "en"), "2nd");
    // INT_MIN has no positive counterpart in int, so the ending has to be found without negating
    // the value.
    EXPECT_EQ(Util::OrdinalString(INT_MIN, "EN"), "-2147483648th");
    // The two bytes are the sign U+00BA in UTF-8. Both regional Portuguese codes get it, in either
    // letter case, while the bare PT below gets the full stop that DE gets.
    EXPECT_EQ(Util::OrdinalString(3, "pt-br"), "3\xC2\xBA");
    EXPECT_EQ(Util::OrdinalString(3, "PT-PT"), "3\xC2\xBA");
    EXPECT_EQ(Util::OrdinalString(3, "PT"), "3.");
    EXPECT_EQ(Util::OrdinalString(3, "DE"), "3.");
}

TEST_F(UtilFormatTest, CsvRowsAndIntArrays) {
    struct Named : ZorObject {
        Named() : ZorObject(false) {}
        std::string GetName() const override { return "Lions"; }
    };
    EXPECT_EQ(Util::MakeCSV(';', 1, "x", 2), "1;x;2");
    // With no values there is no separator either, just an empty row.
    EXPECT_EQ(Util::MakeCSV(';'), "");
    // One value of each kind in a single row: a string as it stands, an enum as its number, a
    // 64-bit integer, a char as the character itself and a double with a decimal point.
    EXPECT_EQ(Util::MakeCSV(',', std::string("a"), Kind::Two, int64_t{-5}, 'c', 0.5),
              "a,2,-5,c,0.5");
    // A shared object is written by its GetName. A null pointer leaves its field empty but keeps
    // the separator, so the fields after it stay in their columns.
    EXPECT_EQ(Util::MakeCSV('|', std::make_shared<Named>(), std::shared_ptr<Named>(), 7), "Lions||7");
    // A boolean is written as the translated texts write it, present or inside an optional.
    EXPECT_EQ(Util::MakeCSV(';', true, false, std::optional<bool>(false), std::optional<bool>()),
              "True;False;False;");
    // Compared with the formatter's own output and not with a literal, so the two ways of writing
    // a boolean cannot drift apart unnoticed.
    EXPECT_EQ(Util::MakeCSV(';', true), CompositeFormat::FormatWith("{0}", true).text);

    EXPECT_EQ(Util::IntArrayToString(std::vector<int>{1, -2, 30}, ','), "1,-2,30");
    EXPECT_EQ(Util::IntArrayToString(std::vector<int>{}, ','), "");
}

// One pass over the line feeds and then one over the carriage returns, with no second round.
// "ab\n\n\r\r\n" loses its last \n, then both \r, and stops at "ab\n\n"; "ab\n\r" has no \n at its
// end, so it loses only the \r.
TEST_F(UtilFormatTest, TrimEndCrLfRemovesLineFeedsThenCarriageReturns) {
    const std::pair<std::string, std::string> cases[] = {
        {"ab\r\n", "ab"}, {"ab\n\r", "ab\n"}, {"ab\n\n\r\r\n", "ab\n\n"},
        {"\r\n", ""},     {"", ""},          {"a\rb", "a\rb"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Util::TrimEndCrLf(in), out);
}

TEST_F(UtilFormatTest, RandomFileNamesAvoidLookAlikesAndLeaveTheGameGeneratorAlone) {
    // Notes the first draw for this seed and then rewinds the generator. If making names took even
    // one draw from it, the comparison after the loop would fail.
    Util::SeedRandom(8);
    const double next = Util::GetRandomDouble();
    Util::SeedRandom(8);

    std::set<std::string> names;
    std::set<char> upperChars, lowerChars;
    // 300 names of 11 characters are 3300 characters over an alphabet of 33, about 100 of each if
    // they are evenly spread, so a permitted character that never turns up points to a wrong
    // alphabet and not to chance.
    for (int i = 0; i < 300; ++i) {
        const std::string upper = Util::GetRandomFileName(true), lower = Util::GetRandomFileName(false);
        ASSERT_EQ(upper.size(), 11u);
        ASSERT_EQ(lower.size(), 11u);
        upperChars.insert(upper.begin(), upper.end());
        lowerChars.insert(lower.begin(), lower.end());
        names.insert(upper);
    }
    EXPECT_EQ(Util::GetRandomDouble(), next);
    EXPECT_EQ(names.size(), 300u);

    std::set<char> expectedUpper, expectedLower;
    for (char c : std::string("ABCDEFGHJKLMNPRSTUVWXYZ0123456789")) expectedUpper.insert(c);
    for (char c : std::string("abcdefghjkmnpqrstuvwxyz0123456789")) expectedLower.insert(c);
    // Equality of the sets checks both directions: nothing outside the alphabet appears, and
    // everything in it does.
    EXPECT_EQ(upperChars, expectedUpper); // no Q, I, O
    EXPECT_EQ(lowerChars, expectedLower); // no i, l, o
}

TEST_F(UtilFormatTest, ColorValuesAndColours) {
    // The number is divided by 255 and may have white space around it and one sign in front. There
    // is no range check, so -255 gives -1.
    EXPECT_EQ(Util::GetColorValue(" 255 "), 1.0f);
    EXPECT_EQ(Util::GetColorValue("+51"), 51.0f / 255.0f);
    EXPECT_EQ(Util::GetColorValue("-255"), -1.0f);
    // The whole piece must be one integer that fits: blanks, trailing letters, fractions, a double
    // sign and a number too large for int all throw.
    for (const char* bad : {"", " ", "abc", "12x", "1.5", "+-3", "99999999999"})
        EXPECT_THROW(Util::GetColorValue(bad), std::invalid_argument) << bad;

    // The channel is written as the division 128 / 255, so that the expected value goes through
    // the same float arithmetic and not through a rounded decimal.
    const Color orange{1.0f, 128.0f / 255.0f, 0.0f, 1.0f};
    EXPECT_EQ(Util::ParseColor("255;128;0"), orange);
    EXPECT_EQ(Util::ParseColor("255,128,0"), orange);
    // Both separators may be mixed in one text, and white space at the ends, line ends included,
    // is ignored. With three pieces alpha is 1.
    EXPECT_EQ(Util::ParseColor("  255;128,0 \r\n"), orange);
    EXPECT_EQ(Util::ParseColor(" 10 , 20 , 30 "), (Color{10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1.0f}));
    EXPECT_EQ(Util::ParseColor("0,0,0,128"), (Color{0, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(Util::ParseColor("510,0,0,255,9"), (Color{2.0f, 0, 0, 1.0f})); // no clamping; extra pieces unread
    // Empty pieces are not skipped. In "1,2,3," the last separator opens a fourth, empty piece,
    // which is read as alpha and refused.
    for (const char* bad : {"1,2", "", "1,,3", "a,b,c", "1,2,3,"})
        EXPECT_THROW(Util::ParseColor(bad), std::invalid_argument) << bad;
}

TEST_F(UtilFormatTest, ColorToHexRoundsClampedChannelsAndLeavesOutAlpha) {
    EXPECT_EQ(Util::ColorToHex(Color{1.0f, 8 / 255.0f, 0.0f, 0.25f}), "FF0800");
    // Clamping comes first: 2.0 becomes FF and -1.0 becomes 00. Then 0.5 * 255 = 127.5 rounds to
    // 128, which is 80 in hex; cutting it off would give 7F.
    EXPECT_EQ(Util::ColorToHex(Color{2.0f, -1.0f, 0.5f, 1.0f}), "FF0080");
    EXPECT_EQ(Util::ColorToHex(Color{171 / 255.0f, 205 / 255.0f, 239 / 255.0f, 1.0f}), "ABCDEF");
    // Comparisons with NaN are false, so a clamp built from them can let it through, and
    // converting NaN to an integer is undefined. The channel must come out as 00.
    EXPECT_EQ(Util::ColorToHex(Color{std::nanf(""), 0.0f, 0.0f, 1.0f}), "000000");
}

TEST_F(UtilFormatTest, Utf16WalkMatchesTheLanguagesOwnEncoding) {
    // The u8 and u literals are encoded by the compiler, which gives expected units that do not
    // depend on the code under test. U+1F600 lies above U+FFFF and becomes the pair D83D DE00. The
    // two arrays are matched by index, so keep them the same length.
    const char8_t* samples[] = {u8"", u8"abc", u8"Jos\u00e9 M\u00fcller", u8"\u20ac 5", u8"Ana \U0001F600 L\u00f8kken",
                                u8"\U0010FFFF\u0800\u007f\u0080"};
    const std::u16string expected[] = {u"", u"abc", u"Jos\u00e9 M\u00fcller", u"\u20ac 5", u"Ana \U0001F600 L\u00f8kken",
                                       u"\U0010FFFF\u0800\u007f\u0080"};
    for (size_t i = 0; i < std::size(samples); ++i)
        EXPECT_EQ(Units(reinterpret_cast<const char*>(samples[i])), expected[i]) << i;

    // Malformed input: one replacement character per maximal ill-formed part.
    const std::pair<std::string, std::u16string> malformed[] = {
        {"\xC3", u"\uFFFD"},                       // truncated at the end
        {"\xE2\x82" "a", u"\uFFFDa"},              // truncated before a valid byte
        {"\xFF\x80", u"\uFFFD\uFFFD"},             // invalid lead, stray continuation
        {"\xC0\xAF", u"\uFFFD\uFFFD"},             // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},   // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // above U+10FFFF
    };
    // How the parts are counted: E2 82 is a good beginning of a three-byte sequence, so it gives
    // one replacement and the "a" after it is still read. A0 can never follow ED, so there each of
    // the three bytes is replaced on its own.
    for (const auto& [in, out] : malformed) EXPECT_EQ(Units(in), out);

    int seen = 0;
    // The callback returns false at the second unit, and the walk must stop there with four units
    // unread.
    Util::ForEachUtf16Unit("abcdef", [&](char16_t) { return ++seen < 2; });
    EXPECT_EQ(seen, 2);
}

TEST_F(UtilFormatTest, CheckSumGivesItsFixedValues) {
    struct Case {
        std::string text;
        int bound;
        int expected;
    };
    // For these rows the result is the remainder of the hash's magnitude: 1099313834 gives 34 for
    // bound 100 and 3 for bound 7, and -1064803519 gives 19. The hash -2147483648 has no positive
    // counterpart in 32 bits and keeps its sign, hence -48 and -1, so a caller cannot count on a
    // result of zero or more.
    const Case cases[] = {
        {"", INT_MAX, 371857150},
        {"abc", INT_MAX, 1099313834},
        {"a", INT_MAX, 372029373},
        {"abc", 100, 34},
        {"abc", 7, 3},
        {"abc", 1, 0},
        {"t8<@+/", 100, -48}, // the one kind of text whose hash is -2147483648
        {"t8<@+/", INT_MAX, -1},
        {"Jos\u00e9 M\u00fcller", 100, 19},           // hash -1064803519
        {"Ana \U0001F600 L\u00f8kken", INT_MAX, 638271022}, // surrogate pair
        {"\u0141ukasz \u017b\u00f3\u0142\u0107", 7, 5},
        {"abcdefghijklmnopqrst", 100, 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Util::GetCheckSum(c.text, c.bound), c.expected) << c.text << " / " << c.bound;

    // A zero code unit ends the walk, as the end of the text does.
    const std::string withZero("ab\0cd", 5);
    // The text is built with an explicit length of 5, since a plain literal would already end at
    // the zero. Equal to "ab" and, below, different from "abcd" shows that the walk stops at the
    // zero and does not step over it.
    EXPECT_EQ(Util::GetCheckSum(withZero, INT_MAX), Util::GetCheckSum("ab", INT_MAX));
    EXPECT_NE(Util::GetCheckSum(withZero, INT_MAX), Util::GetCheckSum("abcd", INT_MAX));
    // A bound of 0 would mean a remainder by zero, so it is refused with an exception.
    EXPECT_THROW(Util::GetCheckSum("abc", 0), std::invalid_argument);
}
