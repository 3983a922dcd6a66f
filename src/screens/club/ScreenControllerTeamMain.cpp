// The screen controller's club screen, defined beside it: a home club's screen is the newest child of the
// canvas, an away club's the oldest, so that with two human clubs in one match the home club's turn is played
// first.
#include <utility>

#include "model/Match.h"
#include "model/Team.h"
#include "platform/log/Log.h"
#include "screens/club/TeamMainView.h"
#include "ui/ScreenController.h"

namespace zorbalo {

void ScreenController::ShowTeamView(std::shared_ptr<Team> team, std::shared_ptr<Match> currentMatch) {
    if (!team || !currentMatch) {
        platform::Log::Error("ShowTeamView: no club or no match");
        return;
    }
    const bool home = currentMatch->homeTeam == team;
    auto* view = CreateScreen<TeamMainView>(teamMainViewPrefab19, !home);
    if (!view) return;
    view->Initialize(std::move(team), std::move(currentMatch));
}

} // namespace zorbalo
