// The screen controller's match-summary routine, defined beside the summary: the summary over the data
// manager's recorded matches, waited for on the controller until it is done, gone, or the game stops; then it
// is destroyed.
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "screens/matchday/MatchResumeView.h"
#include "ui/ScreenController.h"
#include "world/DataManager.h"

namespace zorbalo {

platform::Task ScreenController::ShowMatchResumeView() {
    DataManager* dm = DataManager::instance;
    if (!dm) {
        platform::Log::Error("ShowMatchResumeView: no data manager, so no matches to show");
        co_return;
    }
    if (dm->stopZorbalo) co_return;
    auto* view = CreateScreen<MatchResumeView>(matchResumeViewPrefab19);
    if (!view) co_return;
    const platform::ObjectRef screen = view->gameObject()->Ref();
    view->Initialize(dm->recordedMatches);
    co_await platform::StartTask(gameObject(), MatchResumeView::WaitUntilDone(screen), "MatchResumeView.WaitUntilDone");
    if (platform::GameObject* object = screen.Get(); object && !object->IsDestroyed())
        platform::GameObject::Destroy(object);
}

} // namespace zorbalo
