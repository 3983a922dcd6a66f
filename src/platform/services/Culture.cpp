// Culture selection through newlocale/nl_langinfo_l: a locale object of our own, never setlocale, since
// changing the global locale would change how the C library parses and prints numbers everywhere.
#include "platform/services/Culture.h"

#include <climits>
#include <cstdint>
#include <cstring>

#include <langinfo.h>
#include <locale.h>

#include "platform/log/Log.h"

namespace zorbalo::platform {
namespace {

Culture& CurrentCulture() {
    static Culture culture;
    return culture;
}

// A separator in a non-UTF-8 codeset would print as junk; the comma is the better fallback.
bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        size_t length;
        uint32_t code;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07u;
        } else {
            return false;
        }
        if (i + length > s.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

} // namespace

const Culture& Culture::Current() {
    return CurrentCulture();
}

void Culture::SetCurrent(Culture culture) {
    CurrentCulture() = std::move(culture);
}

Culture Culture::FromNumericConventions(std::string_view thousandsSeparator, std::string_view grouping,
                                        std::string_view decimalPoint) {
    Culture culture;
    const bool groups =
        !grouping.empty() && grouping[0] != 0 && static_cast<unsigned char>(grouping[0]) != CHAR_MAX;
    const bool ownSeparator = groups && !thousandsSeparator.empty() && IsValidUtf8(thousandsSeparator);
    const bool ownMark = !decimalPoint.empty() && IsValidUtf8(decimalPoint) && decimalPoint != thousandsSeparator;
    if (ownSeparator) culture.groupSeparator = std::string(thousandsSeparator);
    if (ownMark)
        culture.decimalSeparator = std::string(decimalPoint);
    else
        culture.decimalSeparator = culture.groupSeparator == "." ? "," : ".";
    // A locale that writes fractions with "," and does not group (Spanish, for one) still groups the game's
    // figures, but not with its decimal mark.
    if (culture.groupSeparator == culture.decimalSeparator) culture.groupSeparator = ".";
    return culture;
}

Culture Culture::FromSystemLocale() {
    // "" takes the locale named by LC_ALL, LC_NUMERIC or LANG.
    locale_t numeric = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr)) {
        Log::Warning("The system's number locale is not available; grouping digits with ','");
        return Culture{};
    }
    const char* separator = ::nl_langinfo_l(THOUSEP, numeric);
    const char* grouping = ::nl_langinfo_l(GROUPING, numeric);
    const char* radix = ::nl_langinfo_l(RADIXCHAR, numeric);
    Culture culture = FromNumericConventions(separator != nullptr ? separator : "", grouping != nullptr ? grouping : "",
                                             radix != nullptr ? radix : "");
    ::freelocale(numeric);
    return culture;
}

} // namespace zorbalo::platform
