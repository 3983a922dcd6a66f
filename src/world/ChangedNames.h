// The names file: the user's renamings of clubs, coaches and players, kept apart from the built-in club
// files in the persistent data folder and applied again whenever the clubs are built and after every load.
// A downloaded names file is applied the same way on top of the local one.
//
// The file, as the names editor writes it:
//     FILE-HEADER-START
//     FILE TYPE:ZORBALO NAMES
//     FILE VERSION:1
//     FILE-HEADER-END
//     TYPE;ID;ORIGINAL;CHANGED
//     Team;12;Old name;New name          (also Coach;... and Player;..., ids from the club files)
// Rows run to the first empty line or the end. Fields are neither quoted nor escaped, so a name with ";" or a
// line break cannot be read back: the writers must refuse those characters.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "world/WorldTypes.h"

namespace zorbalo {

class ListOfCoaches;
class ListOfPlayers;
class ListOfTeams;
struct WorldLists;

class ChangedNames {
public:
    static constexpr std::string_view HEADER_START = "FILE-HEADER-START";
    static constexpr std::string_view HEADER_END = "FILE-HEADER-END";
    static constexpr std::string_view TYPE_PREFIX = "FILE TYPE:";
    static constexpr std::string_view VERSION_PREFIX = "FILE VERSION:";
    static constexpr std::string_view COLUMNS_LINE = "TYPE;ID;ORIGINAL;CHANGED";

    // How a reading ended. lineNumber starts at 1 and grows with every line read; offendingText is the
    // header line that made the file wrong; errorMessage says what failed for the status Error.
    struct ParseResult {
        FileStatus status = FileStatus::OK;
        int lineNumber = 1;
        std::string offendingText;
        std::string errorMessage;
    };

    // Where the information pop-up's text goes when set (the tests' headless sink). Unset, the screen
    // controller shows it in its information pop-up; without a controller the text goes to the log as a
    // warning.
    static inline std::function<void(const std::string& text)> showInformation;

    ChangedNames() = delete;

    // Reads a names file's text and applies its rows to the lists: a club, player or coach found by its
    // club-file id gets the row's new name when rowsOverwrite, or when it has no changed name of its own; a
    // human coach never. "\r\n" ends a line too, and a leading byte-order mark is dropped. Rows applied
    // before a failure stay applied.
    static ParseResult Parse(std::string_view text, ListOfTeams& teams, ListOfPlayers& players,
                             ListOfCoaches& coaches, bool rowsOverwrite);

    // Applies the names file fileName (relative to the persistent data folder unless absolute) to the clubs,
    // players and coaches of the lists. fileCode is the code of a downloaded file, none for the local one;
    // with a code, rows do not override local renamings while the option keepLocalNameChanges is on. True
    // when the file is missing or was read to its end; otherwise the information pop-up explains the status
    // and the result is false.
    static bool LoadChangedNames(const WorldLists& world, std::string_view fileName,
                                 const std::optional<std::string>& fileCode);
    // The same for the data manager's instance.
    static bool LoadChangedNames(std::string_view fileName, const std::optional<std::string>& fileCode);

    // The four header lines and the column line, as every writer of the file starts it.
    static void WriteHeader(std::ostream& out);

    // Whether the text opens as a names file: "FILE-HEADER-START" first, then the type and version lines
    // before "FILE-HEADER-END" (a leading byte-order mark allowed). Rows are not read.
    static bool HasValidHeader(std::string_view text);

    // The names file that replaces oldText: the header, the rows of the clubs of `teams` in the list's order
    // (each club, its coach, its squad: ListOfTeams::WriteChangedNames), then every row of oldText that the
    // reader would apply and that names none of those clubs, coaches or players, in oldText's order. So the
    // renamings of objects outside the list (other nations', coaches without a club) survive a save. An old
    // text without a good header keeps nothing.
    static std::string ComposeFile(const ListOfTeams& teams, std::string_view oldText);
};

} // namespace zorbalo
