// A club's own calendar: one entry per league day with the opponent, the venue and, once played, the result.
// Each club keeps one in its season record; the club's post-match step finds the day's entry by the global
// entry's index and writes the score into it.
#pragma once

#include <memory>
#include <string>

#include "foundation/ZorList.h"
#include "foundation/ZorObject.h"
#include "world/WorldTypes.h"

namespace zorbalo {

class GlobalCalendarEntry;
class Team;

// Made without an object id, like the global entries it is copied from.
class TeamCalendarEntry : public ZorObject {
public:
    explicit TeamCalendarEntry(ForReadingTag tag) : ZorObject(tag) {}
    // Copies the global entry's index, match type, competition and round; goals 0 and 0, every flag false.
    // opponent may be none (the table gives the club no partner that day).
    TeamCalendarEntry(const GlobalCalendarEntry& fromGlobalEntry, const std::shared_ptr<Team>& opponent,
                      bool isHome);

    std::shared_ptr<Team> Opponent() const { return opponent.lock(); }

    // "Round;Opponent;H/A;Score"
    std::string GetDumpHeader() const override;
    // The round, the opponent's name ("NULL" without one), "H" or "A", and "goalsFor-goalsAgainst" once
    // played.
    std::string GetDumpRow() const override;

    template <class V> void Fields(V& v) {
        ZorObject::Fields(v);
        v("opponent", opponent);
        v("matchType", matchType);
        v("gameCompetition", gameCompetition);
        v("index", index);
        v("round", round);
        v("goalsFor", goalsFor);
        v("goalsAgainst", goalsAgainst);
        v("played", played);
        v("skipRound", skipRound);
        v("isHome", isHome);
        v("afterExtraTime", afterExtraTime);
        v("penaltyShootout", penaltyShootout);
    }

    // Not owning: every club's calendar names other clubs, and theirs name it back.
    std::weak_ptr<Team> opponent;
    MatchType matchType = MatchType::League;
    CompetitionType gameCompetition = CompetitionType::NationalCup;
    // The global entry's index: the key between a club's day and the global day.
    int32_t index = 0;
    int32_t round = 0;
    int32_t goalsFor = 0;
    int32_t goalsAgainst = 0;
    bool played = false;
    bool skipRound = false;
    bool isHome = false;
    bool afterExtraTime = false;
    bool penaltyShootout = false;
};

class TeamCalendar : public ZorListOf<TeamCalendarEntry> {
public:
    TeamCalendar() = default;
    explicit TeamCalendar(ForReadingTag tag) : ZorListOf(tag) {}

    // The entry at index; nullptr outside the calendar.
    std::shared_ptr<zorbalo::TeamCalendarEntry> TeamCalendarEntry(int index) const;
    // The first entry of that global day (same index), or nullptr: a club has no entry on a cup day, and its
    // post-match step then skips the update.
    std::shared_ptr<zorbalo::TeamCalendarEntry> FindEntry(const GlobalCalendarEntry& globalCalEntry) const;
    std::shared_ptr<zorbalo::TeamCalendarEntry>
    FindEntry(const std::shared_ptr<const GlobalCalendarEntry>& globalCalEntry) const;
};

} // namespace zorbalo
