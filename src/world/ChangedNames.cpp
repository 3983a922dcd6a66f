// Reading the names file: the header block, the rows, the file's statuses and the pop-up that explains a
// file that cannot be used.
#include "world/ChangedNames.h"

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "foundation/ScreenControllerInterface.h"
#include "world/DataManager.h"
#include "world/PlainTextFields.h"
#include "world/WorldLists.h"

namespace zorbalo {

namespace {

using Text = PlainTextFields;

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Reads the text line by line as a text reader does: a line ends at "\n", "\r\n" or "\r", and a final line
// break does not start another line. Every line read adds one to the counter.
class LineReader {
public:
    LineReader(std::string_view text, int& lineNumber) : text_(text), lineNumber_(lineNumber) {}

    std::optional<std::string_view> ReadLine() {
        if (pos_ >= text_.size()) return std::nullopt;
        // A plain scan: find_first_of calls memchr once per character, which a file of many rows feels.
        size_t end = pos_;
        while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
        const std::string_view line = text_.substr(pos_, end - pos_);
        if (end == text_.size())
            pos_ = text_.size();
        else
            pos_ = end + ((text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n') ? 2 : 1);
        ++lineNumber_;
        return line;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
    int& lineNumber_;
};

int32_t ParseId(std::string_view text) {
    const std::optional<int32_t> value = Text::ParseInt32(text);
    if (!value) throw std::invalid_argument(fmt::format("the id '{}' is not a whole number", text));
    return *value;
}

enum class RowKind { Team, Coach, Player, Other };

bool EqualsIgnoringAsciiCase(std::string_view field, std::string_view lowerWord) {
    if (field.size() != lowerWord.size()) return false;
    for (size_t i = 0; i < field.size(); ++i) {
        const char c = field[i] >= 'A' && field[i] <= 'Z' ? static_cast<char>(field[i] - 'A' + 'a') : field[i];
        if (c != lowerWord[i]) return false;
    }
    return true;
}

RowKind KindOf(std::string_view field) {
    if (EqualsIgnoringAsciiCase(field, "team")) return RowKind::Team;
    if (EqualsIgnoringAsciiCase(field, "coach")) return RowKind::Coach;
    if (EqualsIgnoringAsciiCase(field, "player")) return RowKind::Player;
    return RowKind::Other;
}

// The clubs, players and coaches of the lists by club-file id, built once per reading so that a long file
// does not search the lists row by row. The first object of an id in list order wins, as a search finds it.
class ObjectsById {
public:
    ObjectsById(ListOfTeams& teams, ListOfPlayers& players, ListOfCoaches& coaches) {
        Index(teams, teams_, [](const Team& t) { return t.dbTeamID; });
        Index(players, players_, [](const Player& p) { return p.dbPlayerID; });
        Index(coaches, coaches_, [](const Coach& c) { return c.dbCoachID; });
    }
    Team* FindTeam(int32_t id) const { return Find(teams_, id); }
    Player* FindPlayer(int32_t id) const { return Find(players_, id); }
    Coach* FindCoach(int32_t id) const { return Find(coaches_, id); }

private:
    template <class T> using Index_t = std::vector<std::pair<int32_t, T*>>;
    // One sorted array per kind: a stable sort keeps the list order among equal ids.
    template <class T, class List, class Id> static void Index(const List& list, Index_t<T>& index, Id id) {
        index.reserve(static_cast<size_t>(list.Count()));
        for (const auto& item : list) {
            T& object = static_cast<T&>(*item);
            index.emplace_back(id(object), &object);
        }
        std::stable_sort(index.begin(), index.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    template <class T> static T* Find(const Index_t<T>& index, int32_t id) {
        const auto it = std::lower_bound(index.begin(), index.end(), id,
                                         [](const auto& entry, int32_t value) { return entry.first < value; });
        return it != index.end() && it->first == id ? it->second : nullptr;
    }
    Index_t<Team> teams_;
    Index_t<Player> players_;
    Index_t<Coach> coaches_;
};

// A row's first four fields, each trimmed, and how many fields it has (at most 4 are kept). No allocation: a
// long file has many rows.
struct RowFields {
    std::array<std::string_view, 4> field;
    size_t count = 0;
};
RowFields SplitRow(std::string_view row) {
    RowFields out;
    size_t start = 0;
    while (true) {
        const size_t sep = row.find(';', start);
        if (out.count < out.field.size())
            out.field[out.count] =
                Util::TrimWhiteSpace(row.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start));
        ++out.count;
        if (sep == std::string_view::npos) return out;
        start = sep + 1;
    }
}

void ApplyRow(std::string_view row, int lineNumber, const ObjectsById& objects, bool rowsOverwrite) {
    const RowFields split = SplitRow(row);
    const auto& fields = split.field;
    const RowKind kind = KindOf(fields[0]);
    if (kind == RowKind::Other) return;
    if (split.count < 4) {
        // Without a fourth field there is no new name: the row would only clear or break the old one.
        platform::Log::Warningf("Names file, line {}: a row of fewer than four fields is skipped",
                                lineNumber);
        return;
    }
    const int32_t id = ParseId(fields[1]);
    const std::string_view newName = fields[3];
    if (newName.empty()) {
        platform::Log::Warningf("Names file, line {}: a row without a new name is skipped", lineNumber);
        return;
    }
    switch (kind) {
    case RowKind::Team:
        if (Team* team = objects.FindTeam(id); team && (rowsOverwrite || !team->ChangedName()))
            team->SetName(std::string(newName));
        break;
    case RowKind::Player:
        if (Player* player = objects.FindPlayer(id); player && (rowsOverwrite || !player->ChangedName()))
            player->SetName(newName);
        break;
    case RowKind::Coach:
        if (Coach* coach = objects.FindCoach(id); coach && !coach->human && (rowsOverwrite || !coach->ChangedName()))
            coach->SetName(std::string(newName));
        break;
    case RowKind::Other:
        break;
    }
}

} // namespace

namespace {

// Reads the header block and the column line; the status stays OK when the rows may follow.
void ReadHeader(LineReader& reader, ChangedNames::ParseResult& result) {
    const std::optional<std::string_view> first = reader.ReadLine();
    if (!first || Text::AsciiUpper(*first) != ChangedNames::HEADER_START) result.status = FileStatus::WrongFileHeader;

    bool typeFound = false;
    bool versionFound = false;
    bool headerEnded = false;
    const std::string typeLine = fmt::format("{}{}", ChangedNames::TYPE_PREFIX, DataManager::FILE_NAMES_TYPE);
    const std::string versionLine = fmt::format("{}{}", ChangedNames::VERSION_PREFIX, DataManager::FILE_NAMES_VERSION);
    while (result.status == FileStatus::OK && !headerEnded) {
        const std::optional<std::string_view> line = reader.ReadLine();
        if (!line) {
            // A file cut inside its header is not a names file that was read to its end.
            result.status = FileStatus::WrongFileHeader;
            break;
        }
        const std::string upper = Text::AsciiUpper(*line);
        if (upper == typeLine) {
            typeFound = true;
        } else if (upper == versionLine) {
            versionFound = true;
        } else if (upper == ChangedNames::HEADER_END) {
            headerEnded = true;
        } else if (StartsWith(upper, ChangedNames::TYPE_PREFIX)) {
            result.status = FileStatus::WrongFileType;
            result.offendingText = std::string(*line);
        } else if (StartsWith(upper, ChangedNames::VERSION_PREFIX)) {
            result.status = FileStatus::WrongVersion;
            result.offendingText = std::string(*line);
        }
    }

    if (headerEnded && result.status == FileStatus::OK) {
        if (!versionFound)
            result.status = FileStatus::WrongVersion;
        else if (!typeFound)
            result.status = FileStatus::WrongFileType;
        reader.ReadLine(); // the column line, whatever it holds
    }
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (StartsWith(text, BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    return text;
}

// A row's kind and built-in id when the reader would apply it (a known kind, a positive id, a new name);
// nothing otherwise.
struct RowKey {
    RowKind kind;
    int32_t id;
    friend auto operator<=>(const RowKey&, const RowKey&) = default;
};

std::optional<RowKey> KeyOfRow(std::string_view row) {
    const RowFields split = SplitRow(row);
    const auto& fields = split.field;
    if (split.count < 4 || fields[3].empty()) return std::nullopt;
    const RowKind kind = KindOf(fields[0]);
    const std::optional<int32_t> id = Text::ParseInt32(fields[1]);
    if (kind == RowKind::Other || !id || *id < 1) return std::nullopt;
    return RowKey{kind, *id};
}

} // namespace

ChangedNames::ParseResult ChangedNames::Parse(std::string_view text, ListOfTeams& teams,
                                              ListOfPlayers& players, ListOfCoaches& coaches,
                                              bool rowsOverwrite) {
    text = WithoutByteOrderMark(text);
    ParseResult result;
    LineReader reader(text, result.lineNumber);
    try {
        ReadHeader(reader, result);
        if (result.status == FileStatus::OK) {
            const ObjectsById objects(teams, players, coaches);
            while (true) {
                const std::optional<std::string_view> row = reader.ReadLine();
                if (!row || row->empty()) break;
                ApplyRow(*row, result.lineNumber, objects, rowsOverwrite);
            }
            result.status = FileStatus::EndOfFile;
        }
    } catch (const std::exception& e) {
        result.status = FileStatus::Error;
        result.errorMessage = e.what();
        platform::Log::Errorf("ERROR - {}\nLine Parse: {}", e.what(), result.lineNumber);
    }
    return result;
}

bool ChangedNames::HasValidHeader(std::string_view text) {
    ParseResult result;
    LineReader reader(WithoutByteOrderMark(text), result.lineNumber);
    ReadHeader(reader, result);
    return result.status == FileStatus::OK;
}

std::string ChangedNames::ComposeFile(const ListOfTeams& teams, std::string_view oldText) {
    std::ostringstream out;
    WriteHeader(out);
    teams.WriteChangedNames(out);
    std::string text = std::move(out).str();

    ParseResult old;
    LineReader reader(WithoutByteOrderMark(oldText), old.lineNumber);
    ReadHeader(reader, old);
    if (old.status != FileStatus::OK) return text;

    // Every object the rows above speak for, renamed or not: an old row of one of them is replaced or, when
    // the object has its own name again, dropped. One sorted array, searched per old row.
    std::vector<RowKey> walked;
    walked.reserve(static_cast<size_t>(teams.Count()) * 24);
    for (const auto& item : teams) {
        const auto& team = static_cast<const Team&>(*item);
        if (team.dbTeamID > 0) walked.push_back({RowKind::Team, team.dbTeamID});
        if (const auto& coach = team.Coach(); coach && coach->dbCoachID > 0)
            walked.push_back({RowKind::Coach, coach->dbCoachID});
        if (const auto& squad = team.Players())
            for (const auto& p : *squad)
                if (const auto& player = static_cast<const Player&>(*p); player.dbPlayerID > 0)
                    walked.push_back({RowKind::Player, player.dbPlayerID});
    }
    std::sort(walked.begin(), walked.end());
    text.reserve(text.size() + oldText.size());
    while (true) {
        const std::optional<std::string_view> row = reader.ReadLine();
        if (!row || row->empty()) break;
        const std::optional<RowKey> key = KeyOfRow(*row);
        if (key && !std::binary_search(walked.begin(), walked.end(), *key)) {
            text += *row;
            text += '\n';
        }
    }
    return text;
}

bool ChangedNames::LoadChangedNames(const WorldLists& world, std::string_view fileName,
                                    const std::optional<std::string>& fileCode) {
    const bool rowsOverwrite = !fileCode || !ZorbaloOptions::keepLocalNameChanges;
    std::filesystem::path path(fileName);
    if (path.is_relative()) path = platform::DataFolder::Path() / path;

    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return true;

    ParseResult result;
    std::string why;
    if (const auto text = platform::ReadWholeFile(path, &why)) {
        result = Parse(*text, world.teams, world.players, world.coaches, rowsOverwrite);
    } else {
        result.status = FileStatus::Error;
        result.errorMessage = why;
        platform::Log::Errorf("ERROR - {}\nLine Parse: {}", result.errorMessage, result.lineNumber);
    }

    if (result.status == FileStatus::OK || result.status == FileStatus::EndOfFile) return true;

    // The message: the header line that made the file wrong, or what failed while reading (never both).
    const std::string failure = result.offendingText + result.errorMessage;
    platform::Log::Errorf("LoadChangedNames. FileStatusError: {0}\nMessage: {2}\nLine: {1}",
                          EnumName(result.status), result.lineNumber, failure);
    // "FILESTATUS_ERROR" is the message around the status text, so a row that cannot be read has a key of its
    // own.
    const std::string statusKey = result.status == FileStatus::Error
                                      ? std::string("FILESTATUS_READERROR")
                                      : "FILESTATUS_" + UpperEnumName(result.status);
    const std::string statusText = LanguageController::Translate(statusKey, result.offendingText);
    const std::string fileLabel = fileCode ? *fileCode : Text::AsciiUpper(path.stem().string());
    const std::string message = LanguageController::Translate("FILESTATUS_ERROR", fileLabel, statusText,
                                                              std::to_string(result.lineNumber));
    if (showInformation)
        showInformation(message);
    else if (ScreenControllerInterface::instance)
        ScreenControllerInterface::instance->ShowInfoPopUp(message, {});
    else
        platform::Log::Warningf("Information: {}", message);
    return false;
}

bool ChangedNames::LoadChangedNames(std::string_view fileName, const std::optional<std::string>& fileCode) {
    DataManager* dm = DataManager::instance;
    if (!dm) {
        platform::Log::Error("LoadChangedNames: there is no data manager");
        return false;
    }
    return LoadChangedNames(WorldLists::Of(*dm), fileName, fileCode);
}

void ChangedNames::WriteHeader(std::ostream& out) {
    out << HEADER_START << '\n'
        << TYPE_PREFIX << DataManager::FILE_NAMES_TYPE << '\n'
        << VERSION_PREFIX << DataManager::FILE_NAMES_VERSION << '\n'
        << HEADER_END << '\n'
        << COLUMNS_LINE << '\n';
}

} // namespace zorbalo
