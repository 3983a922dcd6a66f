// A picture element: a sprite stretched over its rectangle and tinted by its colour, or, without a sprite,
// its rectangle filled with the colour.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/resources/Sprite.h"
#include "platform/ui/UiColor.h"

namespace zorbalo::platform {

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

    // The sprite to draw: `sprite`, else the one named (looked up once per name, so a missing name is not
    // searched for on every frame), else nullptr.
    std::shared_ptr<Sprite> ResolvedSprite();

private:
    std::string resolvedName_;
    std::shared_ptr<Sprite> resolved_;
};

} // namespace zorbalo::platform
