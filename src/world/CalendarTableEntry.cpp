// A row of the club screen's two-club calendar table, and its diagnostic dump.
#include "world/CalendarTableEntry.h"

#include <fmt/format.h>

#include "model/Team.h"
#include "world/TeamCalendar.h"

namespace zorbalo {

CalendarTableEntry::CalendarTableEntry(const std::shared_ptr<const TeamCalendarEntry>& calEntry1,
                                       const std::shared_ptr<const TeamCalendarEntry>& calEntry2)
    : ZorObject(false) {
    if (calEntry1) {
        round = calEntry1->round;
        played = calEntry1->played;
        team1 = calEntry1->Opponent();
        home1 = calEntry1->isHome;
        goalsFor1 = calEntry1->goalsFor;
        goalsAgainst1 = calEntry1->goalsAgainst;
    }
    if (calEntry2) {
        // Overwrites what the first entry set, so the two entries are expected to describe the
        // same day; the row has room for one round and one played flag.
        round = calEntry2->round;
        played = calEntry2->played;
        team2 = calEntry2->Opponent();
        home2 = calEntry2->isHome;
        goalsFor2 = calEntry2->goalsFor;
        goalsAgainst2 = calEntry2->goalsAgainst;
    }
}

std::string CalendarTableEntry::GetDumpHeader() const {
    return "Round;Team1;H/A;Score1;Team2;H/A;Score2";
}

std::string CalendarTableEntry::GetDumpRow() const {
    // An absent side has goals -1 and shows no score.
    auto side = [this](const std::shared_ptr<Team>& team, bool home, int goalsFor, int goalsAgainst) {
        // Goals of 2 and 1 in a played match give "2-1"; before the match the text is empty, but
        // its column stays.
        const std::string score =
            played && goalsFor >= 0 ? fmt::format("{}-{}", goalsFor, goalsAgainst) : std::string();
        return fmt::format("{};{};{}", team ? team->Name() : std::string("NULL"), home ? "H" : "A", score);
    };
    // Each side fills three columns, matching the header's seven. Round 3, a played 2-1 at home
    // against Abc and no second entry give "3;Abc;H;2-1;NULL;A;", the "A" coming from the unset
    // home flag.
    return fmt::format("{};{};{}", round, side(team1, home1, goalsFor1, goalsAgainst1),
                       side(team2, home2, goalsFor2, goalsAgainst2));
}

} // namespace zorbalo
