// The season's global calendar: every match day of every competition in playing order. The season set-up
// fills it, the season loop walks it day by day and marks each day played, and the saved game stores it with
// the game-wide properties, so a loaded game resumes on its saved day.
#pragma once

#include <memory>
#include <string>

#include "foundation/ZorList.h"
#include "foundation/ZorObject.h"
#include "world/WorldTypes.h"

namespace zorbalo {

struct GameDay;

// One match day: a league round or a cup leg. Made without an object id, so building a calendar never moves
// the id counter that the saved game keeps.
class GlobalCalendarEntry : public ZorObject {
public:
    explicit GlobalCalendarEntry(ForReadingTag tag) : ZorObject(tag) {}
    GlobalCalendarEntry(MatchType gameType, CompetitionType gameCompetition, int round, bool isLastRound);

    // The translated title of the day, e.g. the key "CALENDAR_ENTRY_LEAGUE" with the competition's name and
    // the round.
    std::string GetTitle() const;
    // "[MatchType=League, GameCompetition=NationalCup, Round=3]", for logs.
    std::string ToString() const override;

    template <class V> void Fields(V& v) {
        ZorObject::Fields(v);
        v("matchType", matchType);
        v("gameCompetition", gameCompetition);
        v("index", index);
        v("round", round);
        v("isLastRound", isLastRound);
        v("played", played);
    }

    MatchType matchType = MatchType::League;
    CompetitionType gameCompetition = CompetitionType::NationalCup;
    // The entry's place in the global calendar, numbered by the season set-up; club calendars find their
    // days by it.
    int32_t index = 0;
    // From 1; the league's rounds run 1 .. 2(n - 1).
    int32_t round = 0;
    bool isLastRound = false;
    // Played or skipped.
    bool played = false;
};

class GlobalCalendar : public ZorListOf<GlobalCalendarEntry> {
public:
    GlobalCalendar() = default;
    explicit GlobalCalendar(ForReadingTag tag) : ZorListOf(tag) {}

    // The entry at index; nullptr outside the calendar (an index read from a saved game is not trusted).
    std::shared_ptr<zorbalo::GlobalCalendarEntry> GlobalCalendarEntry(int index) const;

    // The title of the current day (gameDay.currentCalendarDay), or the end-of-season title once the index
    // has run past the last entry.
    std::string CurrentCalendarDayDesc(const GameDay& gameDay) const;
    // The same for the data manager's current day; the end-of-season title when there is no data manager.
    std::string CurrentCalendarDayDesc() const;
};

} // namespace zorbalo
