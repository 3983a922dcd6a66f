// The about screen: its texts, its links, and the icon's tap and hold.
#include "screens/club/AboutView.h"

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/LanguageController.h"
#include "foundation/ListOfParameters.h"
#include "foundation/ZorbaloOptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/services/Clock.h"
#include "platform/services/Device.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "ui/ScreenController.h"
#include "world/DataManager.h"

namespace zorbalo {

void AboutView::Awake() {
    RegisterHandler("OfficialSitePressed", [this] { OfficialSitePressed(); });
    RegisterHandler("CommentsPressed", [this] { CommentsPressed(); });
    RegisterHandler("IconPressing", [this] { IconPressing(); });
    RegisterHandler("IconPressed", [this] { IconPressed(); });
    RegisterHandler("BackPressed", [this] { BackPressed(); });
}

void AboutView::Initialize() {
    ResetView();
    Update();
    gameObject()->SetActive(true);
}

void AboutView::ResetView() {
    ZorView::ResetView();
    if (!LanguageController::instance) return;
    auto set = [](const platform::ComponentRef<platform::Text>& field, std::string text) {
        if (platform::Text* t = field.Get()) t->text = std::move(text);
    };
    set(titleText, platform::ApplicationProductName());
    set(link1Text, LanguageController::Translate("ABOUT_SITE"));
    set(link2Text, LanguageController::Translate("ABOUT_COMMENTS"));
    set(midText, LanguageController::Translate("ABOUT_MIDTEXT"));
    set(lowerText, LanguageController::Translate("ABOUT_LOWERTEXT", platform::CurrentLocalYear()));
    const std::string version = DataManager::instance ? DataManager::instance->GetGameVersion() : std::string();
    set(versionText, LanguageController::Translate("ABOUT_VERSION", version));
}

// ---- Links -----------------------------------------------------------------------------------------------

void AboutView::OpenPage(const char* linkKey) {
    DataManager* dataManager = DataManager::instance;
    if (!dataManager) return;
    // On the data manager's object, so that the page still opens when the screen is closed meanwhile.
    platform::StartTask(dataManager->gameObject(), dataManager->OpenPageAppl(linkKey), "DataManager.OpenPageAppl");
}

void AboutView::OfficialSitePressed() { OpenPage("zbm-spl"); }
void AboutView::CommentsPressed() { OpenPage("zbm-full"); }

// ---- The icon --------------------------------------------------------------------------------------------

void AboutView::IconPressing() {
    pressedTimer = 0.0f;
    isPressing = true;
}

void AboutView::IconPressed() {
    // From one second on, a release changes nothing: the hold counts on to its end.
    if (!isPressing || pressedTimer >= TAP_SECONDS) return;
    isPressing = false;
    if (ScreenController* controller = ScreenController::instance)
        controller->ShowParameterEditor("SYSTEM_INFO", std::make_shared<ListOfParameters>(SystemInfoParameters()),
                                        nullptr, GridViewMode::Enlarged);
}

ListOfParameters AboutView::SystemInfoParameters() {
    ListOfParameters info;
    info.StartSection("SYSTEM_INFO");
    info.RegisterReadOnlyParameter("SYSTEM_DEVICE_NAME", platform::DeviceName(), TextAlignment::MiddleRight);
    info.RegisterReadOnlyParameter("SYSTEM_DEVICE_TYPE", platform::DeviceTypeName(), TextAlignment::MiddleRight);
    info.RegisterReadOnlyParameter("SYSTEM_DEVICE_MODEL", platform::DeviceModel(), TextAlignment::MiddleRight);
    return info;
}

void AboutView::HoldCompleted() {
    isPressing = false;
    ScreenController* controller = ScreenController::instance;
    if (ZorbaloOptions::wonPromoCoins) {
        if (controller) controller->ShowDialogPopUp("ID:PRIZE_SORRY", "ID:PRIZE_COINS_NOT_AVAILABLE", Action{});
        return;
    }
    ZorbaloOptions::totalCoins += PRIZE_COINS;
    ZorbaloOptions::wonPromoCoins = true;
    ZorbaloOptions::SaveOptions();
    if (controller)
        controller->ShowDialogPopUp("ID:PRIZE_CONGRATS", LanguageController::Translate("ID:PRIZE_COINS_WON", PRIZE_COINS),
                                    Action{});
}

void AboutView::BackPressed() { Close(); }

void AboutView::Update() {
    if (isPressing) {
        pressedTimer += platform::Time::deltaTime;
        if (pressedTimer >= PRIZE_HOLD_SECONDS) HoldCompleted();
    }
    CheckCurrentLayoutGroup();
    ZorView::Update();
}

void AboutView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("titleText", titleText);
    f.Ref("versionText", versionText);
    f.Ref("link1Text", link1Text);
    f.Ref("link2Text", link2Text);
    f.Ref("midText", midText);
    f.Ref("lowerText", lowerText);
    ReportUnknownFields(fields, ctx, {"titleText", "versionText", "link1Text", "link2Text", "midText", "lowerText"});
}

} // namespace zorbalo
