// The pause overlay.
#include "ui/PauseView.h"

#include "foundation/LanguageController.h"
#include "platform/engine/GameObject.h"
#include "ui/ScreenController.h"

namespace zorbalo {

void PauseView::Awake() {
    RegisterHandler("OKPressed", [this] { OKPressed(); });
    RegisterHandler("OptionsPressed", [this] { OptionsPressed(); });
    RegisterHandler("CoachesPressed", [this] { CoachesPressed(); });
}

void PauseView::Initialize() {
    ResetView();
    Update();
    gameObject()->SetActive(true);
}

void PauseView::OKPressed() {
    backPressed->Value(true);
    Close();
}

void PauseView::OptionsPressed() {
    if (ScreenController::instance) ScreenController::instance->ShowOptionsView(Action{});
}

void PauseView::CoachesPressed() {
    if (ScreenController::instance) ScreenController::instance->ShowCoachesView(Action{});
}

platform::Task PauseView::WaitForInput(std::shared_ptr<BooleanObj> back) {
    if (!back) co_return;
    while (!back->Value()) co_await platform::NextFrame{};
}

void PauseView::ResetView() { ZorView::ResetView(); }

void PauseView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    ReportUnknownFields(fields, ctx, {});
}

void PauseView::Update() {
    if (LanguageChanged()) ResetView();
    CheckCurrentLayoutGroup();
    ZorView::Update();
}

} // namespace zorbalo
