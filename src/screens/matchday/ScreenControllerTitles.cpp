// The screen controller's titles screen, defined beside it: opened on the season winners' page; nobody waits
// for it.
#include "screens/matchday/TitlesView.h"
#include "ui/ScreenController.h"

namespace zorbalo {

void ScreenController::ShowTitlesView() {
    if (auto* view = CreateScreen<TitlesView>(titlesViewPrefab19)) view->Initialize();
}

} // namespace zorbalo
