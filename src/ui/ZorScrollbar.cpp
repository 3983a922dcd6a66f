// Styling a scrollbar.
#include "ui/ZorScrollbar.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Template.h"

namespace zorbalo {

// A `baseStyle` that is empty again by the time of a reload gets this same default in
// ReloadElementConfig.
ZorScrollbar::ZorScrollbar() { baseStyle = std::string(DEFAULT_BASE_STYLE); }

// The colours are static, so they outlive the scrollbars that stored them. Resetting repaints
// nothing; a scrollbar shows the values at its next reload.
void ZorScrollbar::ResetSharedColors() {
    baseColor = {1.0f, 1.0f, 1.0f, 1.0f};
    sliderColor = {0.5f, 0.5f, 0.5f, 1.0f};
}

void ZorScrollbar::ReloadElementConfig() {
    auto* scrollbar = gameObject()->GetComponent<platform::Scrollbar>();
    if (!scrollbar) return;
    const bool visible = VisibleOnThisDevice();
    // Set on each reload, so a scrollbar hidden earlier comes back once it is visible again. While
    // hidden it leaves the shared colours alone.
    scrollbar->gameObject()->SetActive(visible);
    if (!visible) return;
    if (baseStyle.empty()) baseStyle = std::string(DEFAULT_BASE_STYLE);
    // Images get a copy of the shared colour: when another scrollbar stores a new one, those
    // already painted keep theirs until they reload.
    ParseStyleColor(StyleValue("BaseColor", scrollbarStyle), baseColor);
    ParseStyleColor(StyleValue("SliderColor", scrollbarStyle), sliderColor);
    if (auto* track = scrollbar->gameObject()->GetComponent<platform::Image>()) track->color = baseColor;
    if (const platform::GameObject* handle = scrollbar->gameObject()->FindPath(HANDLE_PATH))
        if (auto* image = handle->GetComponent<platform::Image>()) image->color = sliderColor;
}

void ZorScrollbar::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    // A new field needs its name here as well as a read below, or ReportUnknownFields reports it.
    std::vector<std::string_view> known{"scrollbarStyle"};
    ReadComponentFields(f, known);
    f.Get("scrollbarStyle", scrollbarStyle);
    ReportUnknownFields(fields, ctx, known);
}

} // namespace zorbalo
