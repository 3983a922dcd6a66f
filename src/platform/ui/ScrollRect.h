// A scroll view: its content moves inside its viewport when dragged or when the wheel turns, and is kept so that
// it covers the viewport (a content smaller than the viewport sits at its top left). After a drag it glides on
// and slows down. Scrollbars show and set the position. Positions are "normalized": 0 at the bottom (left) end,
// 1 at the top (right) end.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "platform/ui/PointerHandler.h"

namespace zorbalo::platform {

class RectTransform;
class Scrollbar;
class TemplateContext;

enum class ScrollMovement { Clamped, Unrestricted };
// Permanent: a scrollbar always shows. AutoHide: it shows only while the content is larger than the viewport
// in its direction, so a list that fits gives no sign of scrolling and one that does not always does.
// AutoHideAndExpandViewport: the same, and the viewport gives the bar its room (the bar's spacing, taken from
// the viewport's right edge for the vertical bar, from its bottom edge for the horizontal one) only while the
// bar shows.
enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

class ScrollRect : public PointerHandler {
public:
    ComponentRef<RectTransform> content;
    // The visible area; the scroll view's own rectangle when none is set.
    ComponentRef<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Clamped;
    bool inertia = true;
    // The share of the gliding speed left after one second.
    float decelerationRate = 0.135f;
    // Canvas units per wheel notch.
    float scrollSensitivity = 30.0f;
    ComponentRef<Scrollbar> horizontalScrollbar;
    ComponentRef<Scrollbar> verticalScrollbar;
    ScrollbarVisibility horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    // Canvas units the viewport gives up to a shown bar with AutoHideAndExpandViewport.
    float horizontalScrollbarSpacing = 0.0f;
    float verticalScrollbarSpacing = 0.0f;
    std::function<void(Vec2)> onValueChanged; // set by code, runs instead of the named handler
    std::string handlerName;                  // "onValueChanged": gets the vertical position (float)

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    // Moves the content by this many canvas units (then keeps it inside when clamped).
    void MoveContent(Vec2 delta);
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    bool CatchesDrag() const override { return true; }
    bool CatchesScroll() const override { return true; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnScroll(Vec2 notches) override;
    void Update() override;
    void Start() override;
    // Run by the layout pass once the content has its size: keeps it inside, updates the scrollbars.
    void LateLayout();

    void ReadTemplate(const nlohmann::json& fields, TemplateContext& ctx);

private:
    const GameObject* ViewportObject() const;
    void Clamp();
    void SyncScrollbars();
    void Report();
    void ConnectScrollbars();
    // Shows or hides a bar by its visibility rule; true when the viewport's size changed for it.
    bool ShowBar(Scrollbar* bar, ScrollbarVisibility visibility, bool needed, bool vertical);

    bool dragging_ = false;
    Vec2 velocity_{};
    Vec2 lastReported_{-1, -1};
    // The room given to the shown bars now, (horizontal bar, vertical bar).
    Vec2 barRoom_{};
};

} // namespace zorbalo::platform
