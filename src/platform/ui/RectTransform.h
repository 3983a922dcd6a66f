// The anchored rectangle of a screen element. Units are those of the element's canvas (its reference
// resolution), x grows to the right and y grows upwards, with the origin at the canvas's lower left corner.
//
// Inside its parent's rectangle P, an element's anchors span from anchorMin to anchorMax (fractions of P);
// its size is the anchors' span plus sizeDelta; its pivot (fractions of its own size) sits at the anchors'
// point chosen by the pivot, moved by anchoredPosition. So with equal anchors an element has the size
// sizeDelta, and with anchors (0,0)-(1,1) and sizeDelta 0 it fills its parent. An object without a
// RectTransform takes its parent's rectangle; a top-level canvas's rectangle is the canvas area (Canvas.h).
#pragma once

#include "platform/engine/Component.h"

namespace zorbalo::platform {

class GameObject;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct UiRect {
    float x = 0.0f; // left edge
    float y = 0.0f; // bottom edge
    float width = 0.0f;
    float height = 0.0f;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // The left and bottom edges belong to the rectangle, the right and top edges to its neighbours, so a
    // point on a shared edge hits one element only.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    friend bool operator==(const UiRect&, const UiRect&) = default;
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};

    // The lower-left corner relative to the lower-left anchor point, and the upper-right corner relative to
    // the upper-right one. Setting one moves that corner only.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    // Anchors at the parent's corners with the given insets (left, bottom, right, top) from its edges.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle inside a parent rectangle.
    UiRect RectIn(const UiRect& parent) const;
    // Its own size, with the origin at its pivot (x = -pivot.x * width).
    UiRect rect() const;
    // The rectangle in its canvas's units.
    UiRect CanvasRect() const;

    // The rectangle of any object in its canvas's units (see the top of this file). Objects outside every
    // canvas are placed in the screen's pixels, y upwards.
    static UiRect RectOf(const GameObject* object);
};

} // namespace zorbalo::platform
