// The number culture (digit-group separator, minus sign and decimal mark) chosen once at start-up, so that every
// number the game shows is grouped and written the same way, and the forms read back what they show.
#pragma once

#include <string>
#include <string_view>

namespace zorbalo::platform {

struct Culture {
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string decimalSeparator = ".";

    // The culture in use; ",", "-" and "." until the host (or a test) sets one.
    static const Culture& Current();
    static void SetCurrent(Culture culture);

    // The LC_NUMERIC conventions of the environment's locale (FromNumericConventions). Reads the locale on
    // the side: the process's global locale is left alone.
    static Culture FromSystemLocale();

    // The choice from the locale's raw facts (in UTF-8): the decimal mark is the locale's radix character, else
    // the other one of the usual pair to the group separator ("," with ".", "." with anything else). Digits are
    // grouped with the locale's separator where the locale groups at all (a grouping string whose first byte is
    // 0 or CHAR_MAX, or none at all, means it does not), else with "," or, where "," is the decimal mark, ".":
    // the two marks are never the same, so that a grouped figure never reads as a fraction.
    static Culture FromNumericConventions(std::string_view thousandsSeparator, std::string_view grouping,
                                          std::string_view decimalPoint = {});
};

} // namespace zorbalo::platform
