// The game's static helpers: the one shared random generator, numeric and array helpers, time and
// device helpers, and the money, number, colour and checksum texts (those in UtilFormat.cpp).
// All state is process-wide and lives until the process ends; it is used from the main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "foundation/Color.h"
#include "foundation/CompositeFormat.h"
#include "foundation/OptionValue.h"
#include "platform/engine/Task.h"
#include "platform/random/Xoshiro.h"

namespace zorbalo {

// The platform's orientation values, which the layout code compares with.
enum class ScreenOrientation { Portrait = 1, Landscape = 3 };

// The options engine's form rows and permissions (foundation/ListOfParameters.h, foundation/ZorParameter.h).
class ListOfParameters;
enum class ZorParameterPermissions : int32_t;

// The screen elements and resources of the lookups and the resource cache (UtilLookups.cpp).
namespace platform {
class GameObject;
class Component;
class Text;
class Image;
class Button;
class InputField;
class Resource;
class Sprite;
class FontFace;
} // namespace platform
template <class TKey1, class TKey2, class TValue> class Dictionary2;

class Util {
public:
    Util() = delete;

    // ---- Options engine and language texts (OptionsEngine.cpp) -------------------------------
    // What ManageOneOption does with one option; the preferences store is "the cache" here.
    enum class ManageOption : int32_t {
        ReadFromCache = 0,
        WriteToCache = 1,
        CreateParameter = 2,
        ReadParameter = 3,
        ResetDefaultValue = 4,
        DeleteFromCache = 5,
        // The default whatever the permissions say, with neither the store nor a list touched: a whole walk in
        // this mode puts the options back as they are when the process starts (tests share one process).
        ResetStartValue = 6,
    };
    using OptionPermissions = std::span<const ZorParameterPermissions>;

    // Moves one option between its field (optionVariable, the current value), the preferences store under
    // `key` and a form row with that id, as `mode` says and the permission set allows, and returns the value
    // after the mode, which the caller stores back into its field. displayName, sectionTitle and
    // sectionSubTitle are translation keys; an option without displayName is never shown. listOfParameters
    // may be null. minIntValue..maxIntValue bound a LimitedInt option (-1, -1 when not given); OnValueChanged
    // is called by the row each time the user changes it. A stored value of another kind than the option's
    // reads as the default, with a warning; a 64-bit value that does not fit the store's 32 bits is not
    // written (an error is logged).
    static OptionValue ManageOneOption(ManageOption mode, std::string_view key,
                                       std::optional<std::string_view> displayName,
                                       std::optional<std::string_view> sectionTitle,
                                       std::optional<std::string_view> sectionSubTitle,
                                       const OptionValue& optionVariable, const OptionValue& defaultValue,
                                       ListOfParameters* listOfParameters, OptionPermissions permissions);
    static OptionValue ManageOneOption(ManageOption mode, std::string_view key,
                                       std::optional<std::string_view> displayName,
                                       std::optional<std::string_view> sectionTitle,
                                       std::optional<std::string_view> sectionSubTitle,
                                       const OptionValue& optionVariable, const OptionValue& defaultValue,
                                       ListOfParameters* listOfParameters, int minIntValue, int maxIntValue,
                                       OptionPermissions permissions);
    static OptionValue ManageOneOption(ManageOption mode, std::string_view key,
                                       std::optional<std::string_view> displayName,
                                       std::optional<std::string_view> sectionTitle,
                                       std::optional<std::string_view> sectionSubTitle,
                                       const OptionValue& optionVariable, const OptionValue& defaultValue,
                                       ListOfParameters* listOfParameters, const OptionValueChanged& OnValueChanged,
                                       OptionPermissions permissions);
    static OptionValue ManageOneOption(ManageOption mode, std::string_view key,
                                       std::optional<std::string_view> displayName,
                                       std::optional<std::string_view> sectionTitle,
                                       std::optional<std::string_view> sectionSubTitle,
                                       const OptionValue& optionVariable, const OptionValue& defaultValue,
                                       ListOfParameters* listOfParameters, int minIntValue, int maxIntValue,
                                       const OptionValueChanged& OnValueChanged, OptionPermissions permissions);
    // Plain readers of one stored integer (defaultValue when the key is missing); nothing in the game needs
    // them, they stand beside the engine for tools. The first clamps to [minValue, maxValue] as a LimitedInt
    // option does.
    static int ReadOptionValue(std::string_view key, int defaultValue, int minValue, int maxValue);
    static int ReadOptionValue(std::string_view key, int defaultValue);
    static bool ReadOptionValue(std::string_view key, bool defaultValue);
    // Copies the active language's money template and symbol (placeholders left as they are). Run after
    // every change of language.
    static void UpdateLanguage();

    // Money template: a composite format ("{{" and "}}" are braces) in which "{0}" is the grouped
    // amount and "{1}" the symbol. The active language replaces both when it is chosen or changed.
    static std::string moneyStringTemplate;
    static std::string moneySymbol;

    // ---- Shared random generator -------------------------------------------------------------
    // Seeded once from the clock's millisecond tick when first used; the host's --seed and the
    // tests seed it explicitly instead.
    static void SeedRandom(uint64_t seed);
    // Puts every process-wide value of Util back to its start: the generator seeded with `seed`,
    // the default money template and symbol. For tests, which share one process.
    static void ResetState(uint64_t seed = 0);

    // Uniform in [0, maxValue): (int)(GetRandomDouble() * maxValue). 0 for a bound of 0 (one draw is
    // still taken). A negative bound throws std::invalid_argument.
    static int GetRandomInt(int maxValue);
    // Uniform in [minValue, maxValue); minValue when both are equal. minValue > maxValue throws
    // std::invalid_argument.
    static int GetRandomInt(int minValue, int maxValue);
    // Uniform in [0, 1). Inline (below): the match engine draws several every minute of every match.
    static double GetRandomDouble();

    // ---- Numbers and arrays ------------------------------------------------------------------
    // A NaN comes back unchanged.
    static double Clamp(double x, double minValue, double maxValue);
    static int64_t Clamp(int64_t x, int64_t minValue, int64_t maxValue);
    // Skills and minutes are int: without this form Clamp(5, 1, 3) would be ambiguous.
    static int Clamp(int x, int minValue, int maxValue);
    static bool IsBetween(int x, int min, int max) { return min <= x && x <= max; }
    // Wraps around like 32-bit arithmetic (computed unsigned, so no overflow).
    static int SumOfArrayOfInt(std::span<const int> values);
    static void InitArray(std::span<int> values, int value);
    // The text with a-z made A-Z (keys built from names); every other byte stays, so UTF-8 is untouched.
    static std::string ToUpperAscii(std::string_view s) {
        std::string out(s);
        for (char& c : out)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return out;
    }
    // Equal with A-Z and a-z taken as one (style words such as "True" and "null").
    static bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
            const char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
            if (x != y) return false;
        }
        return true;
    }
    // The text without the white space around it (space, tab, line ends, vertical tab, form feed).
    static std::string_view TrimWhiteSpace(std::string_view s) {
        constexpr std::string_view space = " \t\n\r\v\f";
        const size_t first = s.find_first_not_of(space);
        if (first == std::string_view::npos) return {};
        return s.substr(first, s.find_last_not_of(space) - first + 1);
    }
    // The element at index with white space trimmed, or defaultValue past the end: the readers of
    // saved strings and built-in files read optional trailing fields with it. A negative index
    // throws std::invalid_argument.
    static std::string StringInArray(std::span<const std::string> stringArray, int index,
                                     std::string_view defaultValue);

    // ---- Time, application and device --------------------------------------------------------
    // Waits duration seconds of game time; run it as a task and wait for it.
    static platform::Task Wait(float duration);
    // The current UTC time of day as "07:05:09.042", for the head of debug lines.
    static std::string CurrentTimeString();
    static void QuitApplication();
    // Opens the address in the system's browser; false when that failed (already logged).
    static bool OpenURL(const std::string& url);
    // Landscape when the screen is wider than high, else portrait (a square screen is portrait).
    static ScreenOrientation GetPerceivedOrientation();
    static ScreenOrientation GetPerceivedOrientation(int width, int height);

    // ---- Money, number, colour and checksum texts (UtilFormat.cpp) ---------------------------
    // Amounts are grouped in threes with the current culture's separator and minus sign.
    static std::string MoneyString(int64_t amount);
    // The amount in thousands (truncated toward zero) with a "K", e.g. "€ 1,234K".
    static std::string MoneyStringThousand(int64_t amount);
    static std::string AttendanceString(int64_t amount);
    // 1st, 2nd, 3rd, 4th ... for "EN"; "º" for Portuguese; "." for every other language.
    static std::string OrdinalString(int value, std::string_view language);
    // The columns' text forms (see ToText) joined by the separator; "" for no columns.
    template <class... Columns> static std::string MakeCSV(char separator, const Columns&... columns) {
        std::string out;
        bool first = true;
        [[maybe_unused]] auto add = [&](const auto& column) {
            if (!first) out += separator;
            first = false;
            out += ToText(column);
        };
        (add(columns), ...);
        return out;
    }
    static std::string IntArrayToString(std::span<const int> values, char separator);
    // Removes every trailing line feed, then every trailing carriage return.
    static std::string TrimEndCrLf(std::string value);
    // 11 characters of a-z and 0-9 from cryptographic random bytes, without the characters that are
    // easily confused (Q, I, O, i, o, l). Never touches the shared generator.
    static std::string GetRandomFileName(bool returnUpperCase);
    // The whole number in s (white space trimmed) over 255; throws std::invalid_argument when s is
    // not a whole number.
    static float GetColorValue(std::string_view s);
    // "r;g;b" or "r,g,b" with an optional fourth alpha piece; values are not clamped. Fewer than
    // three pieces or a piece that is not a whole number throws std::invalid_argument.
    static Color ParseColor(std::string_view rgb);
    // Six upper-case hex digits of red, green and blue (alpha left out), each channel
    // round(clamp(x, 0, 1) * 255).
    static std::string ColorToHex(const Color& color);
    // A stable number from a text, in [0, maxValue) for every text but those whose hash is
    // -2147483648 (their result is negative). Players' hidden traits come from it, so it must never
    // change. maxValue below 1 throws std::invalid_argument.
    static int GetCheckSum(std::string_view fromString, int maxValue);

    // Calls onUnit(char16_t) for every UTF-16 code unit of a UTF-8 text, in order, without building
    // the UTF-16 text: a character above U+FFFF gives its two surrogate units. A malformed sequence
    // gives one U+FFFD (per maximal ill-formed subpart, as standard decoders do). When onUnit
    // returns bool, false stops the walk.
    template <class OnUnit> static void ForEachUtf16Unit(std::string_view text, OnUnit&& onUnit);

    // The text form of a value as the dumps and the pairs write it: texts as they are, a boolean as
    // BoolText writes it ("True" / "False", as the translated texts do), numbers in decimal,
    // enumerations as their integer, objects through GetName (or ToString), an absent pointer or
    // optional as "".
    template <class T> static std::string ToText(const T& value);

    // ---- Scene-object lookups, screen size and resource cache (UtilLookups.cpp) ----------------
    // The kinds of the resource cache's entries.
    enum class ResourceType { Sprite = 0, Font = 1, Image = 2 };
    // Loaded resources by kind and name (foundation/Tuple.h has Dictionary2); filled by LoadSprite, never
    // emptied. A font's entry is its face (platform::FontFace), not a font at one size: each text element
    // picks its own point size, and the face opens that size when the text is drawn.
    static Dictionary2<ResourceType, std::string, std::shared_ptr<platform::Resource>> resourceDictionary;

    // The element of obj's child `name`: a direct child's name or a path of child names joined by "/"
    // ("Content/Title/Text"). nullptr when obj, the child or the element is missing.
    static platform::Text* GetGameObjectText(const platform::GameObject* obj, std::string_view name);
    static platform::Image* GetGameObjectImage(const platform::GameObject* obj, std::string_view name);
    static platform::Button* GetGameObjectButton(const platform::GameObject* obj, std::string_view name);
    static platform::InputField* GetGameObjectInputField(const platform::GameObject* obj,
                                                         std::string_view name);
    static platform::GameObject* GetGameObject(const platform::GameObject* obj, std::string_view name);
    // The child's first component of any kind.
    static platform::Component* GetComponent(const platform::GameObject* obj, std::string_view name);
    // Both do nothing when the child (or its text element) is missing.
    static void SetGameObjectActive(const platform::GameObject* obj, std::string_view name, bool setActive);
    static void SetGameObjectText(const platform::GameObject* obj, std::string_view name,
                                  std::string_view newText);

    // The width of the rectangle of the object named "_Canvas" (else "Canvas") in canvas units; 0 with an
    // error in the log when there is none or it has no rectangle.
    static float GetScreenWidth();
    // The reference height of that object's canvas; 0 with an error in the log when there is no such object
    // or it has no canvas.
    static float GetScreenHeight();

    // The cached resource of that kind and name, loaded on the first call (a sprite for Sprite, a font face
    // for Font, nothing for Image); nullptr when missing, and a missing one is looked for again next time.
    static std::shared_ptr<platform::Resource> LoadSprite(ResourceType resourceType,
                                                          const std::string& resourceName);
    static std::shared_ptr<platform::Sprite> LoadSprite(const std::string& resourceName);
    static std::shared_ptr<platform::FontFace> LoadFont(const std::string& resourceName);
    // Does nothing: texts are rasterised afresh whenever their font or content changes (render/Renderer.h).
    static void ResetText(platform::Text* text, bool deleteFontCharacterInfo);

private:
    static std::string FormatGrouped(int64_t value);
    static constexpr std::string_view kDefaultMoneyTemplate = "{1} {0}";
    // The no-break space (U+00A0, in UTF-8) that money texts use in place of every space.
    static constexpr std::string_view NO_BREAK_SPACE = "\xC2\xA0";
    // The money template formatted with the amount text as "{0}" and the symbol as "{1}"; a template
    // that does not format is logged, and the default template stands in for it.
    static std::string ApplyMoneyTemplate(std::string_view amountText);
};

// ---- Template members -------------------------------------------------------------------------

namespace detail {
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class> inline constexpr bool kAlwaysFalse = false;
} // namespace detail

template <class OnUnit> void Util::ForEachUtf16Unit(std::string_view text, OnUnit&& onUnit) {
    auto emit = [&onUnit](char16_t unit) -> bool {
        if constexpr (std::is_same_v<std::invoke_result_t<OnUnit&, char16_t>, bool>) {
            return onUnit(unit);
        } else {
            onUnit(unit);
            return true;
        }
    };
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p < end) {
        const unsigned lead = *p++;
        if (lead < 0x80) {
            if (!emit(static_cast<char16_t>(lead))) return;
            continue;
        }
        // Allowed range of the second byte: excludes overlong forms, surrogates and code points
        // above U+10FFFF, so that whatever passes is a valid scalar value.
        unsigned lo = 0x80, hi = 0xBF;
        int trail;
        uint32_t cp;
        if (lead >= 0xC2 && lead <= 0xDF) {
            trail = 1;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            trail = 2;
            cp = lead & 0x0F;
            if (lead == 0xE0) lo = 0xA0;
            if (lead == 0xED) hi = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            trail = 3;
            cp = lead & 0x07;
            if (lead == 0xF0) lo = 0x90;
            if (lead == 0xF4) hi = 0x8F;
        } else {
            if (!emit(u'\uFFFD')) return;
            continue;
        }
        bool complete = true;
        for (int i = 0; i < trail; ++i) {
            if (p == end || *p < lo || *p > hi) {
                complete = false;
                break;
            }
            cp = (cp << 6) | (*p++ & 0x3Fu);
            lo = 0x80;
            hi = 0xBF;
        }
        if (!complete) {
            if (!emit(u'\uFFFD')) return;
        } else if (cp >= 0x10000) {
            cp -= 0x10000;
            if (!emit(static_cast<char16_t>(0xD800 + (cp >> 10)))) return;
            if (!emit(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)))) return;
        } else {
            if (!emit(static_cast<char16_t>(cp))) return;
        }
    }
}

template <class T> std::string Util::ToText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return std::string(BoolText(value));
    } else if constexpr (std::is_enum_v<T>) {
        // Unary plus so that enumerations over char types still print as numbers.
        return fmt::format("{}", +static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return fmt::format("{}", value);
    } else if constexpr (detail::IsSharedPtr<T>::value || std::is_pointer_v<T> || detail::IsOptional<T>::value) {
        return value ? ToText(*value) : std::string();
    } else if constexpr (requires { value.GetName(); }) {
        return value.GetName();
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        static_assert(detail::kAlwaysFalse<T>, "Util::ToText: no text form for this type");
    }
}

namespace detail {
// The shared generator behind Util's draws, constant-initialised; seeded from the clock on the first draw
// unless an explicit seed came first (the host's --seed, the tests).
struct SharedRandom {
    platform::Xoshiro256 generator;
    bool seeded = false;
};
extern constinit SharedRandom sharedRandom;
void SeedSharedRandomFromClock();
} // namespace detail

inline double Util::GetRandomDouble() {
    if (!detail::sharedRandom.seeded) [[unlikely]]
        detail::SeedSharedRandomFromClock();
    return detail::sharedRandom.generator.NextDouble();
}

} // namespace zorbalo
