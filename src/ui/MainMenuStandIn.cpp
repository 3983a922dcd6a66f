// The start menu's stand-in.
#include "ui/MainMenuStandIn.h"

#include "foundation/LanguageController.h"
#include "foundation/SoundManager.h"
#include "foundation/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "ui/ScreenController.h"
#include "world/DataManager.h"

namespace zorbalo {

void MainMenuStandIn::Awake() {
    RegisterHandler("OptionsPressed", [this] { OptionsPressed(); });
    RegisterHandler("LanguagePressed", [this] { LanguagePressed(); });
}

void MainMenuStandIn::Start() {
    FitCanvas();
    ResetView();
    if (ScreenController* screens = ScreenController::instance)
        platform::StartTask(screens->gameObject(), screens->FadeBlack(0.0f, true), "MainMenuStandIn.FadeBlack");
    if (SoundManager::instance && DataManager::instance && DataManager::instance->musicMenu)
        SoundManager::instance->PlayMusic(DataManager::instance->musicMenu);
}

void MainMenuStandIn::Update() {
    FitCanvas();
    if (LanguageChanged()) ResetView();
    ZorView::Update();
}

void MainMenuStandIn::FitCanvas() {
    // The menu's canvas has the controller canvas's units, so a caption here is as large as one on a screen.
    auto* own = gameObject()->GetComponent<platform::Canvas>();
    const auto* controller = ScreenController::instance
                                 ? ScreenController::instance->gameObject()->GetComponent<platform::Canvas>()
                                 : nullptr;
    if (own && controller) own->referenceResolution = controller->referenceResolution;
}

void MainMenuStandIn::OptionsPressed() {
    if (ScreenController::instance) ScreenController::instance->ShowOptionsView(Action{});
}

void MainMenuStandIn::LanguagePressed() {
    if (!ScreenController::instance) return;
    const std::vector<std::string> languages =
        LanguageController::instance ? LanguageController::instance->languagesSupported : std::vector<std::string>{};
    ScreenController::instance->SelectLanguage(LanguageController::Translate("OPTIONS_SELECTLANGUAGETITLE"),
                                               &MainMenuStandIn::LanguageSelected, languages);
}

void MainMenuStandIn::LanguageSelected(const std::string& langCode) {
    if (!LanguageController::instance) {
        platform::Log::Error("No translation service to set the language in");
        return;
    }
    LanguageController::instance->SetLanguage(langCode);
    Util::UpdateLanguage();
}

} // namespace zorbalo
