// The screen controller's match-day routine, defined beside the match-day screen: the screen over the day's
// matches until every match has ended, then it is destroyed.
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "screens/matchday/MatchesView.h"
#include "ui/ScreenController.h"
#include "world/DataManager.h"

namespace zorbalo {

platform::Task ScreenController::ShowMatchesView() {
    if (!DataManager::instance) {
        platform::Log::Error("ShowMatchesView: no data manager, so no matches to play");
        co_return;
    }
    auto* view = CreateScreen<MatchesView>(matchesViewPrefab19);
    if (!view) co_return;
    const platform::ObjectRef screen = view->gameObject();
    view->Initialize(DataManager::instance->allMatches);
    // The wait runs on the controller, so that it ends even if the screen is gone.
    co_await platform::StartTask(gameObject(), view->WaitForMatchesFinished(),
                                 "MatchesView.WaitForMatchesFinished");
    platform::Log::Breadcrumb("MATCHES CLOSE");
    platform::GameObject::Destroy(screen.Get());
}

} // namespace zorbalo
