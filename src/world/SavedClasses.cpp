// The table of the game's saved classes, built once from the traits of SavedClasses.h.
#include "world/SavedClasses.h"

#include <string>

namespace zorbalo {

const platform::NrbfClassTable& SavedClasses() {
    static const platform::NrbfClassTable* const table = [] {
        auto* t = new platform::NrbfClassTable(std::string(kSavedGameLibrary));
        t->Add<ZorObject>();
        t->Add<ZorList>();
        t->Add<ZorLimitedList>();
        t->Add<ListOfTeams>();
        t->Add<ListOfPlayers>();
        t->Add<ListOfCoaches>();
        t->Add<ListOfMatches>();
        t->Add<ListOfDivisions>();
        t->Add<GlobalCalendar>();
        t->Add<TeamCalendar>();
        t->Add<ZorListOf<TicketIncome, ZorLimitedList>>();
        t->Add<ZorListOf<PendingTransaction>>();
        t->Add<ZorListOf<Transaction, ZorLimitedList>>();
        t->Add<ZorListOf<Coach::CoachEvent, ZorLimitedList>>();
        t->Add<Team>();
        t->Add<Team::TeamMatch>();
        t->Add<Team::TeamSeason>();
        t->Add<Team::TeamSeasonBalance>();
        t->Add<Player>();
        t->Add<Player::PlayerMatch>();
        t->Add<Player::PlayerSeason>();
        t->Add<Player::PlayerHistory>();
        t->Add<Coach>();
        t->Add<Coach::CoachSeason>();
        t->Add<Coach::CoachEvent>();
        t->Add<Coach::PlayerSearchOptions>();
        t->Add<Coach::PlayerSearchSortCriteria>();
        t->Add<Match>();
        t->Add<Match::MatchEvent>();
        t->Add<Division>();
        t->Add<GlobalCalendarEntry>();
        t->Add<TeamCalendarEntry>();
        t->Add<GameDay>();
        t->Add<Bank>();
        t->Add<Transaction>();
        t->Add<PendingTransaction>();
        t->Add<TicketIncome>();
        t->Add<Stadium>();
        t->AddEnum<CompetitionType>();
        t->AddEnum<DivisionType>();
        return t;
    }();
    return *table;
}

} // namespace zorbalo
