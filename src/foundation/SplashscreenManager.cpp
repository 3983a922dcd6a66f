// The start-up sequence: language first when none is chosen, then the platform's splash, the images, the menu.
#include "foundation/SplashscreenManager.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Stopwatch.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/services/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Template.h"
#include "foundation/ScreenControllerInterface.h"

namespace zorbalo {

// Runs the start-up as a chain of coroutines in which each step starts or awaits the next. Start
// launches StartSequence, which either goes on to Start2 at once or opens the language picker and
// ends; in that case the picker's callback reaches Start2 through SetLanguage. Start2 waits,
// awaits PlaySplashscreens and then asks the screen controller for the main menu. ReadTemplate
// supplies the images, the timing and the start order from the scene data.
SplashscreenManager::SplashscreenManager() : platformSplashShowing(&platform::PlatformSplashShowing) {}

void SplashscreenManager::Start() { StartCoroutine(StartSequence(), "SplashscreenManager.Start"); }

platform::Task SplashscreenManager::StartSequence() {
    if (!LanguageController::NoLanguageChosen()) {
        StartCoroutine(Start2(), "SplashscreenManager.Start2");
        co_return;
    }
    // Without a controller the sequence ends here: Start2 is not started, so neither the images
    // nor the menu follow.
    ScreenControllerInterface* screens = ScreenControllerInterface::instance;
    if (!screens) {
        platform::Log::Error("The start-up found no screen controller to ask for a language with");
        co_return;
    }
    const std::vector<std::string> languages =
        LanguageController::instance ? LanguageController::instance->languagesSupported : std::vector<std::string>{};
    // The sequence goes on from the picker's callback; the picker may outlive this scene's objects. (The task
    // is made before it is awaited: no temporary with a destructor stands in a co_await expression.)
    const platform::ComponentRef<SplashscreenManager> self(this);
    // A choice made once this component is gone finds a null reference and is dropped, language
    // and all.
    std::function<void(const std::string&)> onChosen = [self](const std::string& code) {
        if (SplashscreenManager* splash = self.Get()) splash->SetLanguage(code);
    };
    platform::Task picker = screens->ISelectLanguage(LanguageController::Translate("OPTIONS_SELECTLANGUAGETITLE"),
                                                     std::move(onChosen), languages);
    // Awaiting the picker does not continue the sequence by itself; only the callback leads to
    // Start2.
    co_await picker;
}

void SplashscreenManager::SetLanguage(const std::string& langCode) {
    if (LanguageController::instance)
        LanguageController::instance->SetLanguage(langCode);
    else
        platform::Log::Error("No translation service to set the language in");
    // Must follow the language change above, because the money texts are taken from the language
    // now set.
    Util::UpdateLanguage();
    StartCoroutine(Start2(), "SplashscreenManager.Start2");
}

platform::Task SplashscreenManager::Start2() {
    const platform::Stopwatch watch = platform::Stopwatch::StartNew();
    // An empty probe skips this wait. The limit is checked once a frame, so a splash that never
    // reports its end holds the game for little more than 6000 ms. The wait for a language below
    // has no such limit.
    while (platformSplashShowing && platformSplashShowing() && watch.ElapsedMilliseconds() <= PLATFORM_SPLASH_LIMIT_MS)
        co_await platform::NextFrame{};
    while (LanguageController::NoLanguageChosen()) co_await platform::NextFrame{};
    platform::Task images = PlaySplashscreens();
    co_await images;
    if (ScreenControllerInterface::instance)
        ScreenControllerInterface::instance->ShowMainMenu();
    else
        platform::Log::Error("The start-up found no screen controller to open the start menu with");
}

platform::Task SplashscreenManager::PlaySplashscreens() {
    ScreenControllerInterface* screens = ScreenControllerInterface::instance;
    if (screens) {
        platform::Task cover = screens->FadeBlack(1.0f, true);
        co_await cover;
    }
    // Full white shows a sprite in its own colours and undoes the zero alpha that an earlier run
    // leaves behind.
    if (platform::Image* image = currentSplashscreen.Get()) image->color = platform::UiColor(1, 1, 1, 1);
    // A copy: the list is scene data, and the scene goes on while the fades run.
    const std::vector<std::shared_ptr<platform::Sprite>> images = splashcreenList;
    for (const std::shared_ptr<platform::Sprite>& sprite : images) {
        // The reference is resolved anew on each pass, since the image may have gone during an
        // await. The picture changes while the cover is black, so the swap is not seen.
        if (platform::Image* image = currentSplashscreen.Get()) image->sprite = sprite;
        // Read again after every wait for the same reason. With no controller the images still
        // follow each other, only without fades.
        if ((screens = ScreenControllerInterface::instance)) {
            platform::Task fadeIn = screens->FadeBlack(0.0f, false);
            co_await fadeIn;
        }
        co_await platform::Seconds{splashFadeTime};
        if ((screens = ScreenControllerInterface::instance)) {
            platform::Task fadeOut = screens->FadeBlack(1.0f, false);
            co_await fadeOut;
        }
    }
    // The cover stays black for the scene change.
    if (platform::Image* image = currentSplashscreen.Get()) image->color.a = 0.0f;
}

void SplashscreenManager::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    std::vector<std::string> names;
    f.Get("splashcreenList", names);
    // Reading a template again replaces the list instead of adding to it.
    splashcreenList.clear();
    for (const std::string& name : names) {
        std::shared_ptr<platform::Sprite> sprite = platform::Resources::LoadSprite(name);
        // A missing picture is reported and left out; the others keep their order.
        if (!sprite) {
            ctx.Error("splashcreenList: no picture \"" + name + "\"");
            continue;
        }
        splashcreenList.push_back(std::move(sprite));
    }
    f.Ref("currentSplashscreen", currentSplashscreen);
    f.Get("splashFadeTime", splashFadeTime);
    f.Get("startOrder", startOrder);
}

} // namespace zorbalo
