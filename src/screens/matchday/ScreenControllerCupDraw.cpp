// The screen controller's cup draw, defined beside its screen: the next round of both cups, in sale mode when a
// base club is given; nobody waits for it.
#include <utility>

#include "screens/matchday/CupDrawView.h"
#include "ui/ScreenController.h"

namespace zorbalo {

void ScreenController::ShowCupDrawView(std::shared_ptr<Team> baseTeam) {
    if (auto* view = CreateScreen<CupDrawView>(cupDrawViewPrefab19)) view->Initialize(std::move(baseTeam));
}

} // namespace zorbalo
