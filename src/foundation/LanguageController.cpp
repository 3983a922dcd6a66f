// The translation table's reader and the lookups of the translation service. The table is data written by
// hand for four languages, so a bad line is reported with its number and skipped, and the rest still loads.
#include "foundation/LanguageController.h"

#include "foundation/OptionValue.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "foundation/ListOfParameters.h"
#include "foundation/ZorParameter.h"

namespace zorbalo {

namespace {

// Lines end at "\n" (a "\r" before it goes with it); empty lines are dropped.
std::vector<std::string_view> CutLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Every ";" cuts; with dropEmpty the empty cells go, so that they do not count.
void CutCells(std::string_view line, bool dropEmpty, std::vector<std::string_view>& cells) {
    cells.clear();
    size_t start = 0;
    while (true) {
        const size_t end = line.find(';', start);
        const std::string_view cell = line.substr(start, end == std::string_view::npos ? end : end - start);
        if (!dropEmpty || !cell.empty()) cells.push_back(cell);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

// "\n" written in a text (backslash, n) is a line break.
void ExpandLineBreaks(std::string& text) {
    size_t at = text.find("\\n");
    if (at == std::string::npos) return;
    // Compacted in place: each pair becomes one character, so the write position never passes the read one.
    size_t write = at;
    for (size_t read = at; read < text.size(); ++read) {
        if (text[read] == '\\' && read + 1 < text.size() && text[read + 1] == 'n') {
            text[write++] = '\n';
            ++read;
        } else {
            text[write++] = text[read];
        }
    }
    text.resize(write);
}

const ZorParameterPermissions kActiveLanguagePermissions[] = {
    ZorParameterPermissions::ReadFromCache, ZorParameterPermissions::WriteToCache,
    ZorParameterPermissions::DeleteFromCache, ZorParameterPermissions::ResetToDefaultValue};

} // namespace

std::optional<std::string> LanguageController::activeLanguage = std::string();

void LanguageController::Awake() {
    if (!ClaimInstance()) return;
    platform::GameObject::DontDestroyOnLoad(gameObject());
}

std::optional<std::string> LanguageController::translationFile() {
    if (translationText) return translationText;
    if (!loadedTable_) loadedTable_ = platform::Resources::LoadText(TRANSLATION_RESOURCE);
    return loadedTable_;
}

std::string LanguageController::Lookup(const Dictionary* dictionary, bool skipIds, std::string_view tag,
                                       std::span<const FormatArg> args) {
    std::string_view key = Util::TrimWhiteSpace(tag);
    if (key.size() > 3 && key.starts_with("ID:")) {
        if (skipIds) return std::string(key);
        key.remove_prefix(3);
    }
    if (dictionary == nullptr) return std::string(key);
    const auto found = dictionary->find(key);
    if (found == dictionary->end()) return std::string(key);
    std::string text;
    if (args.empty()) {
        text = found->second;
    } else {
        FormatResult formatted = CompositeFormat::Format(found->second, args);
        if (!formatted.ok) {
            platform::Log::Errorf("Get_Translation() error for string: {}", key);
            return std::string(key);
        }
        text = std::move(formatted.text);
    }
    ExpandLineBreaks(text);
    return text;
}

std::string LanguageController::Get_TranslationArgs(std::string_view tag, std::span<const FormatArg> args) const {
    return Lookup(&translation_list, skipTranslationsForIds, tag, args);
}

std::optional<std::string> LanguageController::Get_TranslationOrNone(const std::optional<std::string>& tag) const {
    if (!tag) return std::nullopt;
    return Get_TranslationArgs(*tag, {});
}

std::string LanguageController::TranslateArgs(std::string_view tag, std::span<const FormatArg> args) {
    if (instance != nullptr) return instance->Get_TranslationArgs(tag, args);
    return Lookup(nullptr, false, tag, args);
}

std::optional<std::string> LanguageController::TranslateOrNone(const std::optional<std::string>& tag) {
    if (!tag) return std::nullopt;
    return TranslateArgs(*tag, {});
}

void LanguageController::SetLanguage(std::string_view language) {
    activeLanguage = std::string(language);
    ManageActiveLanguage(Util::ManageOption::WriteToCache);
    Fill_Translation();
}

void LanguageController::StartController() {
    ManageActiveLanguage(Util::ManageOption::ReadFromCache);
    if (!NoLanguageChosen()) {
        const std::string stored = *activeLanguage;
        // A stored code the table lacks ends as no choice, as below.
        SetLanguage(stored);
        return;
    }
    // The default language's texts show until a language is chosen; the missing choice makes the splash ask
    // for one.
    activeLanguage.reset();
    Fill_Translation();
}

void LanguageController::Fill_Translation() {
    const std::optional<std::string> table = translationFile();
    if (!table) {
        translation_list.clear();
        languagesSupported.clear();
        if (!missingTableLogged_) {
            platform::Log::Errorf("The translation table \"{}\" is missing: every text shows as its key",
                                  TRANSLATION_RESOURCE);
            missingTableLogged_ = true;
        }
        return;
    }
    Fill_Translation(*table);
}

void LanguageController::Fill_Translation(std::string_view tableText) {
    translation_list.clear();
    languagesSupported.clear();
    // A bad line is reported in one form: its number among the non-empty lines, the key, and why.
    auto skip = [](size_t line, std::string_view key, std::string_view why) {
        platform::Log::Errorf("Fill_Translation() Exception. Line={}\nKey={}\n{}", line, key, why);
    };
    const std::vector<std::string_view> lines = CutLines(tableText);
    if (lines.empty()) {
        skip(1, "", "the translation table is empty: it has no header line");
        return;
    }

    std::vector<std::string_view> cells;
    CutCells(lines[0], false, cells);
    const std::string wanted = activeLanguage.value_or("");
    size_t column = 0;        // 0: the language is not in the table (cell 0 is the key column's title)
    size_t defaultColumn = 0; // the same for DEFAULT_LANGUAGE
    size_t firstColumn = 0;
    for (size_t c = 1; c < cells.size(); ++c) {
        // Trimmed, so that activeLanguage matches the code as the language choice writes it: a header edited
        // by hand carries blanks around a code, or a "\r" the line cut leaves (a line ending "\r\r\n"), and
        // the cell as written would never match any stored code.
        const std::string_view code = Util::TrimWhiteSpace(cells[c]);
        // An empty cell keeps the later columns where they are, but is no language.
        if (code.empty()) continue;
        languagesSupported.emplace_back(code);
        if (!wanted.empty() && code == wanted) column = c;
        if (code == DEFAULT_LANGUAGE) defaultColumn = c;
        if (firstColumn == 0) firstColumn = c;
    }
    if (column == 0) {
        // No language is chosen, so that the splash asks for one. Until then the default language's texts show
        // (the first language's when the table lacks it): a screen of keys, the language picker's own title and
        // rows among them, would leave the player nothing to read.
        column = defaultColumn != 0 ? defaultColumn : firstColumn;
        activeLanguage.reset();
        if (!wanted.empty()) {
            platform::Log::Warningf("The language \"{}\" is not in the translation table: no language is chosen, "
                                    "and the texts show in {} until one is",
                                    wanted, column != 0 ? Util::TrimWhiteSpace(cells[column]) : "no language");
            // The stored choice is cleared with it.
            ManageActiveLanguage(Util::ManageOption::WriteToCache);
        }
        if (column == 0) return;
    }

    translation_list.reserve(lines.size());
    // Aliases are filled in a second pass, once their targets are known; the line that claimed each alias key
    // keeps it, so that of two lines with one key the first stays whichever kind each is.
    std::unordered_map<std::string_view, size_t> aliasLines;
    // Line numbers count the non-empty lines from 1, the header being line 1.
    for (size_t l = 1; l < lines.size(); ++l) {
        CutCells(lines[l], true, cells);
        if (cells.empty()) continue;
        if (cells.size() < 2) {
            skip(l + 1, cells[0], "the line has a key but no text; it is skipped");
            continue;
        }
        const bool taken = aliasLines.contains(cells[0]) || translation_list.contains(cells[0]);
        if (taken) {
            skip(l + 1, cells[0], "the key stands on an earlier line; this line is skipped");
            continue;
        }
        if (cells[1].starts_with('*')) {
            aliasLines.emplace(cells[0], l);
            continue;
        }
        const std::string_view text = cells.size() > column ? cells[column] : cells.back();
        translation_list.emplace(std::string(cells[0]), text);
    }
    for (size_t l = 1; l < lines.size() && !aliasLines.empty(); ++l) {
        CutCells(lines[l], true, cells);
        if (cells.size() < 2 || !cells[1].starts_with('*')) continue;
        const auto claimed = aliasLines.find(cells[0]);
        if (claimed == aliasLines.end() || claimed->second != l) continue; // a duplicate, already reported
        std::string_view target = cells[1];
        while (target.starts_with('*')) target.remove_prefix(1);
        // The target is looked up the way Get_Translation would look it up.
        std::string_view lookupKey = Util::TrimWhiteSpace(target);
        if (lookupKey.size() > 3 && lookupKey.starts_with("ID:")) lookupKey.remove_prefix(3);
        if (translation_list.find(lookupKey) == translation_list.end()) {
            skip(l + 1, cells[0],
                 fmt::format("the alias names \"{}\", which is neither a text of the table nor an "
                             "alias of an earlier line; it is skipped",
                             target));
            continue;
        }
        translation_list.emplace(std::string(cells[0]), Get_TranslationArgs(target, {}));
    }
}

void LanguageController::ManageActiveLanguage(Util::ManageOption mode) { ManageActiveLanguage(mode, nullptr); }

void LanguageController::ManageActiveLanguage(Util::ManageOption mode, ListOfParameters* listOfParameters) {
    const OptionValue current(activeLanguage);
    // The default is the current value: a store without the key leaves the language as it is.
    const OptionValue result =
        Util::ManageOneOption(mode, std::string(ACTIVE_LANGUAGE_KEY), std::nullopt, std::nullopt, std::nullopt,
                              current, current, listOfParameters, kActiveLanguagePermissions);
    activeLanguage = result.AsText();
}

} // namespace zorbalo
