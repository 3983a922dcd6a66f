// The screen controller's world ranking operation, defined beside the ranking screen: the screen from its
// template, initialised with the caller's choices; it closes itself.
#include <functional>
#include <utility>

#include "screens/frontend/RankingView.h"
#include "ui/ScreenController.h"

namespace zorbalo {

void ScreenController::ShowRankingView(bool showLoadingView, bool showWarningMessages,
                                       std::function<bool()> checkBeforeShowing) {
    if (auto* view = CreateScreen<RankingView>(rankingViewPrefab19))
        view->Initialize(showLoadingView, showWarningMessages, std::move(checkBeforeShowing));
}

} // namespace zorbalo
