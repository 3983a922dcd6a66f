// The first scene, the start menu's scene and the game scene.
#include "app/StartUpScenes.h"

#include "foundation/LanguageController.h"
#include "foundation/SoundManager.h"
#include "model/season/GameManager.h"
#include "online/NotificationController.h"
#include "online/VideoAds.h"
#include "online/ZorbaloUrlManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Template.h"
#include "screens/RegisterScreens.h"
#include "screens/frontend/MenuManager.h"
#include "ui/ScreenController.h"
#include "world/DataManager.h"
#include "world/LoadLogosAndShirts.h"

namespace zorbalo {

using platform::GameObject;

void StartUpScenes::Register() {
    RegisterScreens();
    platform::Engine::RegisterScene(std::string(FIRST_SCENE), &StartUpScenes::BuildFirstScene);
    platform::Engine::RegisterScene(std::string(ScreenController::MAIN_MENU_SCENE), &StartUpScenes::BuildMainMenuScene);
    platform::Engine::RegisterScene(std::string(ScreenController::GAME_SCENE), &StartUpScenes::BuildGameScene);
}

void StartUpScenes::BuildFirstScene() {
    // Each service keeps its object across scene loads itself.
    GameObject::Create("LanguageController")->AddComponent<LanguageController>();
    GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    if (auto* data = GameObject::Create("DataManager")->AddComponent<DataManager>(); DataManager::instance == data) {
        data->CreateSoundSources();
        // The catalogue of club logos and shirts lives beside the data manager, so it too outlasts every scene.
        data->gameObject()->AddComponent<LoadLogosAndShirts>();
        // The card and injury marks of the player rows that the model fills.
        data->redCardIcon = platform::Resources::LoadSprite("Art/MatchEvents/red_card");
        data->yellowCardIcon = platform::Resources::LoadSprite("Art/MatchEvents/yellow_card");
        data->secondYellowCardIcon = platform::Resources::LoadSprite("Art/MatchEvents/second_yellow_card");
        data->injuryIcon = platform::Resources::LoadSprite("Art/MatchEvents/injury");
    }
    // The rewarded videos, kept across scene loads by the component itself.
    GameObject::Create("VideoAds")->AddComponent<VideoAds>();
    // Push messages are only logged; the component keeps itself across scene loads.
    GameObject::Create("NotificationController")->AddComponent<NotificationController>();
    // The command server's addresses and the online check, kept across scene loads by the component itself.
    GameObject::Create("ZorbaloUrlManager")->AddComponent<ZorbaloUrlManager>();
    if (!platform::Template::Instantiate("ScreenController", nullptr))
        platform::Log::Error("The first scene has no screen controller: no screen can open");
    if (!platform::Template::Instantiate("Splash", nullptr))
        platform::Log::Error("The first scene has no splash sequence: the start menu never opens");
}

void StartUpScenes::BuildGameScene() {
    GameObject::Create("GameManager")->AddComponent<GameManager>();
}

void StartUpScenes::BuildMainMenuScene() {
    if (!platform::Template::Instantiate(MenuManager::TEMPLATE_NAME, nullptr))
        platform::Log::Error("The start menu's scene could not be built");
}

} // namespace zorbalo
