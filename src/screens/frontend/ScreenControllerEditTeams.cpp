// The screen controller's names editor, defined beside the screen.
#include <utility>

#include "screens/frontend/EditTeamsView.h"
#include "ui/ScreenController.h"

namespace zorbalo {

void ScreenController::ShowEditTeamsView(bool clearOnExit, Action onTeamsEdited) {
    if (auto* view = CreateScreen<EditTeamsView>(editTeamsViewPrefab19))
        view->Initialize(clearOnExit, std::move(onTeamsEdited));
}

} // namespace zorbalo
