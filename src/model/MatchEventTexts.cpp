// How the screens show a match: each event's text, score text and icon, a club's score in a match row with
// its colours, and the match's row in the developer dump. Colour and size tags are the rich-text tags the
// match-day texts understand.
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "model/Coach.h"
#include "model/Match.h"
#include "model/Player.h"
#include "model/Team.h"
#include "foundation/ScreenControllerInterface.h"
#include "world/DataManager.h"
#include "world/Division.h"
#include "world/GlobalCalendar.h"

namespace zorbalo {

namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A colour of the style configuration as the data manager holds it; white without a data manager.
Color StyleColor(Color DataManager::*member) {
    return DataManager::instance ? DataManager::instance->*member : kWhite;
}

std::string InEventColor(const Match::MatchEvent& event, const std::string& text) {
    const Color color =
        StyleColor(event.isHome ? &DataManager::MatchEvent_Home_Color : &DataManager::MatchEvent_Away_Color);
    return fmt::format("<color={}>{}</color>", fmt::format("#{}ff", Util::ColorToHex(color)), text);
}

std::string PlayerName(const Match::MatchEvent& event) {
    return event.player ? event.player->Name() : std::string();
}

} // namespace

// ---- Events -----------------------------------------------------------------------------------

bool Match::MatchEvent::Printable() const {
    return eventType != MatchEventType::PlayerOut && eventType != MatchEventType::PlayerIn;
}

bool Match::MatchEvent::ShowGoals() const {
    switch (eventType) {
    case MatchEventType::Goal:
    case MatchEventType::PenaltyGoalInMatch:
    case MatchEventType::PenaltyGoalShootout:
    case MatchEventType::PenaltyDefended:
    case MatchEventType::PenaltySide:
    case MatchEventType::PenaltyOver:
    case MatchEventType::PenaltyPost:
        return true;
    default:
        return false;
    }
}

std::string Match::MatchEvent::GetGoalsDescription(bool useEventColorCodes) const {
    const std::string text =
        LanguageController::Translate("MATCH_RESULT", std::to_string(goalsHome), std::to_string(goalsAway));
    return useEventColorCodes ? InEventColor(*this, text) : text;
}

std::string Match::MatchEvent::GetTextDescription(bool useEventColorCodes, bool includeGameTime) const {
    std::string text;
    switch (eventType) {
    case MatchEventType::DisallowedGoal:
    case MatchEventType::Goal:
    case MatchEventType::RedCard:
    case MatchEventType::YellowCard:
    case MatchEventType::SecondYellowCard:
    case MatchEventType::Injury:
    case MatchEventType::PenaltyGoalInMatch:
    case MatchEventType::PlayerOut:
    case MatchEventType::PlayerIn:
        text = includeGameTime ? fmt::format("{} {}'", PlayerName(*this), gameTime) : PlayerName(*this);
        break;
    case MatchEventType::PenaltyGoalShootout:
    case MatchEventType::PenaltyDefended:
    case MatchEventType::PenaltySide:
    case MatchEventType::PenaltyOver:
    case MatchEventType::PenaltyPost:
        text = LanguageController::Translate("MATCHEVENT_" + UpperEnumName(eventType));
        break;
    case MatchEventType::PenaltyPlayer:
        text = fmt::format("{}...", PlayerName(*this));
        break;
    default:
        text = std::string(EnumName(eventType));
        break;
    }
    return useEventColorCodes ? InEventColor(*this, text) : text;
}

std::shared_ptr<platform::Sprite> Match::MatchEvent::GetSprite() const {
    const ScreenControllerInterface* sc = ScreenControllerInterface::instance;
    if (!sc) return nullptr;
    switch (eventType) {
    case MatchEventType::Goal:
        return sc->goalEventIcon;
    case MatchEventType::PenaltyGoalInMatch:
    case MatchEventType::PenaltyGoalShootout:
        return sc->penaltyGoalEventIcon;
    case MatchEventType::RedCard:
        return sc->redCardEventIcon;
    case MatchEventType::YellowCard:
        return sc->yellowCardEventIcon;
    case MatchEventType::SecondYellowCard:
        return sc->secondYellowCardEventIcon;
    case MatchEventType::Injury:
        return sc->injuredEventIcon;
    case MatchEventType::DisallowedGoal:
    case MatchEventType::PenaltyDefended:
    case MatchEventType::PenaltySide:
    case MatchEventType::PenaltyOver:
    case MatchEventType::PenaltyPost:
        return sc->disallowedEventIcon;
    case MatchEventType::PlayerIn:
        return sc->playerInEventIcon;
    case MatchEventType::PlayerOut:
        return sc->playerOutEventIcon;
    default:
        return nullptr;
    }
}

const Match::MatchEvent* Match::GetLastPrintableEvent() const {
    for (auto it = eventList.rbegin(); it != eventList.rend(); ++it)
        if (it->Printable()) return &*it;
    return nullptr;
}

// ---- Dump -------------------------------------------------------------------------------------

std::string Match::GetDumpHeader() const {
    return "Match type;Division;Home team;Away team;Home avg skill;Away avg skill;Home goals;Away goals;Goal "
           "diff;"
           "Winner;Ticket price;Attendance;Income;Cup round winner;Home pen. shootout;Home pen. shot;"
           "Home pen. goals;Away pen. shootout;Away pen. shot;Away pen. goals";
}

std::string Match::GetDumpRow() const {
    if (!homeTeam || !awayTeam) return std::string();
    const Team& h = *homeTeam;
    const Team& a = *awayTeam;
    const int hg = GoalsHome();
    const int ag = GoalsAway();
    const std::string division =
        (Competition() == CompetitionType::League && h.division) ? h.division->GetName() : std::string();
    const char* winner = hg > ag ? "H" : (hg == ag ? "D" : "A");
    return Util::MakeCSV(
        ';', std::string(calEntry ? EnumName(calEntry->matchType) : std::string_view()), division, h.Name(),
        a.Name(), h.averageSkill, a.averageSkill, hg, ag, hg - ag, std::string(winner), ticketPrice,
        attendance, TicketSales(), std::string(EnumName(matchCupRoundWinner)),
        std::string(EnumName(h.teamMatch.penaltyShootoutStatus)), h.teamMatch.penaltiesShot,
        h.teamMatch.penaltyShootoutGoals, std::string(EnumName(a.teamMatch.penaltyShootoutStatus)),
        a.teamMatch.penaltiesShot, a.teamMatch.penaltyShootoutGoals);
}

// ---- A club's score in a match row ------------------------------------------------------------

std::string Team::GetGoalsString(const Match& match, bool isHome, int defaultFontSize) const {
    const bool shootout = teamMatch.penaltyShootoutStatus != PenaltyShootoutStatus::None;
    const MatchType type = match.GetMatchType();
    const CompetitionType competition = match.Competition();
    if (type == MatchType::CupSecondLeg && match.IsCupMatch()) {
        if (shootout) return std::to_string(teamMatch.penaltyShootoutGoals);
        // A second leg without its first leg is played as a single match, and shown as one.
        if (match.FirstLegPlayed()) {
            const int small = RoundHalfToEven(static_cast<float>(defaultFontSize) * 0.7f);
            const int firstLeg = teamSeason.goalsFirstLeg[static_cast<size_t>(competition)];
            const std::string hex = Util::ColorToHex(StyleColor(&DataManager::COLOR_GOALS_FIRST_LEG));
            return isHome ? fmt::format("<size={2}><color=#{3}>{0}</color></size>  {1}", firstLeg,
                                        teamMatch.goals, small, hex)
                          : fmt::format("{1}  <size={2}><color=#{3}>{0}</color></size>", firstLeg,
                                        teamMatch.goals, small, hex);
        }
        return std::to_string(teamMatch.goals);
    }
    if (type == MatchType::CupSingleLeg && shootout) return std::to_string(teamMatch.penaltyShootoutGoals);
    return std::to_string(teamMatch.goals);
}

Color Team::GetGoalTextColor() const {
    switch (teamMatch.penaltyShootoutStatus) {
    case PenaltyShootoutStatus::Lost:
        return StyleColor(&DataManager::COLOR_GOAL_PENALTY_SHOOTOUT_LOST_TEXT);
    case PenaltyShootoutStatus::Won:
        return StyleColor(&DataManager::COLOR_GOAL_PENALTY_SHOOTOUT_WON_TEXT);
    case PenaltyShootoutStatus::Shooting:
        return StyleColor(&DataManager::COLOR_GOAL_STANDARD_TEXT);
    default:
        return StyleColor((Coach() && Coach()->human) ? &DataManager::COLOR_GOAL_HUMAN
                                                      : &DataManager::COLOR_GOAL_STANDARD_TEXT);
    }
}

Color Team::GetGoalBackgroundColor() const {
    switch (teamMatch.penaltyShootoutStatus) {
    case PenaltyShootoutStatus::Shooting:
        return StyleColor(&DataManager::COLOR_GOAL_STANDARD_BACKGROUND);
    case PenaltyShootoutStatus::Won:
        return StyleColor(&DataManager::COLOR_GOAL_PENALTY_SHOOTOUT_WON_BACKGROUND);
    case PenaltyShootoutStatus::Lost:
        return StyleColor(&DataManager::COLOR_GOAL_PENALTY_SHOOTOUT_LOST_BACKGROUND);
    default:
        return Color{0.0f, 0.0f, 0.0f, 0.0f};
    }
}

Color Team::GetCoachTextColor() const {
    return Coach() ? Coach()->GetCoachTextColor() : StyleColor(&DataManager::COLOR_COACH_STANDARD);
}

} // namespace zorbalo
