// The root of a screen: its elements are laid out in the units of a reference resolution, and the canvas maps
// those units to the drawable area's pixels.
//
// The scale is the largest that shows the whole reference area (min of the two pixel/reference ratios), the
// same in x and y, so nothing is stretched and nothing designed for the reference area is cut off:
// - Expand (the default): the canvas area grows in the direction the drawable area has room to spare, so it
//   covers the whole drawable area and one side equals the reference. Elements anchored to the middle stay in
//   the centre; elements anchored to edges follow the screen's edges, as a phone's aspect ratio asks.
// - Letterbox: the canvas area is exactly the reference resolution, centred in the drawable area, with bars
//   of the clear colour beside or above and below it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/ui/RectTransform.h"

namespace zorbalo::platform {

struct UiSize {
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(const UiSize&, const UiSize&) = default;
};

enum class CanvasScaleMode { Expand, Letterbox };

// Where a canvas lands in pixels: pixel = offset + canvas units * scale, with y flipped (canvas y grows
// upwards, pixel y downwards).
struct CanvasMapping {
    float scale = 1.0f;
    float offsetX = 0.0f; // pixels from the drawable area's left edge to the canvas area's left edge
    float offsetY = 0.0f; // pixels from the drawable area's top edge to the canvas area's top edge
    float width = 0.0f;   // the canvas area in canvas units
    float height = 0.0f;

    // A rectangle in canvas units as pixels: left, top, width, height.
    void ToPixels(const UiRect& r, float& left, float& top, float& w, float& h) const {
        left = offsetX + r.x * scale;
        top = offsetY + (height - r.yMax()) * scale;
        w = r.width * scale;
        h = r.height * scale;
    }
    // A pixel position (origin top left) in canvas units.
    Vec2 ToCanvas(PointerPosition p) const {
        return {(p.x - offsetX) / scale, height - (p.y - offsetY) / scale};
    }
};

class Canvas : public Component {
public:
    // The size the screens are designed for, in canvas units (a portrait phone).
    UiSize referenceResolution{450.0f, 800.0f};
    CanvasScaleMode scaleMode = CanvasScaleMode::Expand;

    // The mapping for a drawable area of this many pixels. A reference or a drawable area with a side of 0 or
    // less counts as a scale of 1 (nothing to fit).
    CanvasMapping MappingFor(int pixelWidth, int pixelHeight) const;

    // The first canvas of the tree (in draw order) runs the pointer pass for all of them (PointerInput.h).
    void Update() override;

    // True when the object carries a Canvas and no ancestor does: a canvas inside a canvas is an ordinary
    // rectangle of the outer one.
    static bool IsTopLevel(const GameObject* object);
};

} // namespace zorbalo::platform
