// A text element: a string drawn with a font and size in its colour, aligned in its rectangle, broken at "\n"
// and wrapped between words at the rectangle's width. Texts that do not fit grow beyond the bottom (or top) of
// the rectangle rather than being cut, unless best fit shrinks them: then the largest size from bestFitMinSize
// to bestFitMaxSize at which the whole text fits, every word on a line of its own at most, is used (measured
// with the font's size query, TextLayout.h). A word that is wider than the rectangle even so ends with "…".
// Rich text: "<color=yellow>…</color>", "<color=#FF0800>…</color>", "<b>…</b>" and "<i>…</i>"; a tag that is
// not well formed shows as written. An Outline component on the same object draws an outline around it.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiColor.h"

namespace zorbalo::platform {

class TemplateContext;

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
    bool richText = true;
    // Off: lines are broken only at "\n" and may run past the rectangle's sides.
    bool wrap = true;
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
    // Texts do not catch the pointer unless asked, so a caption never shields the button it lies on.
    bool raycastTarget = false;
    // Set by code (an input field's text): the lines are drawn this many canvas units to the left of where their
    // alignment puts them, and with clipSides they are cut at the rectangle's left and right sides.
    float scrollX = 0.0f;
    bool clipSides = false;

    // Reads "text", "font", "fontSize", "color", "alignment" (a TextAnchor name), "richText", "wrap",
    // "bestFit", "bestFitMinSize", "bestFitMaxSize", "raycastTarget".
    void ReadTemplate(const nlohmann::json& fields, TemplateContext& ctx);
};

// An outline around the text of the same object: the text drawn in effectColor at the four diagonal offsets of
// effectDistance (canvas units, x right, y up) beneath the text itself.
class Outline : public Component {
public:
    UiColor effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};

    // Reads "effectColor" and "effectDistance".
    void ReadTemplate(const nlohmann::json& fields, TemplateContext& ctx);
};

} // namespace zorbalo::platform
