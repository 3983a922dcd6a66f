// The text rules of the current culture for names: Unicode NFC normalisation, culture-aware comparison
// (collation), Unicode lower-casing, and lengths and cuts counted in UTF-16 units. Everything goes through
// ICU with its own data, so that accented and non-Latin names sort and match the same way on every machine,
// whatever locales the system has installed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorbalo {

class TextCulture {
public:
    TextCulture() = delete;

    // Sets the culture by its locale id ("pt_BR", "de", "tr"); "" is the root culture (the Unicode
    // default order). Until set, the culture follows the system locale (SystemLocaleId).
    static void SetCurrent(std::string_view localeId);
    static const std::string& CurrentName();
    // The locale of LC_ALL, LC_COLLATE or LANG, in that order, without its encoding; "" for C and POSIX.
    static std::string SystemLocaleId();
    // Grows whenever the culture changes, so that values kept per culture know when to be remade. Never 0.
    static uint64_t Generation();

    // Negative when a sorts before b, 0 when the culture holds them equal, positive otherwise.
    static int Compare(std::string_view a, std::string_view b);
    static bool Less(std::string_view a, std::string_view b) { return Compare(a, b) < 0; }
    // Unicode lower-casing by the culture's rules (a Turkish culture lower-cases "I" to dotless i).
    static std::string ToLower(std::string_view text);
    // Unicode upper-casing by the culture's rules ("é" to "É", "ß" to "SS").
    static std::string ToUpper(std::string_view text);

    // The text in Unicode normal form C; ill-formed UTF-8 becomes U+FFFD.
    static std::string ToNfc(std::string_view text);
    static bool IsNfc(std::string_view text);

    // The number of UTF-16 units of a UTF-8 text (2 for a character outside the Basic Multilingual Plane).
    static int Utf16Length(std::string_view text);
    // The longest prefix of at most maxUnits UTF-16 units that does not end inside a surrogate pair.
    static std::string CutToUtf16Units(std::string_view text, int maxUnits);
};

} // namespace zorbalo
