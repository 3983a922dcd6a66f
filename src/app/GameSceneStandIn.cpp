// The stand-in game scene: registered only while no real game scene is.
#include "app/GameSceneStandIn.h"

#include <string>

#include "foundation/ScreenControllerInterface.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "world/DataManager.h"

namespace zorbalo {

void GameSceneStandIn::RegisterGameSceneStandIn() {
    if (platform::Engine::HasScene(DataManager::GAME_SCENE)) return;
    platform::Engine::RegisterScene(std::string(DataManager::GAME_SCENE), [] {
        platform::GameObject::Create("GameSceneStandIn");
        platform::Log::Warning("Game scene: stand-in, the season loop is not built yet; the game does not play");
        if (ScreenControllerInterface::instance) ScreenControllerInterface::instance->HideLoadingView();
    });
}

} // namespace zorbalo
