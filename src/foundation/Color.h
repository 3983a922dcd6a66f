// The colour every style, club colour and rich-text tag of the game is held in: four real channels,
// normally in [0, 1] (a colour read from text may go above 1; nothing clamps it before drawing).
#pragma once

namespace zorbalo {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace zorbalo
