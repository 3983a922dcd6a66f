// The enumerations that clubs, matches, calendars and the data manager share. They live here rather than in
// DataManager.h so that a club or a calendar can name them without pulling in the whole world; DataManager
// re-exports the four that are its own (DataManager::CompetitionType and so on). The numbers are stored in
// saved games and turned into translation keys by name, so neither ever changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/Util.h"

namespace zorbalo {

class ZorObject;

// Indexes the cup entry lists and the first two best-striker lists, so the cups come first.
enum class CompetitionType : int32_t { NationalCup = 0, InternationalCup = 1, League = 2, None = 3 };

enum class DivisionType : int32_t { Main = 0, Regional = 1, International = 2 };

// A club's state in one cup.
enum class IsInCup : int32_t { Playing = 0, SkipNext = 1, Eliminated = 2, NotPresent = 3 };

// The results of reading the names file.
enum class FileStatus : int32_t {
    OK = 0,
    Error = 1,
    EndOfFile = 2,
    WrongVersion = 3,
    PathNotFound = 4,
    WrongFileHeader = 5,
    WrongFileType = 6,
};

enum class MatchType : int32_t { League = 0, CupFirstLeg = 1, CupSecondLeg = 2, CupSingleLeg = 3 };

enum class MatchEventType : int32_t {
    DisallowedGoal = 0,
    Goal = 1,
    RedCard = 2,
    YellowCard = 3,
    SecondYellowCard = 4,
    Injury = 5,
    PenaltyGoalInMatch = 6,
    PenaltyGoalShootout = 7,
    PenaltyDefended = 8,
    PenaltySide = 9,
    PenaltyOver = 10,
    PenaltyPost = 11,
    PenaltyPlayer = 12,
    PlayerOut = 13,
    PlayerIn = 14,
};

// The kinds of a coach's career event (Coach::CoachEvent::CoachEventType names this type). The numbers
// matter: ranges of them decide what enters a coach's history and what is announced. It lives here because
// the prize and ranking tables of the data manager read it too.
enum class CoachEventType : int32_t {
    Started = 0,
    Hired = 1,
    Fired = 2,
    Invited = 3,
    Resigned = 4,
    DivisionUp = 5,
    DivisionDown = 6,
    LeagueWon = 7,
    LeagueSecond = 8,
    LeagueThird = 9,
    CupWon = 10,
    BestStriker = 11,
    HomeWin = 12,
    HomeDraw = 13,
    HomeLost = 14,
    AwayWin = 15,
    AwayDraw = 16,
    AwayLost = 17,
};

// One parameter of a career event, of a bank statement line or of a held-back payment: a competition, a
// division type, a number, a saved object of the world (a club, a division, a player), a text, or a record
// the parameter keeps alive (the career event behind a prize). World objects are not owned: a club owns its
// coach, so an event that owned the club would keep both alive for ever; the world lists own them. The
// career event of a prize is owned, since the coach's bounded history may drop it before the money is paid.
using CoachEventParameter =
    std::variant<CompetitionType, DivisionType, int32_t, const ZorObject*, std::string, std::shared_ptr<const ZorObject>>;
using ParameterList = std::vector<CoachEventParameter>;

// The saved object a parameter names, owned or not; nullptr for the other kinds.
inline const ZorObject* ParameterObject(const CoachEventParameter& parameter) {
    if (const auto* object = std::get_if<const ZorObject*>(&parameter)) return *object;
    if (const auto* owned = std::get_if<std::shared_ptr<const ZorObject>>(&parameter)) return owned->get();
    return nullptr;
}

// The value names as they appear in logs and, upper-cased, in translation keys. A number outside the
// enumeration (it can only come from a damaged saved game) gives "".
std::string_view EnumName(CompetitionType value);
std::string_view EnumName(DivisionType value);
std::string_view EnumName(IsInCup value);
std::string_view EnumName(FileStatus value);
std::string_view EnumName(MatchType value);
std::string_view EnumName(MatchEventType value);
std::string_view EnumName(CoachEventType value);

// A value name upper-cased for a translation key ("NationalCup" gives "NATIONALCUP"). The names are plain
// ASCII, so none of the culture rules that people's and clubs' names need apply.
template <class E> std::string UpperEnumName(E value) { return Util::ToUpperAscii(EnumName(value)); }

} // namespace zorbalo
