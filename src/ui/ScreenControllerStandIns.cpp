// Stand-ins for the screen controller's operations whose screens come with later work (the world ranking).
// Each logs that its screen is not built yet and ends at once, so a caller is never held; each is replaced
// when its screen is built.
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

void ScreenController::ShowRankingView(bool, bool, std::function<bool()>) { StandIn("ShowRankingView"); }

} // namespace zorbalo
