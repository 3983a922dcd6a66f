// A picture element: a sprite drawn into its rectangle and tinted by its colour, or, without a sprite, its
// rectangle filled with the colour. How the sprite covers the rectangle is its draw type:
// - Simple: stretched over the rectangle (or fitted inside it, centred, with preserveAspect; or, with
//   coverArea, scaled to cover it, centred, what lies outside cut: a background of any window shape);
// - Sliced: the sprite's borders (SpriteBorder.h) keep their size at the corners and edges, the middle
//   stretches (or stays empty without fillCenter): rounded panels and buttons of any size;
// - Tiled: the middle repeats at the sprite's own size instead of stretching;
// - Filled: only a share (fillAmount) is drawn, cut straight along x or y, or as a pie from the centre
//   (Radial360, the match clock's dial) or from a corner or an edge's middle (Radial90, Radial180).
// One sprite pixel is one canvas unit (divided by pixelsPerUnitMultiplier).
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/resources/Sprite.h"
#include "platform/ui/UiColor.h"

namespace zorbalo::platform {

class TemplateContext;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Component {
public:
    // A sprite given directly wins over spriteName.
    std::shared_ptr<Sprite> sprite;
    // A resource name ("Art/Icons/icon_lockedRed"), loaded when the image is first drawn.
    std::string spriteName;
    UiColor color{};
    // Whether the image catches the pointer: a press on it goes to its button (or its nearest ancestor's) and
    // not to elements below it.
    bool raycastTarget = true;

    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool coverArea = false;
    bool fillCenter = true;
    float pixelsPerUnitMultiplier = 1.0f;
    FillMethod fillMethod = FillMethod::Radial360;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: the corner 0 lower left, 1 upper left,
    // 2 upper right, 3 lower right. Radial180: the edge 0 bottom, 1 left, 2 top, 3 right. Radial360: where the
    // pie starts, 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1.0f; // clamped to [0, 1] when drawn
    bool fillClockwise = true;

    // A multiplier of the colour that the element's selectable sets for its state (pressed, disabled).
    UiColor tint{1, 1, 1, 1};

    // The sprite to draw: `sprite`, else the one named (looked up once per name, so a missing name is not
    // searched for on every frame), else nullptr.
    std::shared_ptr<Sprite> ResolvedSprite();

    // Reads "sprite", "color", "raycastTarget", "imageType", "preserveAspect", "coverArea", "fillCenter",
    // "pixelsPerUnitMultiplier", "fillMethod", "fillOrigin", "fillAmount", "fillClockwise".
    void ReadTemplate(const nlohmann::json& fields, TemplateContext& ctx);

private:
    std::string resolvedName_;
    std::shared_ptr<Sprite> resolved_;
};

} // namespace zorbalo::platform
