// The screen controller's save and load screen, defined beside the screen.
#include <utility>

#include "screens/frontend/SaveLoadView.h"
#include "ui/ScreenController.h"

namespace zorbalo {

void ScreenController::ShowSaveLoadView(bool saveMode, Action onSave, Action onBack) {
    if (auto* view = CreateScreen<SaveLoadView>(saveLoadViewPrefab19))
        view->Initialize(saveMode, std::move(onSave), std::move(onBack));
}

} // namespace zorbalo
