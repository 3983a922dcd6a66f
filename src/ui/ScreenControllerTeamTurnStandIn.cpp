// Stand-in for the club screen (built with the club management screens), so that a present human coach's
// day can be played before it exists: his turn is played as the club screen's automatic line-up and Play
// would play it. The automatic formation is set, the forces are computed as the line-up screen's Play does,
// the loading overlay shows for one frame, then the club is marked prepared and the screen's closing
// breadcrumb is written. It does not run the computer's preparation, which would also sell and reprice the
// human club's players; the checks at the start of a turn (a forced sale, salary demands, the sponsorship)
// come with the club screen.
#include <memory>
#include <optional>
#include <utility>

#include "model/Match.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "ui/ScreenController.h"

namespace zorbalo {

namespace {

platform::Task PlayTeamTurn(std::shared_ptr<Team> team) {
    co_await platform::NextFrame{};
    team->teamMatch.SetPrepared(true);
    platform::Log::Breadcrumb("TEAM MAIN CLOSE");
}

} // namespace

void ScreenController::ShowTeamView(std::shared_ptr<Team> team, std::shared_ptr<Match> currentMatch) {
    StandIn("ShowTeamView");
    if (!team) return;
    // The club screen's automatic formation (index -1), then the line-up screen's Play.
    team->SetPlayersByFormation(currentMatch.get(), std::nullopt);
    team->ComputeAverageAttackDefence();
    ShowLoadingView();
    platform::StartTask(gameObject(), PlayTeamTurn(std::move(team)), "TeamMainView.StandInTurn");
}

} // namespace zorbalo
