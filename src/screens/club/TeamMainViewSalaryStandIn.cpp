// Stand-in for the club screen's salary demand, salary dialog and player card actions (TeamMainViewSalary.cpp,
// built beside the turn): no demand is made, a tapped row only logs, and the picker's buttons do nothing. The
// file goes when the salary dialogs come.
#include <memory>

#include "model/Player.h"
#include "platform/log/Log.h"
#include "screens/club/TeamMainView.h"

namespace zorbalo {

void TeamMainView::CheckPlayerSalaries() {}
void TeamMainView::PlayerSelected(const std::shared_ptr<Player>& player, bool /*autoScroll*/) {
    selectedPlayer = player;
    platform::Log::Warning("TeamMainView: the player card's actions are a stand-in");
}
void TeamMainView::SalaryPickerIncrease1000() {}
void TeamMainView::SalaryPickerDecrease1000() {}
void TeamMainView::SalaryPickerIncrease100() {}
void TeamMainView::SalaryPickerDecrease100() {}

} // namespace zorbalo
