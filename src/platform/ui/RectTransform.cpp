// Anchored rectangles: the corner offsets and the rectangle inside a parent, computed from the canvas down.
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"

namespace zorbalo::platform {

Vec2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 value) {
    const Vec2 old = offsetMin();
    const Vec2 change{value.x - old.x, value.y - old.y};
    sizeDelta = {sizeDelta.x - change.x, sizeDelta.y - change.y};
    anchoredPosition = {anchoredPosition.x + change.x * (1 - pivot.x),
                        anchoredPosition.y + change.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vec2 value) {
    const Vec2 old = offsetMax();
    const Vec2 change{value.x - old.x, value.y - old.y};
    sizeDelta = {sizeDelta.x + change.x, sizeDelta.y + change.y};
    anchoredPosition = {anchoredPosition.x + change.x * pivot.x, anchoredPosition.y + change.y * pivot.y};
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsetMin({left, bottom});
    SetOffsetMax({-right, -top});
}

UiRect RectTransform::RectIn(const UiRect& parent) const {
    const float ax0 = parent.x + anchorMin.x * parent.width;
    const float ay0 = parent.y + anchorMin.y * parent.height;
    const float ax1 = parent.x + anchorMax.x * parent.width;
    const float ay1 = parent.y + anchorMax.y * parent.height;
    const Vec2 lower = offsetMin();
    const Vec2 upper = offsetMax();
    const float left = ax0 + lower.x;
    const float bottom = ay0 + lower.y;
    return {left, bottom, ax1 + upper.x - left, ay1 + upper.y - bottom};
}

UiRect RectTransform::rect() const {
    const UiRect r = CanvasRect();
    return {-pivot.x * r.width, -pivot.y * r.height, r.width, r.height};
}

UiRect RectTransform::CanvasRect() const {
    return RectOf(gameObject());
}

UiRect RectTransform::RectOf(const GameObject* object) {
    if (!object) return {};
    if (const Canvas* canvas = object->GetComponent<Canvas>(); canvas && Canvas::IsTopLevel(object)) {
        const CanvasMapping m = canvas->MappingFor(Screen::width, Screen::height);
        return {0, 0, m.width, m.height};
    }
    const UiRect parent = object->parent() ? RectOf(object->parent())
                                           : UiRect{0, 0, static_cast<float>(Screen::width),
                                                    static_cast<float>(Screen::height)};
    const auto* own = object->GetComponent<RectTransform>();
    return own ? own->RectIn(parent) : parent;
}

} // namespace zorbalo::platform
