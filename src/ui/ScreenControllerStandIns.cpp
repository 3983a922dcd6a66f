// Stand-ins for the screen controller's operations whose screens come with later work (the start menu's names
// editor). Each logs that its screen is not built yet and ends at once, so a caller is never
// held; each is replaced when its screen is built.
#include <string>
#include <string_view>

#include "platform/log/Log.h"
#include "ui/ScreenController.h"

namespace zorbalo {

void ScreenController::StandIn(std::string_view operation) {
    platform::Log::Warningf("ScreenController.{}: stand-in, its screen is not built yet", operation);
}

platform::Task ScreenController::StandInTask(std::string operation) {
    StandIn(operation);
    co_return;
}

// ---- Show operations ---------------------------------------------------------------------------------------

// The start menu empties the world and shows the loading overlay before it opens the names editor, which hides
// the overlay and runs its action when it closes; so does its stand-in, or the menu would stay under the
// overlay for ever.
void ScreenController::ShowEditTeamsView(bool, Action onTeamsEdited) {
    StandIn("ShowEditTeamsView");
    HideLoadingView();
    if (onTeamsEdited) onTeamsEdited();
}

} // namespace zorbalo
