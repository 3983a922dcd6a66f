// The data manager's world lists and its small services: the prize and ranking tables of career events,
// competition names, match-event sounds, the version text, emptying the world and booking a sale.
#include "world/DataManager.h"

#include "world/BasicTeamsReader.h"
#include "world/ChangedNames.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/DataManagerOptions.h"
#include "foundation/LanguageController.h"
#include "foundation/ZorbaloOptions.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfMatches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "world/Calendars.h"
#include "world/Division.h"
#include "world/ListOfDivisions.h"
#include "world/PlayerTransferEvent.h"

namespace zorbalo {

// The fixture table is sized by the game's constants.
static_assert(Calendars::NUM_CONFIGURATIONS == DataManager::NUM_DIVISION_CONFIGURATIONS);
static_assert(Calendars::SLOTS_MAX == DataManager::TEAMS_PER_DIVISION_MAX);
static_assert(Calendars::ROUNDS_MAX == DataManager::NUM_LEAGUE_ROUNDS_MAX);
// The values the options accept as the league picker's last choice are the configurations it offers: the last ones.
static_assert(std::equal(ZorbaloOptions::LAST_CHOICE_TEAMS_PER_DIVISION_VALUES.rbegin(),
                         ZorbaloOptions::LAST_CHOICE_TEAMS_PER_DIVISION_VALUES.rend(),
                         Calendars::divisionConfigurations.rbegin()));

namespace {

// Shared by the stored start menu title and by GetAppTitle, so the two cannot drift apart.
constexpr std::string_view kProductName = "Zorbalo";

// A division named by a parameter, whether the parameter owns it or not.
const Division* AsDivision(const CoachEventParameter& parameter) {
    // Gives null when the parameter holds no object or an object of another type, so callers test
    // the pointer instead of asking first what the parameter holds.
    return dynamic_cast<const Division*>(ParameterObject(parameter));
}

// Only the first parameter is looked at; a competition further back is not found. An empty result
// compares unequal to every CompetitionType, so the callers need no check of their own and fall
// through to their return of 0.
std::optional<CompetitionType> FirstCompetition(std::span<const CoachEventParameter> parameters) {
    if (parameters.empty()) return std::nullopt;
    if (const auto* competition = std::get_if<CompetitionType>(&parameters.front())) return *competition;
    return std::nullopt;
}

} // namespace

// No initialiser reads another member, so the order in which the class declares them does not
// matter here. Each list gets an object of its own, which lets the rest of the class use these
// pointers without null checks; the two cup lists are separate objects as well.
DataManager::DataManager()
    : // The project's version from the build (CMakeLists.txt), the first part of GetGameVersion.
      version19(ZORBALO_VERSION),
      // The start menu's title and version title, shown without a menu logo.
      appTitle19(kProductName),
      versionTitle19(fmt::format("v{}", ZORBALO_VERSION)),
      // The style colours' defaults.
      DEFAULT_TEXTCOLOR{1.0f, 1.0f, 1.0f, 1.0f},
      BACKGROUND_STANDARD_COLOR{0.07f, 0.16f, 0.10f, 1.0f},
      COLOR_GOAL_HUMAN{1.0f, 0.85f, 0.2f, 1.0f},
      COLOR_GOAL_STANDARD_TEXT{1.0f, 1.0f, 1.0f, 1.0f},
      COLOR_GOAL_PENALTY_SHOOTOUT_WON_TEXT{1.0f, 1.0f, 1.0f, 1.0f},
      COLOR_GOAL_PENALTY_SHOOTOUT_LOST_TEXT{1.0f, 1.0f, 1.0f, 1.0f},
      COLOR_GOAL_STANDARD_BACKGROUND{0.15f, 0.45f, 0.2f, 1.0f},
      COLOR_GOAL_PENALTY_SHOOTOUT_WON_BACKGROUND{0.1f, 0.55f, 0.15f, 1.0f},
      COLOR_GOAL_PENALTY_SHOOTOUT_LOST_BACKGROUND{0.6f, 0.12f, 0.1f, 1.0f},
      COLOR_OBSCURE_LIST_LIGHT{0.0f, 0.0f, 0.0f, 0.15f},
      COLOR_OBSCURE_LIST_DARK{0.0f, 0.0f, 0.0f, 0.3f},
      COLOR_COACH_HUMAN{1.0f, 0.85f, 0.2f, 1.0f},
      COLOR_COACH_STANDARD{1.0f, 1.0f, 1.0f, 1.0f},
      COLOR_CLOCK_BEFORE_MATCH{0.6f, 0.6f, 0.6f, 1.0f},
      COLOR_CLOCK_NORMAL{0.2f, 0.8f, 0.3f, 1.0f},
      COLOR_CLOCK_ENDING{1.0f, 0.6f, 0.1f, 1.0f},
      COLOR_CLOCK_FINISHED{0.8f, 0.15f, 0.1f, 1.0f},
      COLOR_STADIUM_FULL{0.8f, 0.15f, 0.1f, 1.0f},
      COLOR_STADIUM_EMPTY{0.2f, 0.8f, 0.3f, 1.0f},
      COLOR_GOALS_FIRST_LEG{0.7f, 0.7f, 0.7f, 1.0f},
      MenuItem_Title_TextColor{1.0f, 1.0f, 1.0f, 1.0f},
      MenuItem_Title_BackgroundColor{0.1f, 0.3f, 0.15f, 1.0f},
      MenuItem_Standard_TextColor{1.0f, 1.0f, 1.0f, 1.0f},
      MenuItem_Standard_BackgroundColor{0.15f, 0.4f, 0.2f, 1.0f},
      MenuItem_Highlight_TextColor{0.0f, 0.0f, 0.0f, 1.0f},
      MenuItem_Highlight_BackgroundColor{1.0f, 0.85f, 0.2f, 1.0f},
      MenuItem_Disabled_TextColor{0.6f, 0.6f, 0.6f, 1.0f},
      MenuItem_Disabled_BackgroundColor{0.2f, 0.25f, 0.2f, 1.0f},
      MenuItem_Cancel_TextColor{1.0f, 1.0f, 1.0f, 1.0f},
      MenuItem_Cancel_BackgroundColor{0.6f, 0.12f, 0.1f, 1.0f},
      MatchEvent_Home_Color{1.0f, 1.0f, 1.0f, 1.0f},
      MatchEvent_Away_Color{0.85f, 0.85f, 1.0f, 1.0f},
      allTeams(std::make_shared<ListOfTeams>()), cupTeams{std::make_shared<ListOfTeams>(),
                                                          std::make_shared<ListOfTeams>()},
      allPlayers(std::make_shared<ListOfPlayers>()), tradedPlayers(std::make_shared<ListOfPlayers>()),
      allCoaches(std::make_shared<ListOfCoaches>()), allDivisions(std::make_shared<ListOfDivisions>()),
      allMatches(std::make_shared<ListOfMatches>()), recordedMatches(std::make_shared<ListOfMatches>()),
      matchEventAudioNotification(DataManagerOptions::matchEventAudioNotification),
      matchEventSound(DataManagerOptions::matchEventSound) {}

DataManager::~DataManager() = default;

// When StartUpOnCreate reports false, this object leaves the options' callback alone. Otherwise
// the callback captures this object by raw pointer and must not outlive it, which is why OnDestroy
// takes it back.
void DataManager::Awake() {
    if (!StartUpOnCreate()) return;
    // Saving the options screen gives every club its history lengths at once (allListsMaxSize may have
    // changed).
    DataManagerOptions::applyHistoryDataLength = [this] {
        // The list is read when the callback runs, not when it is installed, so clubs built after
        // Awake are reached too.
        for (int i = 0; i < allTeams->Count(); ++i)
            allTeams->Get(i)->SetHistoryDataLength();
    };
}

// Only the current instance withdraws the callback: another DataManager being destroyed must not
// remove the one that the living instance installed. The comparison comes before the base class's
// clean-up, while instance still says who is current.
void DataManager::OnDestroy() {
    if (instance == this) DataManagerOptions::applyHistoryDataLength = nullptr;
    Singleton::OnDestroy();
}

// Nothing may read an option before this start has read them, so it runs before every other start of the
// first scene.
int DataManager::StartOrder() const { return START_ORDER; }

void DataManager::Start() { StartUpBeforeFirstFrame(); }

// The sources are added as components to this object's own game object, so gameObject() has to be
// usable by the time this runs. The two music clips loop; the effects play once per start.
void DataManager::CreateSoundSources() {
    auto add = [this](const char* clip, bool loop) {
        return gameObject()->AddComponent<platform::AudioSource>(platform::AudioClip::Load(clip), loop);
    };
    soundDefaultClick = add("Audio/Effects/Click", false);
    soundMatchEvent = add("Audio/Effects/MatchEvent", false);
    soundRedCard = add("Audio/Effects/RedCard", false);
    soundWinner = add("Audio/Effects/Winner", false);
    soundDivisionUp = add("Audio/Effects/DivisionUp", false);
    soundInjury = add("Audio/Effects/Injury", false);
    soundGoal = add("Audio/Effects/Goal", false);
    musicMenu = add("Audio/Music/Menu", true);
    musicTeamMain = add("Audio/Music/TeamMain", true);
}

// The parameter is ignored: both values give the same plain text.
std::string DataManager::GetAppTitle(bool /*formatted*/) {
    return std::string(kProductName);
}

// The suffix follows the fixed part without a separator: a version of 1.4 and a suffix of b would
// give 1.4.02b.
std::string DataManager::GetGameVersion() const {
    return fmt::format("{}.02{}", version19, VERSION_BUILD_SUFFIX);
}

// An index outside the configurations throws instead of giving 0, since a 0 would silently turn
// every ranking value that is multiplied by the club count into 0.
int DataManager::TeamsPerDivision() const {
    const auto teams = Calendars::TeamsInConfiguration(properties.divisionConfigurationIndex);
    if (!teams)
        throw std::out_of_range(fmt::format("DataManager.TeamsPerDivision(): no division configuration {}",
                                            properties.divisionConfigurationIndex));
    return *teams;
}

// Reads the parameters from front to back. A division or a number counts only after the League
// competition has been seen, so the competition has to come first. Whichever of the two comes last
// sets the divisor: League, a main division with number 2, then the number 3 divides by 3.
int64_t DataManager::BestStrikerLeaguePrize(std::span<const CoachEventParameter> parameters) {
    CompetitionType competition = CompetitionType::None;
    const Division* division = nullptr;
    int64_t divisor = 0;
    for (const CoachEventParameter& parameter : parameters) {
        if (const auto* c = std::get_if<CompetitionType>(&parameter)) {
            competition = *c;
        } else if (competition == CompetitionType::League) {
            if (const Division* d = AsDivision(parameter)) {
                division = d;
                divisor = d->number;
            } else if (const auto* n = std::get_if<int32_t>(&parameter)) {
                divisor = *n;
            }
        }
    }
    // The cup prizes are fixed amounts; no division or divisor plays a part in them.
    if (competition == CompetitionType::NationalCup) return PRIZE_MONEY_BEST_STRIKER_NATIONALCUP;
    if (competition == CompetitionType::InternationalCup) return PRIZE_MONEY_BEST_STRIKER_INTERNATIONALCUP;
    // A number alone earns nothing: the division object itself must be among the parameters,
    // because only it can show that the goals were scored in a main division.
    if (competition != CompetitionType::League || division == nullptr ||
        division->Type() != DivisionType::Main)
        return 0;
    // Keeps the integer division below from dividing by zero, whether the 0 came from the division
    // or from a number parameter.
    if (divisor == 0) return 0;
    // The quotient is taken to thousands through single precision, and the halves go to the even thousand:
    // the prize list has always shown these amounts.
    const int64_t quotient = PRIZE_MONEY_BEST_STRIKER_LEAGUE / divisor;
    // In the default rounding mode a quotient of 333333 becomes 333.333 and then 333000; 62500
    // becomes 62.5 and goes down to 62000, while 63500 becomes 63.5 and goes up to 64000.
    const float thousands = static_cast<float>(quotient) / 1000.0f;
    return static_cast<int64_t>(std::nearbyint(static_cast<double>(thousands)) * 1000.0);
}

// Events without a case here pay 0, so a caller can ask for any event type.
int64_t DataManager::PrizeMoneyValue(CoachEventType eventType,
                                     std::span<const CoachEventParameter> parameters) {
    switch (eventType) {
    case CoachEventType::LeagueWon:
        return PRIZE_MONEY_LEAGUEWINNER;
    case CoachEventType::LeagueSecond:
        return PRIZE_MONEY_LEAGUESECOND;
    case CoachEventType::LeagueThird:
        return PRIZE_MONEY_LEAGUETHIRD;
    // The competition must be the first parameter. A missing one, or one that is neither of the
    // two cups, pays 0.
    case CoachEventType::CupWon: {
        const auto competition = FirstCompetition(parameters);
        if (competition == CompetitionType::NationalCup) return PRIZE_MONEY_NATIONALCUPWINNER;
        if (competition == CompetitionType::InternationalCup) return PRIZE_MONEY_INTERNATIONALCUPWINNER;
        return 0;
    }
    case CoachEventType::BestStriker:
        return BestStrikerLeaguePrize(parameters);
    default:
        return 0;
    }
}

// Takes the club count from the running instance's division configuration, so it also throws when
// that configuration index is invalid, even for events whose points do not depend on the count.
int64_t DataManager::SocialPointsValue(CoachEventType eventType,
                                       std::span<const CoachEventParameter> parameters) {
    if (instance == nullptr) throw std::logic_error("DataManager.SocialPointsValue(): no data manager");
    return SocialPointsValue(eventType, parameters, instance->TeamsPerDivision());
}

// Works from its arguments alone and needs no instance. Season titles, cups and best strikers are
// multiplied by the clubs per division, so in an 18-club division a title is worth 18 times its
// constant; resigning, moving between divisions and single match results are not scaled.
int64_t DataManager::SocialPointsValue(CoachEventType eventType,
                                       std::span<const CoachEventParameter> parameters,
                                       int teamsPerDivision) {
    // Widened first so that the products below are computed in 64 bits.
    const int64_t t = teamsPerDivision;
    switch (eventType) {
    case CoachEventType::Resigned:
        return SOCIAL_POINTS_RESIGN;
    // The first parameter may be a bare division type or a division object. Only a Main division
    // earns the points; another type, another kind of parameter or none gives 0.
    case CoachEventType::DivisionUp: {
        if (parameters.empty()) return 0;
        const CoachEventParameter& first = parameters.front();
        if (const auto* type = std::get_if<DivisionType>(&first))
            return *type == DivisionType::Main ? SOCIAL_POINTS_DIVISION_UP : 0;
        if (const Division* division = AsDivision(first))
            return division->Type() == DivisionType::Main ? SOCIAL_POINTS_DIVISION_UP : 0;
        return 0;
    }
    case CoachEventType::DivisionDown:
        return SOCIAL_POINTS_DIVISION_DOWN;
    case CoachEventType::LeagueWon:
        return SOCIAL_POINTS_LEAGUE_WIN * t;
    case CoachEventType::LeagueSecond:
        return SOCIAL_POINTS_LEAGUE_SECOND * t;
    case CoachEventType::LeagueThird:
        return SOCIAL_POINTS_LEAGUE_THIRD * t;
    case CoachEventType::CupWon: {
        const auto competition = FirstCompetition(parameters);
        if (competition == CompetitionType::NationalCup) return SOCIAL_POINTS_NATIONAL_CUP_WIN * t;
        if (competition == CompetitionType::InternationalCup) return SOCIAL_POINTS_INTERNATIONAL_CUP_WIN * t;
        return 0;
    }
    // Unlike the prize money, the league value does not look at which division it was: the
    // competition as first parameter is enough.
    case CoachEventType::BestStriker: {
        const auto competition = FirstCompetition(parameters);
        if (competition == CompetitionType::NationalCup) return SOCIAL_POINTS_BEST_STRIKER_NATIONALCUP * t;
        if (competition == CompetitionType::InternationalCup)
            return SOCIAL_POINTS_BEST_STRIKER_INTERNATIONALCUP * t;
        if (competition == CompetitionType::League) return SOCIAL_POINTS_BEST_STRIKER_LEAGUE * t;
        return 0;
    }
    case CoachEventType::HomeWin:
        return SOCIAL_POINTS_MATCH_HOME_WIN;
    case CoachEventType::HomeDraw:
        return SOCIAL_POINTS_MATCH_HOME_DRAW;
    case CoachEventType::AwayWin:
        return SOCIAL_POINTS_MATCH_AWAY_WIN;
    case CoachEventType::AwayDraw:
        return SOCIAL_POINTS_MATCH_AWAY_DRAW;
    default:
        return 0;
    }
}

// The language key is the prefix plus the upper-case enum name, so a new or renamed competition
// needs a matching entry in the language texts.
std::string DataManager::GetCompetitionName(CompetitionType forCompetitionType) {
    return LanguageController::Translate("COMPETITION_TYPE_" + UpperEnumName(forCompetitionType));
}

// The individual sounds take precedence over the general notification. While they are on, an event
// other than a goal or an injury gets null even if the notification is on too. Callers must expect
// null, which means silence.
platform::AudioSource* DataManager::GetMatchEventAudioSource(MatchEventType eventType) const {
    if (matchEventSound) {
        switch (eventType) {
        case MatchEventType::Goal:
        case MatchEventType::PenaltyGoalInMatch:
        case MatchEventType::PenaltyGoalShootout:
            return soundGoal;
        case MatchEventType::Injury:
            return soundInjury;
        default:
            return nullptr;
        }
    }
    return matchEventAudioNotification ? soundMatchEvent : nullptr;
}

// Empties the lists in place instead of replacing them, so whoever shares one of these list
// objects sees it empty and keeps a valid pointer.
void DataManager::ClearData() {
    allTeams->Clear();
    allPlayers->Clear();
    allCoaches->Clear();
    allDivisions->Clear();
    for (const auto& cup : cupTeams)
        cup->Clear();
    tradedPlayers->Clear();
    // Unlike the lists created in the constructor, a striker entry may be null and is checked
    // first.
    for (const auto& list : strikers)
        if (list) list->Clear();
}

// The event is stamped with the season number current at the time of the call, so it has to be
// recorded before the season advances.
void DataManager::AddPlayerTransferEvent(const std::shared_ptr<Player>& player,
                                         const std::shared_ptr<Team>& fromTeam,
                                         const std::shared_ptr<Team>& toTeam, int64_t price,
                                         int64_t newSalary) {
    properties.playerTransferEventList.Add(
        std::make_shared<PlayerTransferEvent>(player, fromTeam, toTeam, price, properties.currentSeasonNumber,
                                              newSalary));
}

// Everything is checked before the first change, so a missing manager, player or club leaves both
// clubs and the records as they were.
void DataManager::PlayerTraded(const std::shared_ptr<Player>& player, const std::shared_ptr<Team>& fromTeam,
                               const std::shared_ptr<Team>& toTeam, int64_t price, int64_t newSalary) {
    if (instance == nullptr) throw std::logic_error("DataManager.PlayerTraded(): no data manager");
    if (!player || !fromTeam || !toTeam)
        throw std::invalid_argument("DataManager.PlayerTraded(): no player or club");
    // The selling club lets go of the player before the buying club takes him on; the transfer
    // event and the traded list follow once both clubs have been updated.
    fromTeam->PlayerSold(*player, price, toTeam.get());
    toTeam->PlayerBought(*player, price, newSalary);
    instance->AddPlayerTransferEvent(player, fromTeam, toTeam, price, newSalary);
    instance->tradedPlayers->Add(player);
}

// The result has the same length as the input, and characters other than ASCII letters and digits
// stay as they are. Applying it twice restores letters but not digits, which then stand 4 places
// on; undoing a digit takes another 3 places.
std::string DataManager::Encode(std::string_view username) {
    // A fixed substitution: letters move 13 places within their case, digits 7 places.
    std::string out(username);
    for (char& c : out) {
        // Counting from the first letter and wrapping at 26 keeps the result within its case: p is
        // 15, 15 + 13 = 28 wraps to 2, giving c. For digits, 3 + 7 = 10 wraps to 0.
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>('a' + (c - 'a' + 13) % 26);
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>('A' + (c - 'A' + 13) % 26);
        else if (c >= '0' && c <= '9')
            c = static_cast<char>('0' + (c - '0' + 7) % 10);
    }
    return out;
}

bool DataManager::LoadBasicTeams(bool fullLoad, const std::optional<std::string>& leagueNac) {
    return BasicTeamsReader::LoadBasicTeams(fullLoad, leagueNac);
}

std::vector<std::pair<std::string, int>> DataManager::GetPossibleLeagues() {
    return BasicTeamsReader::GetPossibleLeagues();
}

// After a false result the user has already been told why, and the lists may still carry the rows
// applied before the failure.
bool DataManager::LoadChangedNames(std::string_view fileName, const std::optional<std::string>& fileCode) {
    return ChangedNames::LoadChangedNames(fileName, fileCode);
}

} // namespace zorbalo
