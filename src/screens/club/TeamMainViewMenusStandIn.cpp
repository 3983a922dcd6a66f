// Stand-in for the club screen's menus (TeamMainViewMenus.cpp, built beside the turn): the main buttons log
// that their menu is not built yet, and HideMenu hides the menu panel. The file goes when the menus come.
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "screens/club/TeamMainView.h"

namespace zorbalo {

void TeamMainView::HideMenu() {
    if (platform::GameObject* panel = menuPanel.Get()) panel->SetActive(false);
}
void TeamMainView::MatchPressed() { platform::Log::Warning("TeamMainView: the match menu is a stand-in"); }
void TeamMainView::SeasonPressed() { platform::Log::Warning("TeamMainView: the season menu is a stand-in"); }
void TeamMainView::FinancePressed() { platform::Log::Warning("TeamMainView: the finance menu is a stand-in"); }
void TeamMainView::ZorbaloPressed() { platform::Log::Warning("TeamMainView: the game menu is a stand-in"); }
void TeamMainView::OpponentPressed() { platform::Log::Warning("TeamMainView: the opponent's squad is a stand-in"); }

} // namespace zorbalo
