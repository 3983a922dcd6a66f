// One fixture of a calendar day and its minute-by-minute engine: the two clubs, the calendar entry, the gate,
// the events in the order they happened, and the draws that decide what happens in a minute. The match-day
// screen owns the clock; the engine only answers when a minute passes.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ZorObject.h"
#include "platform/nrbf/FieldMarks.h"
#include "world/WorldTypes.h"

namespace zorbalo {

class GlobalCalendarEntry;
class Player;
class Team;
namespace platform {
class Sprite;
} // namespace platform

// The side that goes through a cup second leg or single match.
enum class MatchCupRoundWinner : int32_t { None = 0, Home = 1, Away = 2 };
std::string_view EnumName(MatchCupRoundWinner value);

// The match model rounds single-precision values to the nearest whole number with halves to even (the
// default rounding mode; fast-math would break it). A value outside int takes the nearer end, so that a
// damaged club record cannot make the conversion undefined.
inline int RoundHalfToEven(float value) {
    const float r = std::nearbyint(value);
    if (!(r > static_cast<float>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    if (!(r < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

class Match : public ZorObject {
public:
    // One thing that happened in the match. A plain record stored with its match.
    class MatchEvent {
    public:
        MatchEvent() = default;
        MatchEvent(MatchEventType eventType, int gameTime, std::shared_ptr<Team> team, std::shared_ptr<Player> player,
                   int goalsHome, int goalsAway, bool isHome);

        MatchEventType eventType = MatchEventType::Goal;
        int32_t gameTime = 0;
        std::shared_ptr<Team> team;
        std::shared_ptr<Player> player;
        // The score right after the event; -1 where a score does not apply (substitutions, shoot-out calls).
        int32_t goalsHome = 0;
        int32_t goalsAway = 0;
        bool isHome = false;

        // ---- Presentation (MatchEventTexts.cpp) ----------------------------------------------------
        // Neither a PlayerOut nor a PlayerIn.
        bool Printable() const;
        // Goals and shoot-out kicks show the score with the event.
        bool ShowGoals() const;
        // "MATCH_RESULT" with the score after the event, optionally in the side's event colour.
        std::string GetGoalsDescription(bool useEventColorCodes) const;
        // The player's name (with the minute when asked), a shoot-out kick's translated result, or a
        // taker's call "name...".
        std::string GetTextDescription(bool useEventColorCodes, bool includeGameTime) const;
        // The screen controller's icon of the event; none for a shoot-out call or without a controller.
        std::shared_ptr<platform::Sprite> GetSprite() const;

        template <class V> void Fields(V& v) {
            v("eventType", eventType);
            v("gameTime", gameTime);
            v("team", team);
            v("player", player);
            v("goalsHome", goalsHome);
            v("goalsAway", goalsAway);
            v("isHome", isHome);
        }
    };

    // A new fixture: no object id, no events; the attendance is drawn from the shared generator, then the
    // ticket price follows.
    Match(std::shared_ptr<Team> homeTeam, std::shared_ptr<Team> awayTeam, std::shared_ptr<GlobalCalendarEntry> calEntry,
          int strikersListIndex);
    // An empty fixture without clubs and without a draw: the saved-game reader starts here and sets every
    // stored field.
    explicit Match(ForReadingTag tag) : ZorObject(tag) {}

    bool skipDisplayEvents = false;
    std::shared_ptr<GlobalCalendarEntry> calEntry;
    std::shared_ptr<Team> homeTeam;
    std::shared_ptr<Team> awayTeam;
    MatchCupRoundWinner matchCupRoundWinner = MatchCupRoundWinner::None;
    int64_t attendance = 0;
    int64_t ticketPrice = 0;
    std::vector<MatchEvent> eventList;
    // The last minute played (CheckForMatchEvents); not saved: a saved game holds no match in play.
    int minutesPlayed = 0;

    int StrikersListIndex() const { return strikersListIndex; }

    // ---- The minute ---------------------------------------------------------------------------
    // Tries home goal, away goal, disallowed goal, injury home and away, red card home and away, yellow card
    // home and away, and stops at the first that happens: at most one event per minute.
    void CheckForMatchEvents(int matchMinutes);
    // Moves one random squad player's form in each club, home first.
    void ChangePlayerDeltaSkill(int matchMinutes);

    // The single draws. Each logs its failures ("<name> exception <message>") and answers false for them.
    bool ScoresGoal(Team& myTeam, Team& otherTeam, int matchMinutes);
    bool CheckDisallowedGoal(int matchMinutes);
    bool CheckPlayerInjured(Team& myTeam, int matchMinutes);
    bool CheckRedCard(Team& myTeam, int matchMinutes);
    bool CheckYellowCard(Team& myTeam, int matchMinutes);
    // The in-match penalty call. Not part of the minute: the flag it sets is for the match-day screen.
    bool CheckPenalty(Team& myTeam, Team& otherTeam, int matchMinutes);

    bool CheckTeamPlaysHome(const Team& team) const { return homeTeam.get() == &team; }
    // Either coach plays this match on this device.
    bool HasPresentCoach() const;
    bool HasHumanCoach() const;
    // The match's own share of a club (for event records); none for a club that does not play it.
    std::shared_ptr<Team> TeamOf(const Team& team) const;
    // Appends an event of the club with its home flag in this match.
    void AddEvent(MatchEventType eventType, int gameTime, const Team& team, std::shared_ptr<Player> player,
                  int goalsHome, int goalsAway);
    // The current score, for an event's record.
    int GoalsHome() const;
    int GoalsAway() const;

    // ---- Cup ties: extra time, penalties, shoot-outs (MatchCup.cpp) -------------------------------
    // May the match end now? League matches and first legs always; a deciding cup match once it has its
    // winner. A tie is decided only where play ends (after minute 90 or 120 has been played, or with
    // mustTerminate), never by a check in between.
    bool CanTerminate(bool mustTerminate);
    // Aggregate, away goals, then (shoot-outs off or mustTerminate) the weighted draw; nothing once decided.
    void CheckCupRoundWinner(bool mustTerminate);
    // Home or Away, weighted by the clubs' average skill (one draw of the shared generator).
    MatchCupRoundWinner ChooseRandomCupMatchWinner() const;
    // Both clubs' takers and their Shooting status, home first.
    void PreparePenaltyShootout();
    // One kick by a side. A shoot-out kick turns the side's call (the last event) into its result with the
    // match score; an in-match goal is a new event. The result of the kick.
    MatchEventType ShootPenalty(bool isHomeTeam, const std::shared_ptr<Player>& penaltyPlayer, bool inMatchPenalty,
                                int gameTime);
    // A shoot-out kick by the side's first taker, who then goes to the back of the line. A side without
    // takers gets a missed kick.
    void ShootPenaltyForComputer(bool isHomeTeam, int gameTime);
    // True while the shoot-out goes on; once decided, the statuses and the round winner are set.
    bool CheckFinishedPenalties();
    void PrepareHomeTeam();
    void PrepareAwayTeam();
    // Whether the first leg of this second leg was played: a skipped first leg makes it a single match.
    bool FirstLegPlayed() const;
    // The calendar entry's competition and match type; None and League for a match without an entry.
    CompetitionType Competition() const;
    MatchType GetMatchType() const;
    // A national or international cup match.
    bool IsCupMatch() const;

    // ---- Bookkeeping (MatchPostMatch.cpp) --------------------------------------------------------
    int64_t TicketSales() const { return attendance * ticketPrice; }
    void PreMatch();
    // The end of the match: cup or league statistics, the analytics event (a human coach only), morale,
    // gate money, then each club's post-match step, home first. ListOfMatches::Remove calls it.
    void PostMatch();
    void UpdateLeagueStats();
    void UpdateCupStats();
    void UpdateTeamMorale();
    void PayTicketsToTeams();
    // What PayTicketsToTeams books for the club from this match: the whole gate for the home club of a league
    // match or a two-leg cup tie, half of it for each club of a single cup match, else nothing.
    int64_t GateShareOf(const Team& team) const;
    // The gate money that the clubs whose coach plays this match on this device took from it: what
    // PayGateAgainToPresentCoaches pays.
    int64_t GateOfPresentCoaches() const;
    // The reward of a watched video: each club whose coach plays this match on this device gets its gate
    // money once more, as one bank line of the same ticket type (no second ticket-income record), home club
    // first. The amount paid in all.
    int64_t PayGateAgainToPresentCoaches();

    // ---- Presentation (MatchEventTexts.cpp) ------------------------------------------------------
    // The newest event that is not a substitution; none when there is none.
    const MatchEvent* GetLastPrintableEvent() const;
    std::string GetDumpHeader() const override;
    std::string GetDumpRow() const override;

    // ---- Gate -----------------------------------------------------------------------------------
    void ComputeAttendance();
    void ComputeTicketPrice();
    // |average| x v x sign(average) truncated toward zero, v the engine's uniform value in [0, 1].
    static int DeltaValueByMax(float average);

    template <class V> void Fields(V& v) {
        ZorObject::Fields(v);
        v("skipDisplayEvents", skipDisplayEvents);
        v("calEntry", calEntry, required);
        v("homeTeam", homeTeam, required);
        v("awayTeam", awayTeam, required);
        v("matchCupRoundWinner", matchCupRoundWinner);
        v("attendance", attendance);
        v("ticketPrice", ticketPrice);
        v("strikersListIndex", strikersListIndex);
        v("eventList", eventList);
        v("minutesPlayed", minutesPlayed, notStored);
    }

private:
    // The club books gate money from this match (possibly 0): the home club of a league match or a cup match,
    // and the away club of a single cup match.
    bool TakesGate(const Team& team) const;

    int32_t strikersListIndex = 0;
};

} // namespace zorbalo
