// The pause overlay.
#include "ui/PauseView.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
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
    MatchCaptionSizes();
}

void PauseView::MatchCaptionSizes() {
    platform::Text* captions[] = {Util::GetGameObjectText(gameObject(), "Panel/OptionsCaption"),
                                  Util::GetGameObjectText(gameObject(), "Panel/CoachesCaption")};
    for (const platform::Text* t : captions)
        if (!t) return;
    // Everything the sizes depend on, the sizes set included (a restyle sets them back to the style's).
    auto state = [&captions] {
        std::string key;
        for (const platform::Text* t : captions) {
            const platform::UiRect r = platform::RectTransform::RectOf(t->gameObject());
            key += fmt::format("{}|{}|{}|{}|{}|{}|{};", t->text, t->font, t->fontSize, t->bestFitMaxSize, r.width,
                               r.height, platform::Canvas::MappingOf(t->gameObject()).scale);
        }
        return key;
    };
    if (state() == matchedFor_) return;
    // The pixel size each would take alone, up to its style's size; both are then held to the smaller one.
    int shared = INT_MAX;
    float scale = 1.0f;
    for (platform::Text* t : captions) {
        t->bestFitMaxSize = t->fontSize;
        const platform::UiRect r = platform::RectTransform::RectOf(t->gameObject());
        scale = platform::Canvas::MappingOf(t->gameObject()).scale;
        shared = std::min(shared, platform::TextLayout::ResolvedFontSize(*t, r.width, r.height, scale));
    }
    if (scale > 0)
        for (platform::Text* t : captions)
            // The largest size in canvas units that the renderer's rounding does not take above the shared pixels.
            t->bestFitMaxSize = std::max(t->bestFitMinSize, static_cast<int>(std::floor((shared + 0.5f) / scale)));
    matchedFor_ = state();
}

} // namespace zorbalo
