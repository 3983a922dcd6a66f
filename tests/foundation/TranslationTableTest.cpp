// Checks the shipped translation table (resources/Text/Translations.txt) for the faults that the game's
// loader would only show as wrong or untranslated texts, and checks that every key the code names is in it.
// The table is read here with its own small reader so that these checks do not depend on the game's loader.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::vector<std::string> kLanguages{"EN", "PT-PT", "PT-BR", "ES"};
const std::string kHeader = "KEY;EN;PT-PT;PT-BR;ES";
constexpr std::string_view kMoneyTemplateKey = "**MONEY_STRING_TEMPLATE";

// One line of the table as written; cells are cut at every ';' with empty cells kept, so that a stray
// or missing ';' shows as a wrong cell count instead of silently shifting the later languages.
struct TableLine {
    int lineNumber = 0;  // physical line in the file, from 1
    std::vector<std::string> cells;
};

struct ParsedTable {
    std::string header;
    int headerLine = 0;
    std::vector<TableLine> rows;
    std::map<std::string, std::size_t, std::less<>> firstRowOfKey;  // index into rows
};

struct Problem {
    int line = 0;
    std::string message;
};

std::vector<std::string> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            cells.emplace_back(text.substr(start));
            return cells;
        }
        cells.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

bool HasSurroundingSpace(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    return !text.empty() && (isSpace(text.front()) || isSpace(text.back()));
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// The loader drops empty lines and cuts at LF or CRLF; line numbers here stay physical for the editor.
ParsedTable ParseTable(std::string_view text) {
    ParsedTable table;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (table.headerLine == 0) {
            table.header = std::string(line);
            table.headerLine = lineNumber;
            continue;
        }
        TableLine row{lineNumber, SplitKeepingEmpty(line, ';')};
        table.firstRowOfKey.try_emplace(row.cells[0], table.rows.size());
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::optional<std::size_t> FirstInvalidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        if (lead < 0x80) length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
        else return i;
        if (i + length > text.size()) return i;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return i;
        }
        i += length;
    }
    return std::nullopt;
}

// The argument numbers of a text's "{n}" / "{n,align}" / "{n:format}" items; "{{" and "}}" are literal braces.
// Returns nothing when a brace does not open or close a well-formed item, which would fail the formatting.
std::optional<std::set<int>> Placeholders(std::string_view text) {
    std::set<int> numbers;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            ++i;
            continue;
        }
        if (c == '}') return std::nullopt;
        if (c != '{') continue;
        std::size_t j = i + 1;
        int number = 0;
        const std::size_t digitsStart = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - digitsStart < 6) {
            number = number * 10 + (text[j] - '0');
            ++j;
        }
        if (j == digitsStart) return std::nullopt;
        const std::size_t close = text.find('}', j);
        if (close == std::string_view::npos) return std::nullopt;
        const std::string_view rest = text.substr(j, close - j);
        if (!rest.empty() && rest.front() != ',' && rest.front() != ':') return std::nullopt;
        if (rest.find('{') != std::string_view::npos) return std::nullopt;
        numbers.insert(number);
        i = close;
    }
    return numbers;
}

std::string SetText(const std::set<int>& numbers) {
    std::string text = "{";
    for (int n : numbers) {
        if (text.size() > 1) text += ",";
        text += std::to_string(n);
    }
    return text + "}";
}

// An alias repeats the same "*TARGET" in every language column; the target is the cell without its leading '*'s.
std::optional<std::string> AliasTarget(const TableLine& row) {
    if (row.cells.size() < 2 || row.cells[1].empty() || row.cells[1][0] != '*') return std::nullopt;
    for (std::size_t c = 2; c < row.cells.size(); ++c) {
        if (row.cells[c] != row.cells[1]) return std::nullopt;
    }
    const std::size_t start = row.cells[1].find_first_not_of('*');
    return start == std::string::npos ? std::string() : row.cells[1].substr(start);
}

std::vector<Problem> CheckTable(std::string_view text) {
    std::vector<Problem> problems;
    if (const auto bad = FirstInvalidUtf8(text)) {
        const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + *bad, '\n'));
        problems.push_back({line, "is not valid UTF-8"});
        return problems;
    }
    const ParsedTable table = ParseTable(text);
    if (table.headerLine == 0) {
        problems.push_back({0, "the table is empty"});
        return problems;
    }
    if (table.header != kHeader) {
        problems.push_back({table.headerLine, "header is '" + table.header + "', expected '" + kHeader + "'"});
    }
    const std::vector<std::string> codes = SplitKeepingEmpty(table.header, ';');
    const std::size_t columns = codes.size();

    std::map<std::string, int, std::less<>> seenOnLine;
    for (const TableLine& row : table.rows) {
        const int line = row.lineNumber;
        const std::string& key = row.cells[0];
        auto report = [&](std::string message) { problems.push_back({line, std::move(message)}); };

        if (key.empty()) report("has an empty key");
        if (HasSurroundingSpace(key)) report("key '" + key + "' has white space around it");
        if (const auto first = seenOnLine.find(key); first != seenOnLine.end()) {
            report("duplicate key '" + key + "' (first on line " + std::to_string(first->second) + ")");
        } else {
            seenOnLine.emplace(key, line);
        }
        if (row.cells.size() != columns) {
            report("'" + key + "' has " + std::to_string(row.cells.size()) + " cells but the header has " +
                   std::to_string(columns) + " (a ';' inside a text, or a missing cell)");
        }
        const bool anyText = std::any_of(row.cells.begin() + 1, row.cells.end(),
                                         [](const std::string& cell) { return !IsBlank(cell); });
        if (!anyText) {
            report("key '" + key + "' has no text");
            continue;
        }
        if (row.cells.size() != columns) continue;  // the cells are not in their language columns

        for (std::size_t c = 1; c < columns; ++c) {
            const std::string& language = codes[c];
            if (IsBlank(row.cells[c])) {
                report("'" + key + "' has an empty " + language + " text (it would shift the later languages)");
            } else if (HasSurroundingSpace(row.cells[c])) {
                report("'" + key + "': the " + language + " text has white space around it");
            }
        }

        if (row.cells[1].starts_with('*')) {
            const auto target = AliasTarget(row);
            if (!target) {
                report("'" + key + "': the English text begins with '*' but the line is not an alias "
                       "(an alias repeats the same *TARGET in every language)");
            } else {
                const auto earlier = seenOnLine.find(*target);
                if (target->empty() || earlier == seenOnLine.end() || earlier->second >= line) {
                    report("alias '" + key + "' names '" + *target + "', which is not on an earlier line");
                }
            }
            continue;
        }

        std::optional<std::set<int>> english;
        for (std::size_t c = 1; c < columns; ++c) {
            const std::string& language = codes[c];
            const auto numbers = Placeholders(row.cells[c]);
            if (!numbers) {
                report("'" + key + "': malformed placeholder or stray brace in the " + language + " text");
                continue;
            }
            if (c == 1) {
                english = numbers;
            } else if (english && *numbers != *english) {
                report("'" + key + "': placeholders " + SetText(*numbers) + " of " + language +
                       " differ from English " + SetText(*english));
            }
            if (key == kMoneyTemplateKey && !(numbers->contains(0) && numbers->contains(1))) {
                report("the money template lacks {0} or {1} in " + language);
            }
        }
    }
    if (!table.firstRowOfKey.contains(kMoneyTemplateKey)) {
        problems.push_back({0, "the money template " + std::string(kMoneyTemplateKey) + " is missing"});
    }
    return problems;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

const std::filesystem::path kTablePath = ZORBALO_RESOURCES_DIR "/Text/Translations.txt";

// The text of a key in one language column (1 = EN), or nothing when the key or the cell is absent.
std::optional<std::string> TextOf(const ParsedTable& table, std::string_view key, std::size_t column) {
    const auto found = table.firstRowOfKey.find(key);
    if (found == table.firstRowOfKey.end()) return std::nullopt;
    const TableLine& row = table.rows[found->second];
    if (column >= row.cells.size()) return std::nullopt;
    return row.cells[column];
}

// ---- Keys named by the code ---------------------------------------------------------------------------------

struct KeyUse {
    std::string key;
    std::string file;
    int line = 0;
    auto operator<=>(const KeyUse&) const = default;
};

struct Token {
    enum class Kind { Identifier, String, Punct, Other } kind;
    std::string text;  // a string literal's content without quotes (escapes left as written)
    int line = 0;
};

// Just enough of C++'s lexical rules to tell code from comments, string and character literals
// (raw strings and digit separators included), so a call written inside a log text is not taken for a call.
std::vector<Token> LexCpp(std::string_view src) {
    std::vector<Token> tokens;
    int line = 1;
    std::size_t i = 0;
    auto isIdentStart = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    auto isIdentChar = [&](char c) { return isIdentStart(c) || (c >= '0' && c <= '9'); };
    auto addString = [&](std::string content, int startLine) {
        // Adjacent literals are one literal to the compiler.
        if (!tokens.empty() && tokens.back().kind == Token::Kind::String) {
            tokens.back().text += content;
        } else {
            tokens.push_back({Token::Kind::String, std::move(content), startLine});
        }
    };
    auto readQuoted = [&](char quote) {  // i at the opening quote; returns the content
        std::string content;
        ++i;
        while (i < src.size() && src[i] != quote && src[i] != '\n') {
            if (src[i] == '\\' && i + 1 < src.size()) {
                if (src[i + 1] == '\n') ++line;
                content += src[i];
                ++i;
            }
            content += src[i];
            ++i;
        }
        if (i < src.size() && src[i] == quote) ++i;
        return content;
    };
    while (i < src.size()) {
        const char c = src[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++i;
        } else if (src.substr(i, 2) == "//") {
            while (i < src.size() && src[i] != '\n') ++i;
        } else if (src.substr(i, 2) == "/*") {
            const std::size_t end = src.find("*/", i + 2);
            const std::size_t stop = end == std::string_view::npos ? src.size() : end + 2;
            line += static_cast<int>(std::count(src.begin() + i, src.begin() + stop, '\n'));
            i = stop;
        } else if (isIdentStart(c)) {
            const std::size_t start = i;
            while (i < src.size() && isIdentChar(src[i])) ++i;
            const std::string_view word = src.substr(start, i - start);
            const bool rawPrefix = word == "R" || word == "LR" || word == "uR" || word == "UR" || word == "u8R";
            const bool plainPrefix = word == "L" || word == "u" || word == "U" || word == "u8";
            if (rawPrefix && i < src.size() && src[i] == '"') {
                const int startLine = line;
                const std::size_t open = src.find('(', i);
                if (open == std::string_view::npos) break;
                const std::string closing = ")" + std::string(src.substr(i + 1, open - i - 1)) + "\"";
                const std::size_t end = src.find(closing, open);
                const std::size_t stop = end == std::string_view::npos ? src.size() : end;
                std::string content(src.substr(open + 1, stop - open - 1));
                line += static_cast<int>(std::count(content.begin(), content.end(), '\n'));
                i = end == std::string_view::npos ? src.size() : end + closing.size();
                addString(std::move(content), startLine);
            } else if (plainPrefix && i < src.size() && (src[i] == '"' || src[i] == '\'')) {
                const int startLine = line;
                const bool isString = src[i] == '"';
                std::string content = readQuoted(src[i]);
                if (isString) addString(std::move(content), startLine);
                else tokens.push_back({Token::Kind::Other, std::move(content), startLine});
            } else {
                tokens.push_back({Token::Kind::Identifier, std::string(word), line});
            }
        } else if ((c >= '0' && c <= '9') || (c == '.' && i + 1 < src.size() && src[i + 1] >= '0' && src[i + 1] <= '9')) {
            // A number, with its digit separators (1'000) and exponent signs.
            const std::size_t start = i;
            while (i < src.size()) {
                const char d = src[i];
                if (isIdentChar(d) || d == '.' || (d == '\'' && i + 1 < src.size() && isIdentChar(src[i + 1]))) {
                    ++i;
                } else if ((d == '+' || d == '-') && (src[i - 1] == 'e' || src[i - 1] == 'E' || src[i - 1] == 'p' ||
                                                      src[i - 1] == 'P')) {
                    ++i;
                } else {
                    break;
                }
            }
            tokens.push_back({Token::Kind::Other, std::string(src.substr(start, i - start)), line});
        } else if (c == '"') {
            const int startLine = line;
            addString(readQuoted('"'), startLine);
        } else if (c == '\'') {
            const int startLine = line;
            tokens.push_back({Token::Kind::Other, readQuoted('\''), startLine});
        } else {
            tokens.push_back({Token::Kind::Punct, std::string(1, c), line});
            ++i;
        }
    }
    return tokens;
}

bool IsKeyChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

// A whole key, not the fixed start of a key that the code completes at run time ("OPTIONS_MODE_" + name).
bool IsCapsKey(std::string_view s, bool needUnderscore) {
    return !s.empty() && s.back() != '_' && std::all_of(s.begin(), s.end(), IsKeyChar) &&
           (!needUnderscore || s.find('_') != std::string_view::npos);
}

bool IsDataKey(std::string_view s) {
    if (!s.starts_with("**") || s.size() == 2) return false;
    const std::string_view rest = s.substr(2);
    return rest.back() != '_' && rest.back() != '-' &&
           std::all_of(rest.begin(), rest.end(), [](char c) { return IsKeyChar(c) || c == '-'; });
}

// The translation service's lookups: the member forms, the static forms that work before the service exists,
// and SingularOrPlural, whose first two literal arguments are both keys.
const std::set<std::string, std::less<>> kTranslatingCalls{
    "Get_Translation", "Get_TranslationArgs", "Get_TranslationOrNone", "Translate", "TranslateArgs",
    "TranslateOrNone", "SingularOrPlural"};

// The translation keys that one source file names: every string literal "ID:KEY", every literal "**KEY", and
// the key literal handed to a lookup (its first literal argument; SingularOrPlural's first two).
// A literal joined to something at run time ("ID:X_" + name) is only the start of a key and is skipped.
std::vector<KeyUse> FindTranslationKeysInSource(std::string_view source, const std::string& file) {
    const std::vector<Token> tokens = LexCpp(source);
    std::set<KeyUse> uses;
    auto joinedAtRunTime = [&](std::size_t t) {
        return (t + 1 < tokens.size() && tokens[t + 1].kind == Token::Kind::Punct && tokens[t + 1].text == "+") ||
               (t > 0 && tokens[t - 1].kind == Token::Kind::Punct && tokens[t - 1].text == "+");
    };
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        const Token& token = tokens[t];
        if (token.kind == Token::Kind::String && !joinedAtRunTime(t)) {
            const std::string_view text = token.text;
            if (text.starts_with("ID:")) {
                const std::string_view key = text.substr(3);
                if (IsCapsKey(key, false) || IsDataKey(key)) uses.insert({std::string(key), file, token.line});
            } else if (IsDataKey(text)) {
                uses.insert({std::string(text), file, token.line});
            }
            continue;
        }
        if (token.kind != Token::Kind::Identifier || !kTranslatingCalls.contains(token.text) ||
            t + 1 >= tokens.size() || tokens[t + 1].text != "(" || tokens[t + 1].kind != Token::Kind::Punct) {
            continue;
        }
        const std::size_t wanted = token.text == "SingularOrPlural" ? 2 : 1;
        std::vector<std::vector<const Token*>> arguments(1);
        int depth = 0;
        for (std::size_t a = t + 2; a < tokens.size(); ++a) {
            const Token& inner = tokens[a];
            if (inner.kind == Token::Kind::Punct) {
                const char p = inner.text[0];
                if (p == '(' || p == '[' || p == '{') ++depth;
                if (p == ')' || p == ']' || p == '}') {
                    if (depth == 0) break;
                    --depth;
                }
                if (p == ',' && depth == 0) {
                    arguments.emplace_back();
                    continue;
                }
            }
            arguments.back().push_back(&inner);
        }
        std::size_t taken = 0;
        for (const auto& argument : arguments) {
            if (taken == wanted) break;
            if (argument.size() != 1 || argument[0]->kind != Token::Kind::String) continue;
            ++taken;
            const std::string_view text = argument[0]->text;
            if (IsCapsKey(text, true) || IsDataKey(text)) uses.insert({std::string(text), file, argument[0]->line});
        }
    }
    return {uses.begin(), uses.end()};
}

struct SourceScan {
    std::size_t filesRead = 0;
    std::vector<KeyUse> uses;
};

SourceScan FindTranslationKeysUnder(const std::filesystem::path& root) {
    SourceScan scan;
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(root, std::filesystem::directory_options::skip_permission_denied)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const auto content = ReadFile(path);
        if (!content) continue;
        ++scan.filesRead;
        const std::string name = std::filesystem::relative(path, root.parent_path()).generic_string();
        for (KeyUse& use : FindTranslationKeysInSource(*content, name)) scan.uses.push_back(std::move(use));
    }
    return scan;
}

}  // namespace

// ---- The shipped table ------------------------------------------------------------------------------------------

TEST(TranslationTable, ShippedTableIsWellFormed) {
    const auto text = ReadFile(kTablePath);
    ASSERT_TRUE(text) << "cannot read " << kTablePath;
    for (const Problem& problem : CheckTable(*text)) {
        ADD_FAILURE() << "Translations.txt line " << problem.line << ": " << problem.message;
    }
}

TEST(TranslationTable, ShippedTableHoldsEveryKeyTheCodeUses) {
    const auto text = ReadFile(kTablePath);
    ASSERT_TRUE(text) << "cannot read " << kTablePath;
    const ParsedTable table = ParseTable(*text);
    const std::filesystem::path sourceRoot = ZORBALO_SOURCE_DIR "/src";
    ASSERT_TRUE(std::filesystem::is_directory(sourceRoot)) << sourceRoot;
    const SourceScan scan = FindTranslationKeysUnder(sourceRoot);
    ASSERT_GT(scan.filesRead, 0u) << "no .h/.cpp file read under " << sourceRoot;
    for (const KeyUse& use : scan.uses) {
        EXPECT_TRUE(table.firstRowOfKey.contains(use.key))
            << "key '" << use.key << "' used at " << use.file << ":" << use.line << " is not in Translations.txt";
    }
}

// Keys the code composes from enumeration member names, which no source scan can see as literals.
TEST(TranslationTable, ShippedTableHoldsKeysBuiltFromNames) {
    const auto text = ReadFile(kTablePath);
    ASSERT_TRUE(text) << "cannot read " << kTablePath;
    const ParsedTable table = ParseTable(*text);
    std::vector<std::string> keys;
    for (const char* mode : {"OFF", "PARTIAL", "TOTAL"}) keys.push_back(std::string("OPTIONS_SIMULATION_MODE_") + mode);
    for (const char* area : {"TEAMMANAGEMENT", "MATCH", "INVITATIONS", "OTHER"}) {
        keys.push_back(std::string("OPTIONS_SIMULATION_FLAG_") + area);
    }
    for (const char* server : {"LOCALHOST", "DEVELOPMENT", "PRODUCTION", "SERVER2"}) {
        keys.push_back(std::string("ZORBALOSERVER_") + server);
    }
    for (const char* flag : {"CONFIRMQUIT", "ASKCHOOSEINITIALTEAM", "SHOWCANNOTCHOOSEINITIALTEAM"}) {
        keys.push_back(std::string("FLAG_") + flag);
    }
    for (const std::string& key : keys) {
        EXPECT_TRUE(table.firstRowOfKey.contains(key)) << "missing key " << key;
    }

    // The language chooser shows each language under its own name, whatever the active language.
    const auto codes = SplitKeepingEmpty(table.header, ';');
    for (std::size_t c = 1; c < codes.size(); ++c) {
        const std::string key = "**LANGUAGE_" + codes[c];
        const auto found = table.firstRowOfKey.find(key);
        if (found == table.firstRowOfKey.end()) {
            ADD_FAILURE() << "missing key " << key;
            continue;
        }
        const TableLine& row = table.rows[found->second];
        for (std::size_t other = 2; other < row.cells.size(); ++other) {
            EXPECT_EQ(row.cells[other], row.cells[1])
                << "line " << row.lineNumber << ": " << key << " differs between languages";
        }
    }
}

TEST(TranslationTable, NationsAndDefaultCountries) {
    const auto text = ReadFile(kTablePath);
    ASSERT_TRUE(text) << "cannot read " << kTablePath;
    const ParsedTable table = ParseTable(*text);

    for (const char* code : {"POR", "ESP", "BRA", "ENG", "FRA", "ITA", "GER", "NED", "ARG", "MEX", "BEL", "SCO"}) {
        EXPECT_TRUE(table.firstRowOfKey.contains(std::string("NAC_") + code)) << "missing nation NAC_" << code;
    }
    for (const TableLine& row : table.rows) {
        const std::string& key = row.cells[0];
        if (!key.starts_with("NAC_")) continue;
        const std::string code = key.substr(4);
        EXPECT_TRUE(code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            << "line " << row.lineNumber << ": nation key " << key << " does not end in a three-letter code";
    }

    // The league picker looks the default country up as a code, so each must be a nation of the table.
    const std::map<std::string, std::string> expected{{"EN", "ENG"}, {"PT-PT", "POR"}, {"PT-BR", "BRA"}, {"ES", "ESP"}};
    for (std::size_t c = 0; c < kLanguages.size(); ++c) {
        const auto country = TextOf(table, "**DEFAULT_COUNTRY", c + 1);
        if (!country) {
            ADD_FAILURE() << "**DEFAULT_COUNTRY has no value for " << kLanguages[c];
            continue;
        }
        EXPECT_TRUE(table.firstRowOfKey.contains("NAC_" + *country))
            << "**DEFAULT_COUNTRY of " << kLanguages[c] << " is '" << *country << "', which has no NAC_ key";
        EXPECT_EQ(*country, expected.at(kLanguages[c])) << "**DEFAULT_COUNTRY of " << kLanguages[c];
    }
}

// ---- The checks themselves, on small faulty tables ------------------------------------------------------------

TEST(TranslationTable, CheckerReportsEachFaultWithItsLine) {
    const std::string head = kHeader + "\nOK;OK;OK;OK;OK\nMONEY_X;x;x;x;x\n**MONEY_STRING_TEMPLATE;{1} {0};{0} {1};{1} {0};{0} {1}\n";
    struct Case {
        const char* name;
        std::string table;
        int line;
        const char* fragment;
    };
    const std::vector<Case> cases{
        {"semicolon inside a text", head + "K;one;a;b;c;d\n", 5, "6 cells but the header has 5"},
        {"missing cell", head + "K;one;a;b\n", 5, "4 cells"},
        {"empty cell shifts languages", head + "K;one;;b;c\n", 5, "empty PT-PT text"},
        {"empty last cell", head + "K;one;a;b;\n", 5, "empty ES text"},
        {"duplicate key", head + "OK;Okay;Ok;Ok;Vale\n", 5, "duplicate key 'OK' (first on line 2)"},
        {"key without text", head + "LONELY\n", 5, "has no text"},
        {"key with only empty cells", head + "LONELY;;;;\n", 5, "has no text"},
        {"star that is no alias", head + "K;*note;nota;nota;nota\n", 5, "not an alias"},
        {"alias with differing cells", head + "K;*OK;*OK;*OK;*MONEY_X\n", 5, "not an alias"},
        {"alias to a later line", head + "A;*B;*B;*B;*B\nB;b;b;b;b\n", 5, "names 'B', which is not on an earlier line"},
        {"alias to itself", head + "A;*A;*A;*A;*A\n", 5, "names 'A'"},
        {"alias to a missing key", head + "A;*NOPE;*NOPE;*NOPE;*NOPE\n", 5, "names 'NOPE'"},
        {"alias to a data key loses its stars", head + "A;***MONEY_STRING_TEMPLATE;***MONEY_STRING_TEMPLATE;"
                                                       "***MONEY_STRING_TEMPLATE;***MONEY_STRING_TEMPLATE\n",
         5, "names 'MONEY_STRING_TEMPLATE'"},
        {"placeholder missing in one language", head + "K;{0} of {1};{0} de {1};{0};{0} de {1}\n", 5,
         "placeholders {0} of PT-BR differ from English {0,1}"},
        {"placeholder renumbered", head + "K;{0} goals;{1} golos;{0} gols;{0} goles\n", 5, "of PT-PT differ"},
        {"malformed placeholder", head + "K;{0} goals;{0 golos;{0} gols;{0} goles\n", 5, "malformed placeholder"},
        {"stray closing brace", head + "K;a};a;a;a\n", 5, "stray brace in the EN text"},
        {"money template without {1}", kHeader + "\n**MONEY_STRING_TEMPLATE;{0};{0};{0};{0}\n", 2,
         "money template lacks {0} or {1} in EN"},
        {"no money template", kHeader + "\nK;a;b;c;d\n", 0, "money template **MONEY_STRING_TEMPLATE is missing"},
        {"key with white space", head + "K ;a;b;c;d\n", 5, "white space around it"},
        {"text with white space", head + "K;a;b ;c;d\n", 5, "PT-PT text has white space"},
        {"wrong header", "KEY;EN;PT-BR;PT-PT;ES\nK;a;b;c;d\n", 1, "header is"},
        {"Latin-1 accent", head + "K;Team;Equipa;Time;Direcci\xF3n\n", 5, "not valid UTF-8"},
        {"empty table", "", 0, "empty"},
    };
    for (const Case& c : cases) {
        const std::vector<Problem> problems = CheckTable(c.table);
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const Problem& p) {
            return p.line == c.line && p.message.find(c.fragment) != std::string::npos;
        });
        std::string reported;
        for (const Problem& p : problems) reported += "\n  line " + std::to_string(p.line) + ": " + p.message;
        EXPECT_TRUE(found) << c.name << ": expected line " << c.line << " '" << c.fragment << "', got:" << reported;
    }
}

TEST(TranslationTable, CheckerAcceptsAGoodTable) {
    const std::string good = kHeader +
                             "\r\n"
                             "**MONEY_STRING_TEMPLATE;{1} {0};{0} {1};{1} {0};{0} {1}\r\n"
                             "\r\n"
                             "GOALS;{0} goals\\n{1:N0} fans;{0} golos\\n{1:N0} adeptos;{0} gols\\n{1:N0} torcedores;"
                             "{0} goles\\n{1:N0} aficionados\r\n"
                             "BRACES;{{{0}}};{{{0}}};{{{0}}};{{{0}}}\r\n"
                             "FIRST;*GOALS;*GOALS;*GOALS;*GOALS\r\n"
                             "SECOND;**FIRST;**FIRST;**FIRST;**FIRST\r\n"
                             "TAGLINE;Note: *;Nota: *;Nota: *;Nota: *\r\n";
    const std::vector<Problem> problems = CheckTable(good);
    for (const Problem& p : problems) ADD_FAILURE() << "line " << p.line << ": " << p.message;
}

TEST(TranslationTable, SourceScanFindsKeysTheWayTheCodeWritesThem) {
    const std::string source = R"SRC(// Get_Translation("IN_LINE_COMMENT")
/* "ID:IN_BLOCK_COMMENT"
   Get_Translation("IN_BLOCK_COMMENT_CALL") */
const char* kTitle = "ID:OPTIONS_TITLE";
auto a = LanguageController::instance->Get_Translation("COACHEVENT_FIREDTEXT", coach->Name(), team->Name());
auto b = Get_Translation(
    "**MONEY_SYMBOL");
auto c = SingularOrPlural(count, "PLAYER_SINGLE", "PLAYER_PLURAL", count);
auto d = SingularOrPlural(count, labelOne, "ONLY_PLURAL_LITERAL");
Log::Error("Get_Translation(\"NOT_A_CALL\") failed for ID:");
auto e = Get_Translation(key);
auto f = Get_Translation("OPTIONS_SIMULATION_MODE_" + upperName);
auto g = Get_Translation("plain text passes through");
auto h = std::string("ID:OPTIONS_SIMULATION_FLAG_") + name;
auto i = fmt::format("ID:OPTIONS_SIMULATION_MODE_{}", name);
auto j = "ID:";
int k = 1'000'000; char q = '"'; auto l = "ID:AFTER_TRICKY_CHARS";
auto m = R"(ID:RAW_KEY)";
auto n = "ID:JOINED" "_LITERAL";
auto o = LanguageController::Translate("STATIC_FORM_KEY", 3);
std::string Get_Translation(std::string_view tag);
)SRC";
    const std::vector<KeyUse> found = FindTranslationKeysInSource(source, "Fixture.cpp");
    const std::vector<KeyUse> expected{
        {"**MONEY_SYMBOL", "Fixture.cpp", 7},        {"AFTER_TRICKY_CHARS", "Fixture.cpp", 17},
        {"COACHEVENT_FIREDTEXT", "Fixture.cpp", 5},  {"JOINED_LITERAL", "Fixture.cpp", 19},
        {"ONLY_PLURAL_LITERAL", "Fixture.cpp", 9},   {"OPTIONS_TITLE", "Fixture.cpp", 4},
        {"PLAYER_PLURAL", "Fixture.cpp", 8},         {"PLAYER_SINGLE", "Fixture.cpp", 8},
        {"RAW_KEY", "Fixture.cpp", 18},          {"STATIC_FORM_KEY", "Fixture.cpp", 20},
    };
    EXPECT_EQ(found, expected);
}
