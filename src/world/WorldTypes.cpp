// The value names of the shared enumerations, spelled as the enumerations are.
#include "world/WorldTypes.h"

#include <array>

namespace zorbalo {

namespace {

template <class E, size_t N> std::string_view NameIn(const std::array<std::string_view, N>& names, E value) {
    const auto i = static_cast<int64_t>(value);
    return i >= 0 && i < static_cast<int64_t>(N) ? names[static_cast<size_t>(i)] : std::string_view();
}

constexpr std::array<std::string_view, 4> kCompetitionTypes = {"NationalCup", "InternationalCup", "League",
                                                               "None"};
constexpr std::array<std::string_view, 3> kDivisionTypes = {"Main", "Regional", "International"};
constexpr std::array<std::string_view, 4> kIsInCup = {"Playing", "SkipNext", "Eliminated", "NotPresent"};
constexpr std::array<std::string_view, 7> kFileStatus = {
    "OK", "Error", "EndOfFile", "WrongVersion", "PathNotFound", "WrongFileHeader", "WrongFileType"};
constexpr std::array<std::string_view, 4> kMatchTypes = {"League", "CupFirstLeg", "CupSecondLeg",
                                                         "CupSingleLeg"};
constexpr std::array<std::string_view, 15> kMatchEventTypes = {"DisallowedGoal",
                                                               "Goal",
                                                               "RedCard",
                                                               "YellowCard",
                                                               "SecondYellowCard",
                                                               "Injury",
                                                               "PenaltyGoalInMatch",
                                                               "PenaltyGoalShootout",
                                                               "PenaltyDefended",
                                                               "PenaltySide",
                                                               "PenaltyOver",
                                                               "PenaltyPost",
                                                               "PenaltyPlayer",
                                                               "PlayerOut",
                                                               "PlayerIn"};
constexpr std::array<std::string_view, 18> kCoachEventTypes = {
    "Started",      "Hired",     "Fired",        "Invited",     "Resigned", "DivisionUp",
    "DivisionDown", "LeagueWon", "LeagueSecond", "LeagueThird", "CupWon",   "BestStriker",
    "HomeWin",      "HomeDraw",  "HomeLost",     "AwayWin",     "AwayDraw", "AwayLost"};

} // namespace

std::string_view EnumName(CompetitionType value) {
    return NameIn(kCompetitionTypes, value);
}
std::string_view EnumName(DivisionType value) {
    return NameIn(kDivisionTypes, value);
}
std::string_view EnumName(IsInCup value) {
    return NameIn(kIsInCup, value);
}
std::string_view EnumName(FileStatus value) {
    return NameIn(kFileStatus, value);
}
std::string_view EnumName(MatchType value) {
    return NameIn(kMatchTypes, value);
}
std::string_view EnumName(MatchEventType value) {
    return NameIn(kMatchEventTypes, value);
}
std::string_view EnumName(CoachEventType value) {
    return NameIn(kCoachEventTypes, value);
}

} // namespace zorbalo
