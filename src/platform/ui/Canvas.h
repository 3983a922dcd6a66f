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
//
// Top-level canvases stack by sortingOrder (higher on top), and those of equal order by creation (a later one
// on top): a scene's screens and the screen controller's canvas keep a defined order whatever the scene tree.
#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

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

class TemplateContext;

class Canvas : public Component {
public:
    Canvas();

    // The size the screens are designed for, in canvas units (a portrait phone).
    UiSize referenceResolution{450.0f, 800.0f};
    CanvasScaleMode scaleMode = CanvasScaleMode::Expand;
    // Draw and hit order among top-level canvases (see the top of the file).
    int sortingOrder = 0;

    // The mapping for a drawable area of this many pixels. A reference or a drawable area with a side of 0 or
    // less counts as a scale of 1 (nothing to fit).
    CanvasMapping MappingFor(int pixelWidth, int pixelHeight) const;

    // The first canvas of the tree (in tree order) runs the pointer pass for all of them (PointerInput.h).
    void Update() override;
    void Awake() override;

    // The enabled top-level canvases on active objects, bottom first (sortingOrder, then creation).
    static std::vector<Canvas*> TopLevelInDrawOrder();
    // The mapping of the top-level canvas above (or on) the object for the screen's size; a scale of 1 and
    // the screen's pixels outside any canvas.
    static CanvasMapping MappingOf(const GameObject* object);
    // The top-level canvas above or on the object, or nullptr.
    static Canvas* TopLevelOf(const GameObject* object);

    void ReadTemplate(const nlohmann::json& fields, TemplateContext& ctx);

    // True when the object carries a Canvas and no ancestor does: a canvas inside a canvas is an ordinary
    // rectangle of the outer one.
    static bool IsTopLevel(const GameObject* object);

private:
    uint64_t creation_;
};

} // namespace zorbalo::platform
