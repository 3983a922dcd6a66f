// The screen controller's league calendar, defined beside its screen: the screen over the table the club
// screen built; nobody waits for it.
#include <utility>

#include "screens/matchday/LeagueCalendarView.h"
#include "ui/ScreenController.h"

namespace zorbalo {

void ScreenController::ShowLeagueCalendar(std::shared_ptr<Team> team, std::shared_ptr<Team> opponent,
                                          std::shared_ptr<ZorList> calendarTable) {
    if (auto* view = CreateScreen<LeagueCalendarView>(leagueCalendarViewPrefab19))
        view->Initialize(std::move(team), std::move(opponent), std::move(calendarTable));
}

} // namespace zorbalo
