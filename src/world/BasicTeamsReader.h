// The built-in club files: one text resource per club under "BasicTeams", read into the data manager's
// clubs, coaches and players for a new game (the chosen nation's clubs and the strongest foreign ones) or
// for the names editor (every club), and counted per nation for the start menu's league choice.
//
// A club file, line by line: line 0 is a title and never read; every other line is "key:value", the key in
// lower case. Keys: version, nac, level, coach ("name;id"), player ("name;id;position;nationality", a "*"
// in the name marks a star and the name's last character is dropped), back_color, text_color, name,
// mini-name, team_id. A later line of a key overrides an earlier one, except coach and player, which add;
// the level read so far is the skill of the coach and players read after it.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorbalo {

class ListOfTeams;
struct WorldLists;

// A club file whose reading failed (a number that is not a whole number, a position outside the four); it
// has left nothing behind in the world lists.
class TeamFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BasicTeamsReader {
public:
    // One club file as the resource store gave it.
    struct TeamFile {
        std::string name;
        std::string text;
    };
    // Nation code and number of clubs, in the order the start menu lists them.
    using PossibleLeagues = std::vector<std::pair<std::string, int>>;

    static constexpr int MIN_TEAMS_FOR_LEAGUE = 8;

    BasicTeamsReader() = delete;

    // Every text resource of the club folder, in the order the resource store lists them (sorted by name, so
    // that loading never depends on the file system).
    static std::vector<TeamFile> ReadTeamFiles();
    // The lines of a file's text, split at every line feed (a carriage return stays, and is trimmed later).
    static std::vector<std::string_view> SplitLines(std::string_view text);

    // Reads one club file and, when it is accepted, appends its club to the club list: true then. fullLoad
    // false is a header read: only version, nac, level and name. loadPlayers allows the player lines. With
    // excludeNac, a file of that nation reads nothing but version, nac and level. level is -1 first and gets
    // the file's level; teamNac gets the file's nation code when it has a nac line. A file that is not
    // accepted leaves no coach, player or club behind and returns false; one whose reading fails leaves
    // nothing behind either and throws TeamFileError. teamFileName only names the file in the log.
    static bool ProcessTeamFile(const WorldLists& world, std::string_view teamFileName,
                                std::span<const std::string_view> teamLines, bool fullLoad, bool loadPlayers,
                                const std::optional<std::string>& excludeNac,
                                std::optional<std::string>& teamNac, int& level);

    // Empties and refills the clubs, players and coaches of the data manager's instance from the club
    // resources, then applies the names file; returns the result of applying it (the clubs are built in any
    // case). With a nation code: that nation's clubs and the 50 of highest level of the others.
    static bool LoadBasicTeams(bool fullLoad, const std::optional<std::string>& leagueNac);
    // The same over files already read, into the lists given.
    static bool LoadBasicTeams(const WorldLists& world, std::span<const TeamFile> files, bool fullLoad,
                               const std::optional<std::string>& leagueNac);

    // The nations a new game may be played in: header clubs of every file are left in allTeams, counted per
    // nation, and every nation with at least 8 is listed, ordered by its translated name ("NAC_" + code) as
    // the current culture sorts texts.
    static PossibleLeagues GetPossibleLeagues();
    static PossibleLeagues GetPossibleLeagues(const WorldLists& world, std::span<const TeamFile> files);

private:
    static PossibleLeagues CountLeagues(const ListOfTeams& teams);
};

} // namespace zorbalo
