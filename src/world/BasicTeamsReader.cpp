// Reading the built-in club files into the world lists: one file at a time (ProcessTeamFile), a new game's
// two passes (LoadBasicTeams) and the nations offered on the start menu (GetPossibleLeagues).
#include "world/BasicTeamsReader.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>

#include <fmt/format.h>

#include "foundation/LanguageController.h"
#include "foundation/TextCulture.h"
#include "foundation/Util.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "world/ChangedNames.h"
#include "world/DataManager.h"
#include "world/LoadLogosAndShirts.h"
#include "world/PlainTextFields.h"
#include "world/WorldLists.h"

namespace zorbalo {

namespace {

using Text = PlainTextFields;

// Turns a failed parse into an exception, so callers can use the result directly. The throw leaves
// the line loop of ProcessTeamFile and lands in its handler, which takes back what the file has
// added. The second argument only words the message.
int32_t ParseWhole(std::string_view text, std::string_view what) {
    const std::optional<int32_t> value = Text::ParseInt32(text);
    if (!value) throw TeamFileError(fmt::format("{} '{}' is not a whole number", what, text));
    return *value;
}

// The name without its last character (a whole UTF-8 sequence, never half of one).
std::string WithoutLastCharacter(std::string_view name) {
    if (name.empty()) return {};
    size_t cut = name.size() - 1;
    // Bytes of the form 10xxxxxx continue a UTF-8 sequence, so the cut moves left to the byte that
    // starts it. For the bytes 5A 6F C3 A9 the cut begins at 3, steps over A9 to 2, and two bytes
    // remain.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(name.substr(0, cut));
}

bool IsValidVersion(std::string_view value) {
    return std::find(DataManager::TEAM_FILE_VERSIONS.begin(), DataManager::TEAM_FILE_VERSIONS.end(), value) !=
           DataManager::TEAM_FILE_VERSIONS.end();
}

// What one file has put into the world lists so far, so that a rejected or failed file can take it all
// back along one path.
struct Created {
    const WorldLists& world;
    std::vector<std::shared_ptr<Coach>> coaches;
    std::vector<std::shared_ptr<Player>> players;

    // Clubs need no entry here, because ProcessTeamFile adds the club as its last step. Both
    // vectors are emptied at the end, so a second call would remove nothing.
    void Undo() {
        for (const auto& player : players)
            world.players.Remove(player);
        for (const auto& coach : coaches)
            world.coaches.Remove(coach);
        players.clear();
        coaches.clear();
    }
};

// An absent line and a line with an empty value count alike: "name:" gives an empty text, a
// missing name line gives none, and both fail here.
bool NotEmpty(const std::optional<std::string>& text) {
    return text && !text->empty();
}

} // namespace

// The views point into the caller's text, which must outlive them. The result has at least one
// element: an empty text gives one empty line, and "a\nb\n" gives "a", "b" and a last empty line.
std::vector<std::string_view> BasicTeamsReader::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        lines.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

std::vector<BasicTeamsReader::TeamFile> BasicTeamsReader::ReadTeamFiles() {
    std::vector<TeamFile> files;
    const std::string folder(DataManager::BASICTEAMS_PATH);
    // The name is taken by non-const reference so that it can be moved into the result, which
    // happens only after the path and the warning have used it.
    for (std::string& name : platform::Resources::ListFolder(folder)) {
        std::optional<std::string> text = platform::Resources::LoadText(folder + "/" + name);
        if (!text) {
            platform::Log::Warningf("Club file {} cannot be read", name);
            continue;
        }
        files.push_back({std::move(name), std::move(*text)});
    }
    return files;
}

bool BasicTeamsReader::ProcessTeamFile(const WorldLists& world, std::string_view teamFileName,
                                       std::span<const std::string_view> teamLines, bool fullLoad,
                                       bool loadPlayers, const std::optional<std::string>& excludeNac,
                                       std::optional<std::string>& teamNac, int& level) {
    level = -1;
    int32_t teamId = -1;
    std::string backColor = "0,0,0";
    std::string textColor = "0,0,0";
    std::optional<std::string> name, miniName, nac;
    std::shared_ptr<Coach> coach;
    bool versionRead = false;
    // One unaccepted version line clears this for good, since nothing sets it back. versionRead is
    // separate: it opens the player lines, so the version line has to stand before them.
    bool fileValid = true;
    // With an excluded nation nothing but version, nac and level is taken until a nac line has
    // shown another nation. The nac line must therefore come before the lines it lets in.
    bool include = !excludeNac.has_value();
    auto players = std::make_shared<ListOfPlayers>();
    Created created{world, {}, {}};

    try {
        for (size_t i = 1; i < teamLines.size(); ++i) {
            const std::string_view line = Util::TrimWhiteSpace(teamLines[i]);
            const size_t colon = line.find(':');
            // Without a colon the whole line becomes the key and value stays none. A blank line
            // gives an empty key, which matches no branch and is passed over.
            const std::string key = Text::AsciiLower(line.substr(0, colon));
            std::optional<std::string_view> value;
            if (colon != std::string_view::npos) {
                const std::string_view rest = line.substr(colon + 1);
                // The value ends at a second colon: "name: Abc : x" gives "Abc".
                value = Util::TrimWhiteSpace(rest.substr(0, rest.find(':')));
            }
            // Copies the view into a string of its own, and keeps "no value" apart from "empty
            // value".
            const auto text = [&]() -> std::optional<std::string> {
                return value ? std::optional<std::string>(std::string(*value)) : std::nullopt;
            };
            const auto number = [&](std::string_view what) {
                if (!value) throw TeamFileError(fmt::format("{} has no value", what));
                return ParseWhole(*value, what);
            };

            if (key == "version") {
                if (value && IsValidVersion(*value))
                    versionRead = true;
                else
                    fileValid = false;
                continue;
            }
            if (key == "nac") {
                nac = text();
                // Handed out at once, so the caller has the code even when the file is rejected or
                // fails further down.
                teamNac = nac;
                include = !(excludeNac && nac == excludeNac);
                continue;
            }
            if (key == "level") {
                // Written straight to the caller's variable, which the coach and player branches
                // also read. A coach or player line standing before the level line gets -1.
                level = number("level");
                continue;
            }
            if (!include) continue;
            if (!fullLoad) {
                // A header read takes the name too: a club without one cannot load fully, so it must not
                // count.
                if (key == "name") name = text();
                continue;
            }

            if (key == "coach") {
                if (!value) throw TeamFileError("a coach line without a value");
                const auto parts = Text::SplitTrimmed(*value, ';');
                // The id is optional: "Abc;12" gives 12, while "Abc" alone gives -1.
                const int32_t id = parts.size() > 1 ? ParseWhole(parts[1], "coach id") : -1;
                coach = std::make_shared<Coach>(parts[0], id, level);
                world.coaches.Add(coach);
                // Recorded as soon as the coach is in the world list, because a later line may
                // still fail and Undo removes only what is recorded here.
                created.coaches.push_back(coach);
            } else if (key == "player") {
                if (!loadPlayers || !versionRead) continue;
                if (!value) throw TeamFileError("a player line without a value");
                const auto parts = Text::SplitTrimmed(*value, ';');
                std::string playerName(parts[0]);
                const bool star = playerName.find('*') != std::string::npos;
                if (star) playerName = WithoutLastCharacter(playerName);
                const int32_t id = parts.size() > 1 ? ParseWhole(parts[1], "player id") : -1;
                const int32_t position = parts.size() > 2 ? ParseWhole(parts[2], "player position") : 0;
                // Checked before the cast below, so that no number outside the enumeration's
                // positions reaches a Player. A line without this field has position 0 and passes.
                if (position < 0 || position >= NUM_PLAYER_POSITIONS)
                    throw TeamFileError(fmt::format("player position {} is not one of the four", position));
                std::string nationality = parts.size() > 3 ? std::string(parts[3]) : std::string();
                auto player =
                    std::make_shared<Player>(playerName, star, static_cast<PlayerPosition>(position),
                                             std::move(nationality), level, id);
                // The world list and the club's squad share one object, so a change made through
                // either is seen in both.
                world.players.Add(player);
                players->Add(player);
                created.players.push_back(player);
            } else if (key == "back_color") {
                backColor = value ? std::string(*value) : std::string();
            } else if (key == "text_color") {
                textColor = value ? std::string(*value) : std::string();
            } else if (key == "name") {
                name = text();
            } else if (key == "mini-name") {
                miniName = text();
            } else if (key == "team_id") {
                teamId = number("team_id");
            }
        }

        // The first test that matches gives the logged reason, so a file with several defects
        // names one. The level test also catches a missing level line, which leaves -1. A coach is
        // asked for in a full load only, as a header read never reaches the coach lines.
        const char* rejection = nullptr;
        if (!fileValid)
            rejection = "its version is not one this game reads";
        else if (!NotEmpty(nac))
            rejection = "it has no nation code";
        else if (!include)
            rejection = "its nation is excluded";
        else if (!NotEmpty(name))
            rejection = "it has no name";
        else if (level < 1)
            rejection = "its level is below 1";
        else if (fullLoad && !coach)
            rejection = "it has no coach";
        if (rejection) {
            created.Undo();
            platform::Log::Warningf("Club file {} is not loaded: {}", teamFileName, rejection);
            return false;
        }

        // The nation code can be dereferenced here because the tests above have turned away a file
        // without one.
        auto team =
            std::make_shared<Team>(teamId, name, miniName, textColor, backColor, level, players, *nac);
        if (coach) team->SetCoach(coach);
        // The catalogue is optional: without an instance the club is still built and listed, and
        // no logo or shirt is set on it.
        if (const LoadLogosAndShirts* catalogue = LoadLogosAndShirts::instance) {
            const std::string id = std::to_string(teamId);
            team->SetMyLogo(catalogue->FindLogo(id));
            auto [shirt, standard] = catalogue->FindShirt(id);
            team->SetMyShirt(std::move(shirt));
            team->SetUsesStandardShirt(standard);
        }
        // Kept as the last step, so that a failure anywhere before it leaves no club to take back.
        world.teams.Add(team);
        return true;
    } catch (const TeamFileError&) {
        created.Undo();
        throw;
    } catch (const std::exception& e) {
        created.Undo();
        throw TeamFileError(e.what());
    }
}

bool BasicTeamsReader::LoadBasicTeams(bool fullLoad, const std::optional<std::string>& leagueNac) {
    DataManager* dm = DataManager::instance;
    if (!dm) {
        platform::Log::Error("LoadBasicTeams: there is no data manager");
        return false;
    }
    const std::vector<TeamFile> files = ReadTeamFiles();
    return LoadBasicTeams(WorldLists::Of(*dm), files, fullLoad, leagueNac);
}

bool BasicTeamsReader::LoadBasicTeams(const WorldLists& world, std::span<const TeamFile> files, bool fullLoad,
                                      const std::optional<std::string>& leagueNac) {
    // All three lists are emptied in both modes, so a header read also drops the players and
    // coaches of an earlier full load.
    world.teams.Clear();
    world.players.Clear();
    world.coaches.Clear();

    // Without a nation code every file is kept from the start and the header pass is skipped.
    std::vector<bool> keep(files.size(), !leagueNac.has_value());
    if (leagueNac) {
        struct Header {
            size_t file;
            int level;
        };
        // Holds file indexes, so that sorting by level leaves the files themselves in place.
        std::vector<Header> foreign;
        for (size_t i = 0; i < files.size(); ++i) {
            const auto lines = SplitLines(files[i].text);
            std::optional<std::string> nac;
            int level = -1;
            try {
                // This pass wants only the code and the level. A file that is rejected or fails
                // here keeps its false mark and is not read again below.
                if (!ProcessTeamFile(world, files[i].name, lines, false, false, std::nullopt, nac, level))
                    continue;
            } catch (const std::exception& e) {
                platform::Log::Warningf("WARNING. LoadBasicTeams() (loop 1) error reading file {}",
                                        files[i].name);
                platform::Log::Debug(e.what());
                continue;
            }
            if (nac == leagueNac)
                keep[i] = true;
            else
                foreign.push_back({i, level});
        }
        // Equal levels keep the order of the header pass.
        std::stable_sort(foreign.begin(), foreign.end(),
                         [](const Header& a, const Header& b) { return a.level > b.level; });
        // The size test matters because resize could also grow the vector: the added headers would
        // hold file 0 and mark the first file as kept. With a limit of 50, 70 foreign clubs lose
        // the 20 last in the order.
        if (foreign.size() > static_cast<size_t>(DataManager::TEAMS_IN_INTERNATIONAL_DIVISION_MAX))
            foreign.resize(DataManager::TEAMS_IN_INTERNATIONAL_DIVISION_MAX);
        for (const Header& h : foreign)
            keep[h.file] = true;
        // The header pass has appended a club for each accepted file. They must go before the
        // second pass, or the kept clubs would be listed twice.
        world.teams.Clear();
    }

    // Runs in file order, not by level, so the club list follows the order of the files. Each file
    // has its own handler, and one that fails does not stop the rest.
    for (size_t i = 0; i < files.size(); ++i) {
        if (!keep[i]) continue;
        const auto lines = SplitLines(files[i].text);
        std::optional<std::string> nac;
        int level = -1;
        try {
            ProcessTeamFile(world, files[i].name, lines, fullLoad, fullLoad, std::nullopt, nac, level);
        } catch (const std::exception& e) {
            platform::Log::Warningf("WARNING. LoadBasicTeams() (loop 2) error reading file {}",
                                    files[i].name);
            platform::Log::Debug(e.what());
        }
    }

    // Comes last because the rows find their clubs, players and coaches by id in the filled lists.
    // Without a file code the rows overwrite names already changed, and a missing names file
    // counts as success.
    return ChangedNames::LoadChangedNames(world, DataManager::CHANGEDNAMES_PATH, std::nullopt);
}

BasicTeamsReader::PossibleLeagues BasicTeamsReader::GetPossibleLeagues() {
    DataManager* dm = DataManager::instance;
    if (!dm) {
        platform::Log::Error("GetPossibleLeagues: there is no data manager");
        return {};
    }
    // The result is ignored on purpose of the count: it tells only how the names file went, and
    // the clubs are there either way.
    LoadBasicTeams(false, std::nullopt);
    return CountLeagues(*dm->allTeams);
}

BasicTeamsReader::PossibleLeagues BasicTeamsReader::GetPossibleLeagues(const WorldLists& world,
                                                                       std::span<const TeamFile> files) {
    LoadBasicTeams(world, files, false, std::nullopt);
    return CountLeagues(world.teams);
}

BasicTeamsReader::PossibleLeagues BasicTeamsReader::CountLeagues(const ListOfTeams& teams) {
    struct Nation {
        std::string code;
        std::string translated;
        int clubs;
    };
    std::vector<Nation> nations;
    for (const auto& item : teams) {
        const auto& team = static_cast<const Team&>(*item);
        auto it = std::find_if(nations.begin(), nations.end(),
                               [&](const Nation& n) { return n.code == team.nationality; });
        // The translation is looked up once per nation, when its first club appears; later clubs
        // only raise the count.
        if (it == nations.end())
            nations.push_back(
                {team.nationality, LanguageController::Translate("NAC_" + team.nationality), 1});
        else
            ++it->clubs;
    }
    // The code settles two nations whose names the culture holds equal, so the order never depends on the
    // files.
    std::sort(nations.begin(), nations.end(), [](const Nation& a, const Nation& b) {
        const int byName = TextCulture::Compare(a.translated, b.translated);
        return byName != 0 ? byName < 0 : a.code < b.code;
    });
    PossibleLeagues leagues;
    // The minimum is applied after the sort and does not disturb the order: a nation with 7 clubs
    // is left out, one with 8 is listed.
    for (const Nation& n : nations)
        if (n.clubs >= MIN_TEAMS_FOR_LEAGUE) leagues.emplace_back(n.code, n.clubs);
    return leagues;
}

} // namespace zorbalo
