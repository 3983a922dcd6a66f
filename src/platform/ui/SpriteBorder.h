// The borders of a sprite drawn sliced or tiled: how many of its pixels at each edge keep their size. They are
// kept beside the picture as NAME.border.txt holding "left bottom right top" (whole pixels), so a generated
// picture and its borders stay together; a sprite without that file has none.
#pragma once

#include <string_view>

namespace zorbalo::platform {

class Sprite;

struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

class SpriteBorders {
public:
    // The borders of a sprite by its resource name, read once per name; clamped so that opposite borders never
    // overlap the sprite's size. A malformed file is logged once and counts as none.
    static SpriteBorder Of(const Sprite& sprite);
    // Sets (or replaces) the borders of a name, for sprites made by code.
    static void Set(std::string_view spriteName, SpriteBorder border);
    static void Clear();
};

} // namespace zorbalo::platform
