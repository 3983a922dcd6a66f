// A club's league days: built from the global days, looked up by the global day's index, and dumped as
// diagnostic rows.
#include "world/TeamCalendar.h"

#include <fmt/format.h>

#include "model/Team.h"
#include "world/GlobalCalendar.h"

namespace zorbalo {

TeamCalendarEntry::TeamCalendarEntry(const GlobalCalendarEntry& fromGlobalEntry,
                                     const std::shared_ptr<Team>& opponent, bool isHome)
    : ZorObject(false), opponent(opponent), matchType(fromGlobalEntry.matchType),
      gameCompetition(fromGlobalEntry.gameCompetition), index(fromGlobalEntry.index),
      round(fromGlobalEntry.round), isHome(isHome) {}

std::string TeamCalendarEntry::GetDumpHeader() const {
    return "Round;Opponent;H/A;Score";
}

std::string TeamCalendarEntry::GetDumpRow() const {
    const auto team = Opponent();
    const std::string score = played ? fmt::format("{}-{}", goalsFor, goalsAgainst) : std::string();
    return fmt::format("{};{};{};{}", round, team ? team->Name() : std::string("NULL"), isHome ? "H" : "A",
                       score);
}

std::shared_ptr<zorbalo::TeamCalendarEntry> TeamCalendar::TeamCalendarEntry(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return Get(index);
}

std::shared_ptr<zorbalo::TeamCalendarEntry>
TeamCalendar::FindEntry(const GlobalCalendarEntry& globalCalEntry) const {
    for (int i = 0; i < Count(); ++i) {
        auto entry = Get(i);
        if (entry->index == globalCalEntry.index) return entry;
    }
    return nullptr;
}

std::shared_ptr<zorbalo::TeamCalendarEntry>
TeamCalendar::FindEntry(const std::shared_ptr<const GlobalCalendarEntry>& globalCalEntry) const {
    return globalCalEntry ? FindEntry(*globalCalEntry) : nullptr;
}

} // namespace zorbalo
