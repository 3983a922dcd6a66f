// The start-up sequence of the first scene: on a first start (no language stored, or one the translation table
// does not have) the language picker, then a wait while the platform's own splash shows (never on a desktop,
// at most 6 seconds of wall-clock time), then the game's splash images, each faded in from black, shown and
// faded out again, and finally the start menu.
//
// It must start after the data manager, whose start reads the stored language: the scene gives it the later
// start order. Started first, it would find no language and ask for one on every start.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"

namespace zorbalo {

namespace platform {
class Image;
class Sprite;
class TemplateContext;
} // namespace platform

class SplashscreenManager : public platform::Component {
public:
    // The longest wait for the platform's splash, on the stopwatch.
    static constexpr int64_t PLATFORM_SPLASH_LIMIT_MS = 6000;

    // ---- Scene data ---------------------------------------------------------------------------------------
    // The images, shown in this order.
    std::vector<std::shared_ptr<platform::Sprite>> splashcreenList;
    // The full-screen image that shows them.
    platform::ComponentRef<platform::Image> currentSplashscreen;
    // Seconds of game time for which each image stays fully visible.
    float splashFadeTime = 1.5f;
    // The start order in the scene: the data manager's start comes first.
    int startOrder = 0;
    // Whether the platform's own start-up splash still shows (a phone's; a desktop never has one).
    std::function<bool()> platformSplashShowing;

    SplashscreenManager();

    int StartOrder() const override { return startOrder; }
    // Runs the start task.
    void Start() override;

    // The first start's language choice: stores and loads the language, the money texts follow it, and the
    // sequence goes on.
    void SetLanguage(const std::string& langCode);
    // The wait for the platform's splash and for a language, the images, the start menu.
    platform::Task Start2();
    platform::Task PlaySplashscreens();

    // Fields: "splashcreenList" (sprite resource names), "currentSplashscreen" ({"$ref"} to a node with an
    // Image), "splashFadeTime", "startOrder".
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    platform::Task StartSequence();
};

} // namespace zorbalo
