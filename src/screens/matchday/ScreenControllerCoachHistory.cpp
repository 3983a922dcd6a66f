// The screen controller's coach history routine, defined beside the history screen: the screen over the
// coach's own event list. Nobody waits for it; its back button closes it.
#include <memory>

#include "model/Coach.h"
#include "platform/log/Log.h"
#include "screens/matchday/CoachHistoryView.h"
#include "ui/ScreenController.h"

namespace zorbalo {

void ScreenController::ShowCoachHistoryView(std::shared_ptr<Coach> coach) {
    if (!coach) {
        platform::Log::Warning("ShowCoachHistoryView: no coach");
        return;
    }
    auto* view = CreateScreen<CoachHistoryView>(coachHistoryViewPrefab19);
    if (!view) return;
    view->Initialize(coach->coachEvents);
}

} // namespace zorbalo
