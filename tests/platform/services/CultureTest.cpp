// The culture groups digits with the locale's separator only where the locale groups at all, writes fractions
// with the locale's decimal mark, never groups with that mark, and reading the system's culture leaves the
// process's locale alone.
#include "platform/services/Culture.h"

#include <climits>
#include <clocale>

#include <locale.h>

#include <gtest/gtest.h>

#include "platform/services/EnvOverride.h"

using namespace zorbalo::platform;
using zorbalo::platform::testing::EnvOverride;

TEST(Culture, SeparatorOnlyWhereTheLocaleGroupsAndTheLocalesDecimalMark) {
    const std::string noGrouping(1, static_cast<char>(CHAR_MAX));
    struct Case {
        const char* what;
        std::string separator, grouping, point, group, decimal;
    };
    for (const Case& c :
         {Case{"dot", ".", "\3\3", "", ".", ","}, Case{"narrow no-break space", "\u202f", "\3", "", "\u202f", "."},
          Case{"no separator", "", "\3", "", ",", "."}, Case{"no grouping", ".", "", "", ",", "."},
          Case{"grouping off", ".", noGrouping, "", ",", "."}, Case{"zero grouping", ".", std::string(1, '\0'), "", ",", "."},
          Case{"not UTF-8", "\xa0", "\3", "", ",", "."},
          // As the C library describes some locales: English, German, French and Spanish (which does not group).
          Case{"en_US", ",", "\3\3", ".", ",", "."}, Case{"de_DE", ".", "\3\3", ",", ".", ","},
          Case{"fr_FR", "\u202f", "\3\3", ",", "\u202f", ","}, Case{"es_ES", ".", noGrouping, ",", ".", ","},
          Case{"C", "", "", ".", ",", "."},
          Case{"the same mark twice", ",", "\3", ",", ",", "."}, Case{"a mark not UTF-8", ".", "\3", "\xa0", ".", ","}}) {
        const Culture culture = Culture::FromNumericConventions(c.separator, c.grouping, c.point);
        EXPECT_EQ(culture.groupSeparator, c.group) << c.what;
        EXPECT_EQ(culture.decimalSeparator, c.decimal) << c.what;
        EXPECT_EQ(culture.negativeSign, "-") << c.what;
    }
}

TEST(Culture, SystemLocaleIsReadWithoutChangingTheProcessLocale) {
    EnvOverride env;
    env.Set("LC_ALL", "C.UTF-8"); // installed everywhere, and it does not group digits
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    EXPECT_EQ(Culture::FromSystemLocale().groupSeparator, ",");
    EXPECT_EQ(Culture::FromSystemLocale().decimalSeparator, ".");
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
}

TEST(Culture, SystemLocaleThatGroupsGivesItsSeparator) {
    locale_t german = ::newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (german == static_cast<locale_t>(nullptr)) GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    ::freelocale(german);
    EnvOverride env;
    env.Set("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(Culture::FromSystemLocale().groupSeparator, ".");
    EXPECT_EQ(Culture::FromSystemLocale().decimalSeparator, ",");
}
