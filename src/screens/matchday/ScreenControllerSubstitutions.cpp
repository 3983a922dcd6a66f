// The screen controller's line-up routine, defined beside the line-up screen: the screen over one club, and,
// when the caller waits, the wait on a flag shared with the screen, run on the controller so that it ends when
// the screen clears the flag or when the screen's object is gone.
#include <utility>

#include "platform/log/Log.h"
#include "screens/matchday/SubstitutionsView.h"
#include "ui/ScreenController.h"

namespace zorbalo {

platform::Task ScreenController::ShowSubstitutionView(std::shared_ptr<Match> match, std::shared_ptr<Team> team,
                                                      SubstitutionsViewRunMode runMode, Action onPlayPressed,
                                                      bool waitForInput, int gameMinute) {
    if (!team) {
        platform::Log::Error("ShowSubstitutionView: no club to show");
        co_return;
    }
    auto* view = CreateScreen<SubstitutionsView>(substitutionViewPrefab19);
    if (!view) co_return;
    view->Initialize(std::move(team), runMode, std::move(onPlayPressed), waitForInput, gameMinute,
                     std::move(match));
    if (!waitForInput) co_return;
    const platform::TaskRef wait = platform::StartTask(
        gameObject(), SubstitutionsView::WaitForInput(view->waitForInput, view->gameObject()),
        "SubstitutionsView.WaitForInput");
    co_await wait;
}

} // namespace zorbalo
