// A text element: a string drawn with a font and size in its colour, aligned in its rectangle, broken at "\n"
// and wrapped at the rectangle's width. Texts that do not fit grow beyond the bottom (or top) of the
// rectangle rather than being cut.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/ui/UiColor.h"

namespace zorbalo::platform {

// Where the text sits in its rectangle: vertical (upper, middle, lower) times horizontal (left, centre,
// right).
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

inline HorizontalAlign HorizontalOf(TextAnchor a) {
    return static_cast<HorizontalAlign>(static_cast<int>(a) % 3);
}
inline VerticalAlign VerticalOf(TextAnchor a) {
    return static_cast<VerticalAlign>(static_cast<int>(a) / 3);
}

class Text : public Component {
public:
    // Shipped with the game (resources/Fonts), so a text shows without any font chosen.
    static constexpr std::string_view DEFAULT_FONT = "Fonts/DejaVuSans";

    std::string text;
    // A font resource name; the point size below is in canvas units and is scaled with the canvas.
    std::string font{DEFAULT_FONT};
    int fontSize = 14;
    UiColor color{0.2f, 0.2f, 0.2f, 1.0f};
    TextAnchor alignment = TextAnchor::UpperLeft;
};

} // namespace zorbalo::platform
