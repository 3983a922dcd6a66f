// The number culture (digit-group separator and minus sign) chosen once at start-up, so that every number
// the game shows is grouped the same way.
#pragma once

#include <string>
#include <string_view>

namespace zorbalo::platform {

struct Culture {
    std::string groupSeparator = ",";
    std::string negativeSign = "-";

    // The culture in use; "," and "-" until the host (or a test) sets one.
    static const Culture& Current();
    static void SetCurrent(Culture culture);

    // The LC_NUMERIC thousands separator of the environment's locale where that locale groups digits,
    // else ",". Reads the locale on the side: the process's global locale is left alone.
    static Culture FromSystemLocale();

    // The same choice from the locale's raw facts: its separator (in UTF-8) and its grouping string
    // (a first byte of 0 or CHAR_MAX, or none at all, means no grouping).
    static Culture FromNumericConventions(std::string_view thousandsSeparator, std::string_view grouping);
};

} // namespace zorbalo::platform
