// Sliders and scrollbars: value, pointer and the anchors of the fill and the handle.
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/ui/HandlerHost.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"

namespace zorbalo::platform {
namespace {

bool Vertical(SliderDirection d) {
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

// The share of the track at a position, 0 at the track's start, 1 at its end.
float ShareAlong(const UiRect& track, Vec2 p, SliderDirection d) {
    const float length = Vertical(d) ? track.height : track.width;
    if (!(length > 0)) return 0;
    float share = Vertical(d) ? (p.y - track.y) / length : (p.x - track.x) / length;
    if (Reversed(d)) share = 1 - share;
    return std::clamp(share, 0.0f, 1.0f);
}

// Anchors spanning [from, to] of the track along the direction, the full cross axis.
void SetSpan(RectTransform& rt, float from, float to, SliderDirection d) {
    if (Reversed(d)) {
        const float f = 1 - to;
        to = 1 - from;
        from = f;
    }
    if (Vertical(d)) {
        rt.anchorMin = {0, from};
        rt.anchorMax = {1, to};
    } else {
        rt.anchorMin = {from, 0};
        rt.anchorMax = {to, 1};
    }
}

void Report(GameObject* sender, const std::function<void(float)>& action, const std::string& handler, float v) {
    if (action) {
        auto run = action;
        run(v);
    } else if (!handler.empty()) {
        const std::string name = handler;
        DispatchHandler(sender, name, HandlerArgs{sender, v});
    }
}

const std::initializer_list<std::pair<std::string_view, SliderDirection>> kDirections = {
    {"LeftToRight", SliderDirection::LeftToRight},
    {"RightToLeft", SliderDirection::RightToLeft},
    {"BottomToTop", SliderDirection::BottomToTop},
    {"TopToBottom", SliderDirection::TopToBottom}};

} // namespace

float Slider::normalizedValue() const {
    if (!(maxValue > minValue)) return 0;
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float n, bool notify) {
    SetValue(minValue + std::clamp(n, 0.0f, 1.0f) * (maxValue - minValue), notify);
}

void Slider::SetValue(float v, bool notify) {
    if (std::isnan(v)) return;
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) Report(gameObject(), onValueChanged, handlerName, v);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::SetFromPointer(Vec2 position) {
    const GameObject* track = gameObject();
    if (RectTransform* handle = handleRect.Get(); handle && handle->gameObject()->parent())
        track = handle->gameObject()->parent();
    SetNormalizedValue(ShareAlong(RectTransform::RectOf(track), position, direction));
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) SetSpan(*fill, 0, n, direction);
    if (RectTransform* handle = handleRect.Get()) SetSpan(*handle, n, n, direction);
}

void Slider::ReadTemplate(const nlohmann::json& json, TemplateContext& ctx) {
    ReadSelectable(json, ctx);
    TemplateFields f(json, ctx);
    f.Get("minValue", minValue);
    f.Get("maxValue", maxValue);
    f.Get("wholeNumbers", wholeNumbers);
    f.GetEnum("direction", direction, kDirections);
    f.Ref("fillRect", fillRect);
    f.Ref("handleRect", handleRect);
    f.Get("onValueChanged", handlerName);
    float v = value_;
    f.Get("value", v);
    ctx.AfterBuild([this, v] { SetValue(v, false); });
}

void Scrollbar::SetValue(float v, bool notify) {
    if (std::isnan(v)) return;
    v = std::clamp(v, 0.0f, 1.0f);
    if (numberOfSteps > 1) v = std::round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) Report(gameObject(), onValueChanged, handlerName, v);
}

void Scrollbar::SetSize(float s) {
    size = std::isnan(s) ? 1.0f : std::clamp(s, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    const UiRect track = RectTransform::RectOf(handleRect && handleRect->gameObject()->parent()
                                                   ? handleRect->gameObject()->parent()
                                                   : gameObject());
    const float share = ShareAlong(track, e.position, direction);
    const float start = value_ * (1 - size);
    if (share >= start && share <= start + size) {
        grabOffset_ = share - start; // took the handle: it keeps its place under the pointer
    } else {
        grabOffset_ = size / 2; // pressed the track: the handle jumps there, centred
        if (size < 1) SetValue((share - grabOffset_) / (1 - size));
    }
}

void Scrollbar::OnDrag(const PointerEvent& e) {
    if (!IsInteractable() || size >= 1) return;
    const UiRect track = RectTransform::RectOf(handleRect && handleRect->gameObject()->parent()
                                                   ? handleRect->gameObject()->parent()
                                                   : gameObject());
    SetValue((ShareAlong(track, e.position, direction) - grabOffset_) / (1 - size));
}

void Scrollbar::UpdateVisuals() {
    if (RectTransform* handle = handleRect.Get()) {
        const float start = value_ * (1 - size);
        SetSpan(*handle, start, start + size, direction);
    }
}

void Scrollbar::ReadTemplate(const nlohmann::json& json, TemplateContext& ctx) {
    ReadSelectable(json, ctx);
    TemplateFields f(json, ctx);
    f.GetEnum("direction", direction, kDirections);
    f.Get("size", size);
    f.Get("numberOfSteps", numberOfSteps);
    f.Ref("handleRect", handleRect);
    f.Get("onValueChanged", handlerName);
    float v = value_;
    f.Get("value", v);
    ctx.AfterBuild([this, v] { SetValue(v, false); });
}

} // namespace zorbalo::platform
