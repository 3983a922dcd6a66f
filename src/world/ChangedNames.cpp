// Reading the names file: the header block, the rows, the file's statuses and the pop-up that explains a
// file that cannot be used.
#include "world/ChangedNames.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <ostream>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "foundation/LanguageController.h"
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
        const size_t end = text_.find_first_of("\r\n", pos_);
        std::string_view line =
            text_.substr(pos_, end == std::string_view::npos ? std::string_view::npos : end - pos_);
        if (end == std::string_view::npos)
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

RowKind KindOf(std::string_view field) {
    const std::string kind = Text::AsciiLower(field);
    if (kind == "team") return RowKind::Team;
    if (kind == "coach") return RowKind::Coach;
    if (kind == "player") return RowKind::Player;
    return RowKind::Other;
}

void ApplyRow(std::string_view row, int lineNumber, ListOfTeams& teams, ListOfPlayers& players,
              ListOfCoaches& coaches, bool rowsOverwrite) {
    const auto fields = Text::SplitTrimmed(row, ';');
    const RowKind kind = KindOf(fields[0]);
    if (kind == RowKind::Other) return;
    if (fields.size() < 4) {
        // Without a fourth field there is no new name: the row would only clear or break the old one.
        platform::Log::Warningf("Names file, line {}: a row of fewer than four fields is skipped",
                                lineNumber);
        return;
    }
    const int32_t id = ParseId(fields[1]);
    const std::string newName(fields[3]);
    if (newName.empty()) {
        platform::Log::Warningf("Names file, line {}: a row without a new name is skipped", lineNumber);
        return;
    }
    switch (kind) {
    case RowKind::Team:
        if (auto team = teams.FindTeamByDBTeamID(id); team && (rowsOverwrite || !team->ChangedName()))
            team->SetName(newName);
        break;
    case RowKind::Player:
        if (auto player = players.FindPlayerByDBPlayerID(id);
            player && (rowsOverwrite || !player->ChangedName()))
            player->SetName(newName);
        break;
    case RowKind::Coach:
        if (auto coach = coaches.FindCoachByDBCoachID(id);
            coach && !coach->human && (rowsOverwrite || !coach->ChangedName()))
            coach->SetName(newName);
        break;
    case RowKind::Other:
        break;
    }
}

} // namespace

ChangedNames::ParseResult ChangedNames::Parse(std::string_view text, ListOfTeams& teams,
                                              ListOfPlayers& players, ListOfCoaches& coaches,
                                              bool rowsOverwrite) {
    if (StartsWith(text, BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    ParseResult result;
    LineReader reader(text, result.lineNumber);
    try {
        const std::optional<std::string_view> first = reader.ReadLine();
        if (!first || Text::AsciiUpper(*first) != HEADER_START) result.status = FileStatus::WrongFileHeader;

        bool typeFound = false;
        bool versionFound = false;
        bool headerEnded = false;
        const std::string typeLine = fmt::format("{}{}", TYPE_PREFIX, DataManager::FILE_NAMES_TYPE);
        const std::string versionLine = fmt::format("{}{}", VERSION_PREFIX, DataManager::FILE_NAMES_VERSION);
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
            } else if (upper == HEADER_END) {
                headerEnded = true;
            } else if (StartsWith(upper, TYPE_PREFIX)) {
                result.status = FileStatus::WrongFileType;
                result.offendingText = std::string(*line);
            } else if (StartsWith(upper, VERSION_PREFIX)) {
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

        if (result.status == FileStatus::OK) {
            while (true) {
                const std::optional<std::string_view> row = reader.ReadLine();
                if (!row || row->empty()) break;
                ApplyRow(*row, result.lineNumber, teams, players, coaches, rowsOverwrite);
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
