// The scroll view's movement, clamping, gliding and its scrollbars.
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/HandlerHost.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Template.h"

namespace zorbalo::platform {

const GameObject* ScrollRect::ViewportObject() const {
    if (RectTransform* v = viewport.Get()) return v->gameObject();
    return gameObject();
}

Vec2 ScrollRect::normalizedPosition() const {
    RectTransform* c = content.Get();
    if (!c) return {0, 1};
    const UiRect view = RectTransform::RectOf(ViewportObject());
    const UiRect box = RectTransform::RectOf(c->gameObject());
    Vec2 n{0, 1};
    if (box.width > view.width) n.x = std::clamp((view.x - box.x) / (box.width - view.width), 0.0f, 1.0f);
    if (box.height > view.height) n.y = std::clamp((view.y - box.y) / (box.height - view.height), 0.0f, 1.0f);
    return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    RectTransform* c = content.Get();
    if (!c || std::isnan(v)) return;
    const UiRect view = RectTransform::RectOf(ViewportObject());
    const UiRect box = RectTransform::RectOf(c->gameObject());
    if (box.height <= view.height) return;
    const float target = view.y - std::clamp(v, 0.0f, 1.0f) * (box.height - view.height);
    c->anchoredPosition.y += target - box.y;
    SyncScrollbars();
    Report();
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    RectTransform* c = content.Get();
    if (!c || std::isnan(v)) return;
    const UiRect view = RectTransform::RectOf(ViewportObject());
    const UiRect box = RectTransform::RectOf(c->gameObject());
    if (box.width <= view.width) return;
    const float target = view.x - std::clamp(v, 0.0f, 1.0f) * (box.width - view.width);
    c->anchoredPosition.x += target - box.x;
    SyncScrollbars();
    Report();
}

void ScrollRect::MoveContent(Vec2 delta) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (horizontal) c->anchoredPosition.x += delta.x;
    if (vertical) c->anchoredPosition.y += delta.y;
    Clamp();
    SyncScrollbars();
    Report();
}

void ScrollRect::Clamp() {
    RectTransform* c = content.Get();
    if (!c || movementType == ScrollMovement::Unrestricted) return;
    const UiRect view = RectTransform::RectOf(ViewportObject());
    const UiRect box = RectTransform::RectOf(c->gameObject());
    Vec2 shift{};
    if (box.height <= view.height)
        shift.y = view.yMax() - box.yMax(); // a short content sits at the top
    else if (box.yMax() < view.yMax())
        shift.y = view.yMax() - box.yMax();
    else if (box.y > view.y)
        shift.y = view.y - box.y;
    if (box.width <= view.width)
        shift.x = view.x - box.x;
    else if (box.x > view.x)
        shift.x = view.x - box.x;
    else if (box.xMax() < view.xMax())
        shift.x = view.xMax() - box.xMax();
    if (std::abs(shift.x) > 0.001f || std::abs(shift.y) > 0.001f) {
        c->anchoredPosition.x += shift.x;
        c->anchoredPosition.y += shift.y;
        // Pushed against an end: the glide stops there.
        if (std::abs(shift.x) > 0.001f) velocity_.x = 0;
        if (std::abs(shift.y) > 0.001f) velocity_.y = 0;
    }
}

void ScrollRect::SyncScrollbars() {
    RectTransform* c = content.Get();
    if (!c) return;
    const UiRect view = RectTransform::RectOf(ViewportObject());
    const UiRect box = RectTransform::RectOf(c->gameObject());
    // A hair of rounding must not show a bar for a content that fits.
    constexpr float kFits = 0.5f;
    // A viewport that gave a bar its room (or took it back) first has its new size.
    const bool verticalRoom =
        ShowBar(verticalScrollbar.Get(), verticalScrollbarVisibility, box.height > view.height + kFits, true);
    const bool horizontalRoom =
        ShowBar(horizontalScrollbar.Get(), horizontalScrollbarVisibility, box.width > view.width + kFits, false);
    if (verticalRoom || horizontalRoom) {
        Clamp();
        return SyncScrollbars();
    }
    const Vec2 n = normalizedPosition();
    if (Scrollbar* bar = verticalScrollbar.Get()) {
        bar->SetSize(box.height > 0 ? std::min(1.0f, view.height / box.height) : 1.0f);
        bar->SetValue(n.y, false);
    }
    if (Scrollbar* bar = horizontalScrollbar.Get()) {
        bar->SetSize(box.width > 0 ? std::min(1.0f, view.width / box.width) : 1.0f);
        bar->SetValue(n.x, false);
    }
}

bool ScrollRect::ShowBar(Scrollbar* bar, ScrollbarVisibility visibility, bool needed, bool vertical) {
    if (!bar || visibility == ScrollbarVisibility::Permanent) return false;
    bar->gameObject()->SetActive(needed);
    if (visibility != ScrollbarVisibility::AutoHideAndExpandViewport) return false;
    RectTransform* view = viewport.Get();
    if (!view) return false;
    float& given = vertical ? barRoom_.y : barRoom_.x;
    const float room = needed ? (vertical ? verticalScrollbarSpacing : horizontalScrollbarSpacing) : 0.0f;
    if (room == given) return false;
    if (vertical)
        view->SetOffsetMax({view->offsetMax().x - (room - given), view->offsetMax().y});
    else
        view->SetOffsetMin({view->offsetMin().x, view->offsetMin().y + (room - given)});
    given = room;
    return true;
}

void ScrollRect::Report() {
    const Vec2 n = normalizedPosition();
    if (n == lastReported_) return;
    lastReported_ = n;
    if (onValueChanged) {
        auto action = onValueChanged;
        action(n);
    } else if (!handlerName.empty()) {
        const std::string name = handlerName;
        DispatchHandler(gameObject(), name, HandlerArgs{gameObject(), n.y});
    }
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    MoveContent(e.delta);
    const float dt = Time::deltaTime > 0 ? Time::deltaTime : 1.0f / 64;
    velocity_ = {horizontal ? e.delta.x / dt : 0, vertical ? e.delta.y / dt : 0};
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollRect::OnScroll(Vec2 notches) {
    // The wheel turned away from the user shows what lies above: the content moves down.
    MoveContent({-notches.x * scrollSensitivity, -notches.y * scrollSensitivity});
}

void ScrollRect::Update() {
    if (dragging_ || !inertia || (velocity_.x == 0 && velocity_.y == 0)) return;
    const float dt = Time::deltaTime;
    if (!(dt > 0)) return;
    MoveContent({velocity_.x * dt, velocity_.y * dt});
    const float keep = std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    velocity_.x *= keep;
    velocity_.y *= keep;
    if (std::abs(velocity_.x) < 1) velocity_.x = 0;
    if (std::abs(velocity_.y) < 1) velocity_.y = 0;
}

void ScrollRect::LateLayout() {
    Clamp();
    SyncScrollbars();
}

void ScrollRect::ReadTemplate(const nlohmann::json& json, TemplateContext& ctx) {
    TemplateFields f(json, ctx);
    f.Ref("content", content);
    f.Ref("viewport", viewport);
    f.Get("horizontal", horizontal);
    f.Get("vertical", vertical);
    f.GetEnum("movementType", movementType,
              {{"Clamped", ScrollMovement::Clamped}, {"Unrestricted", ScrollMovement::Unrestricted}});
    f.Get("inertia", inertia);
    f.Get("decelerationRate", decelerationRate);
    f.Get("scrollSensitivity", scrollSensitivity);
    f.Ref("horizontalScrollbar", horizontalScrollbar);
    f.Ref("verticalScrollbar", verticalScrollbar);
    const std::initializer_list<std::pair<std::string_view, ScrollbarVisibility>> visibilities{
        {"Permanent", ScrollbarVisibility::Permanent},
        {"AutoHide", ScrollbarVisibility::AutoHide},
        {"AutoHideAndExpandViewport", ScrollbarVisibility::AutoHideAndExpandViewport}};
    f.GetEnum("horizontalScrollbarVisibility", horizontalScrollbarVisibility, visibilities);
    f.GetEnum("verticalScrollbarVisibility", verticalScrollbarVisibility, visibilities);
    f.Get("horizontalScrollbarSpacing", horizontalScrollbarSpacing);
    f.Get("verticalScrollbarSpacing", verticalScrollbarSpacing);
    f.Get("onValueChanged", handlerName);
    ctx.AfterBuild([this] { ConnectScrollbars(); });
}

void ScrollRect::Start() {
    ConnectScrollbars();
}

void ScrollRect::ConnectScrollbars() {
    // A bar dragged by the player moves the content, unless code gave the bar an action of its own.
    {
        if (Scrollbar* bar = verticalScrollbar.Get(); bar && !bar->onValueChanged && bar->handlerName.empty())
            bar->onValueChanged = [self = ComponentRef<ScrollRect>(this)](float v) {
                if (ScrollRect* s = self.Get()) s->SetVerticalNormalizedPosition(v);
            };
        if (Scrollbar* bar = horizontalScrollbar.Get(); bar && !bar->onValueChanged && bar->handlerName.empty())
            bar->onValueChanged = [self = ComponentRef<ScrollRect>(this)](float v) {
                if (ScrollRect* s = self.Get()) s->SetHorizontalNormalizedPosition(v);
            };
    }
}

} // namespace zorbalo::platform
