// How the screens show a match: each event's text, score text and icon, the newest printable event, and the
// match's row in the developer dump. Colour tags are the rich-text tags the match-day texts understand; a
// club's score in a match row is in TeamScoreTexts.cpp.
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "model/Coach.h"
#include "model/Match.h"
#include "model/MatchTextColors.h"
#include "model/Player.h"
#include "model/Team.h"
#include "foundation/ScreenControllerInterface.h"
#include "world/DataManager.h"
#include "world/Division.h"
#include "world/GlobalCalendar.h"

namespace zorbalo {

namespace {

using match_texts::StyleColor;

// Wraps the whole text in one colour tag chosen by the event's side. The fixed ff after the hex
// digits is the tag's alpha part, full opacity: digits 00ff00 give <color=#00ff00ff>.
std::string InEventColor(const Match::MatchEvent& event, const std::string& text) {
    // StyleColor takes a pointer to member, not a value, so the instance is read only after its
    // null check; without a data manager both sides come out white.
    const Color color =
        StyleColor(event.isHome ? &DataManager::MatchEvent_Home_Color : &DataManager::MatchEvent_Away_Color);
    return fmt::format("<color={}>{}</color>", fmt::format("#{}ff", Util::ColorToHex(color)), text);
}

// An event without a player gives an empty name, so the descriptions built on it need no null
// check of their own.
std::string PlayerName(const Match::MatchEvent& event) {
    return event.player ? event.player->Name() : std::string();
}

} // namespace

// ---- Events -----------------------------------------------------------------------------------

bool Match::MatchEvent::Printable() const {
    // Substitutions stay in eventList and still have a text and an icon; they are only passed over
    // by GetLastPrintableEvent.
    return eventType != MatchEventType::PlayerOut && eventType != MatchEventType::PlayerIn;
}

// Missed shoot-out kicks count too, since Match::ShootPenalty stores the score with every result.
// PenaltyPlayer falls to the default: it is a kick still to be taken, and its score is filled in
// only when the result replaces the type.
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

// Reads the score stored in the event, not the match's current one: a goal stored at 1-0 still
// reads 1-0 after the match has moved on to 2-1. ShowGoals is not asked here, so the caller has
// to.
std::string Match::MatchEvent::GetGoalsDescription(bool useEventColorCodes) const {
    const std::string text =
        LanguageController::Translate("MATCH_RESULT", std::to_string(goalsHome), std::to_string(goalsAway));
    return useEventColorCodes ? InEventColor(*this, text) : text;
}

// The type picks one of four forms: player name, translated result, announced taker or bare
// enumeration name. includeGameTime matters only for the first.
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
        // A player named Silva in minute 37 gives "Silva 37'", or just "Silva" without the time.
        text = includeGameTime ? fmt::format("{} {}'", PlayerName(*this), gameTime) : PlayerName(*this);
        break;
    case MatchEventType::PenaltyGoalShootout:
    case MatchEventType::PenaltyDefended:
    case MatchEventType::PenaltySide:
    case MatchEventType::PenaltyOver:
    case MatchEventType::PenaltyPost:
        // The key is built from the enumeration name, so a renamed or new value needs a matching
        // translation entry.
        text = LanguageController::Translate("MATCHEVENT_" + UpperEnumName(eventType));
        break;
    case MatchEventType::PenaltyPlayer:
        // The dots mark a kick still open. The same event later takes the result's type, so this
        // text then turns into the translated result.
        text = fmt::format("{}...", PlayerName(*this));
        break;
    default:
        text = std::string(EnumName(eventType));
        break;
    }
    // Colouring comes last so that the tag encloses the minute and the dots as well as the name.
    return useEventColorCodes ? InEventColor(*this, text) : text;
}

// Null is a normal answer, given without a screen controller and for types without an icon such as
// PenaltyPlayer, so callers must be ready for it.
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
    // Every kind of missed penalty shares the disallowed goal's icon.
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

// Searches from the newest event back: after Goal, PlayerOut, PlayerIn it returns the Goal. The
// pointer leads into eventList itself, so it must not be kept once that element is gone.
const Match::MatchEvent* Match::GetLastPrintableEvent() const {
    for (auto it = eventList.rbegin(); it != eventList.rend(); ++it)
        if (it->Printable()) return &*it;
    // Reached when the list is empty or holds nothing but substitutions.
    return nullptr;
}

// ---- Dump -------------------------------------------------------------------------------------

std::string Match::GetDumpHeader() const {
    // These twenty columns must keep the order and number of the values in GetDumpRow; nothing but
    // position ties a title to its value.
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
    // A cup match leaves this field empty but still present, so the later columns do not shift.
    const std::string division =
        (Competition() == CompetitionType::League && h.division) ? h.division->GetName() : std::string();
    // Judged by this match's goals alone. A tie that ends 1-1 and is won on penalties shows D
    // here, while the cup round winner column names the side that went through.
    const char* winner = hg > ag ? "H" : (hg == ag ? "D" : "A");
    return Util::MakeCSV(
        ';', std::string(calEntry ? EnumName(calEntry->matchType) : std::string_view()), division, h.Name(),
        a.Name(), h.averageSkill, a.averageSkill, hg, ag, hg - ag, std::string(winner), ticketPrice,
        attendance, TicketSales(), std::string(EnumName(matchCupRoundWinner)),
        std::string(EnumName(h.teamMatch.penaltyShootoutStatus)), h.teamMatch.penaltiesShot,
        h.teamMatch.penaltyShootoutGoals, std::string(EnumName(a.teamMatch.penaltyShootoutStatus)),
        a.teamMatch.penaltiesShot, a.teamMatch.penaltyShootoutGoals);
}

} // namespace zorbalo
