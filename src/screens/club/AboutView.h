// The about screen: the product's name and version, two links to the game's pages, a notice with the year,
// and the icon. A tap of the icon shows the device's system information; holding it for three seconds gives a
// one-time gift of coins (a second hold is told that the gift is gone). Opened by ScreenController::ShowAboutView
// from the club screen's menu and from the start menu. It does not redraw itself on a change of language.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class Text;
class TemplateContext;
} // namespace platform

class ListOfParameters;

class AboutView : public ZorView {
public:
    // A release before this many seconds of holding is a tap.
    static constexpr float TAP_SECONDS = 1.0f;
    // The hold that ends in the gift, or in the news that it is gone.
    static constexpr float PRIZE_HOLD_SECONDS = 3.0f;
    static constexpr int PRIZE_COINS = 200;

    // ---- Set in the template ------------------------------------------------------------------------------
    platform::ComponentRef<platform::Text> titleText;
    platform::ComponentRef<platform::Text> versionText;
    platform::ComponentRef<platform::Text> link1Text;
    platform::ComponentRef<platform::Text> link2Text;
    platform::ComponentRef<platform::Text> midText;
    platform::ComponentRef<platform::Text> lowerText;

    // ---- State --------------------------------------------------------------------------------------------
    bool isPressing = false;
    float pressedTimer = 0.0f;

    void Awake() override;

    void Initialize();

    // Bound in the template: the two links, the icon's press and release, and the back button.
    void OfficialSitePressed();
    void CommentsPressed();
    void IconPressing();
    void IconPressed();
    void BackPressed();

    // The system information's form: the section and the device's name, type and model, right-aligned.
    static ListOfParameters SystemInfoParameters();

    void ResetView() override;
    using ZorView::ResetView;
    void Update() override;

    // Fields: "titleText", "versionText", "link1Text", "link2Text", "midText", "lowerText" (each {"$ref"}).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    // The end of a three-second hold: the gift, or the pop-up that it was already given.
    void HoldCompleted();
    static void OpenPage(const char* linkKey);
};

} // namespace zorbalo
