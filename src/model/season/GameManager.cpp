// The game scene's object as it comes to life: it becomes the scene's manager, uncovers the screen and starts
// the season loop.
#include "model/season/GameManager.h"

#include "foundation/ScreenControllerInterface.h"
#include "platform/engine/GameObject.h"

namespace zorbalo {

void GameManager::Awake() { instance = this; }

void GameManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameManager::Start() {
    if (ScreenControllerInterface* screens = ScreenControllerInterface::instance) {
        screens->SetAlpha(1.0f);
        screens->HideLoadingView();
        platform::StartTask(gameObject(), screens->FadeBlack(0.0f, true), "GameManager.FadeBlack");
    }
    seasonLoop = StartCoroutine(StartSeasonLoop(), "GameManager.StartSeasonLoop");
}

} // namespace zorbalo
