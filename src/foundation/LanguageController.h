// The translation service: the active language, the translation table read into a dictionary of that
// language's texts, and the lookups through which every text on the screen passes. One instance lives for the
// whole run; the language is kept in the preferences store under "activeLanguage".
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/CompositeFormat.h"
#include "foundation/Util.h"
#include "platform/engine/Singleton.h"

namespace zorbalo {

class ListOfParameters;

class LanguageController : public platform::Singleton<LanguageController> {
public:
    static constexpr std::string_view DEFAULT_LANGUAGE = "EN";
    // The resource of the table (its columns: the key, then one per language).
    static constexpr std::string_view TRANSLATION_RESOURCE = "Text/Translations";
    static constexpr std::string_view ACTIVE_LANGUAGE_KEY = "activeLanguage";

    // The code of the active language; none while no language is chosen. "" when the process starts.
    static std::optional<std::string> activeLanguage;
    // No language chosen: none and "" are the same state, and every check goes through here.
    static bool NoLanguageChosen() { return !activeLanguage || activeLanguage->empty(); }

    // A developer aid: a key written "ID:KEY" comes back as it is, prefix included.
    bool skipTranslationsForIds = false;
    // The language codes of the table's header in column order (empty header cells left out); refilled by
    // every fill.
    std::vector<std::string> languagesSupported;
    // When set, the table's text is taken from here instead of the resource (tests and tools give small
    // tables this way).
    std::optional<std::string> translationText;

    void Awake() override;

    // The table's text: translationText, else the resource (nothing when it is missing).
    std::optional<std::string> translationFile();

    // The translation of a key. The key is trimmed; "ID:KEY" stands for KEY. A key that is not in the table
    // comes back as it is (names, numbers and texts already translated pass through). With arguments the text
    // is formatted ("{0}", "{1}" ...); a formatting error is logged and gives the key. "\n" (backslash n)
    // becomes a line break.
    template <class... A> std::string Get_Translation(std::string_view tag, A&&... args) const {
        const FormatArg list[] = {FormatArg(std::forward<A>(args))..., FormatArg(0)};
        return Get_TranslationArgs(tag, std::span<const FormatArg>(list, sizeof...(A)));
    }
    std::string Get_TranslationArgs(std::string_view tag, std::span<const FormatArg> args) const;
    // A key that is none gives none.
    std::optional<std::string> Get_TranslationOrNone(const std::optional<std::string>& tag) const;

    // The singular key's translation when x is exactly 1, else the plural key's (0 and negative counts too).
    template <class... A>
    std::string SingularOrPlural(int x, std::string_view labelSingular, std::string_view labelPlural,
                                 A&&... args) const {
        return Get_Translation(x == 1 ? labelSingular : labelPlural, std::forward<A>(args)...);
    }

    // Makes the language active, stores it and reads its texts. A language the table does not have is logged
    // and leaves no language chosen, clears the stored choice and reads the default language's texts.
    void SetLanguage(std::string_view language);
    // The start: the stored language, or, without one or with one the table lacks, the default language's
    // texts with no language chosen (so that the splash asks for one).
    void StartController();
    // Rebuilds the dictionary and languagesSupported from the table for activeLanguage; without it (none, or a
    // code the table lacks) from the default language's column, else the first language's, with no language
    // chosen.
    void Fill_Translation();
    // The same from a given table text.
    void Fill_Translation(std::string_view tableText);

    // Passes activeLanguage through the options engine as the text option "activeLanguage".
    static void ManageActiveLanguage(Util::ManageOption mode);
    static void ManageActiveLanguage(Util::ManageOption mode, ListOfParameters* listOfParameters);

    // Get_Translation of the living instance; without one, the key passes through as with an empty table.
    // Code that may run before the service exists (form rows, tests of screens) uses these.
    template <class... A> static std::string Translate(std::string_view tag, A&&... args) {
        const FormatArg list[] = {FormatArg(std::forward<A>(args))..., FormatArg(0)};
        return TranslateArgs(tag, std::span<const FormatArg>(list, sizeof...(A)));
    }
    static std::string TranslateArgs(std::string_view tag, std::span<const FormatArg> args);
    static std::optional<std::string> TranslateOrNone(const std::optional<std::string>& tag);

    // The number of texts of the active language.
    size_t TranslationCount() const { return translation_list.size(); }

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Dictionary = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

    static std::string Lookup(const Dictionary* dictionary, bool skipIds, std::string_view tag,
                              std::span<const FormatArg> args);

    Dictionary translation_list;
    // The resource's text once read: the table does not change while the game runs.
    std::optional<std::string> loadedTable_;
    bool missingTableLogged_ = false;
};

} // namespace zorbalo
