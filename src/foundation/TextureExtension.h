// Flood fills on a picture's pixels held on the CPU (for example a sprite's GetPixels before it is rebuilt):
// a region of one colour, or a region closed by a border colour, takes a new colour.
#pragma once

#include <cstdint>

#include "foundation/Color.h"
#include "platform/resources/PixelImage.h"

namespace zorbalo {

class TextureExtension {
public:
    TextureExtension() = delete;

    // A seed of the scanline fill. Sixteen bits are plenty for the game's pictures; a pixel beyond 32767 in
    // either direction cannot be a seed, so the fill stops short of it.
    struct Point {
        int16_t x;
        int16_t y;
        Point(int16_t aX, int16_t aY) : x(aX), y(aY) {}
        Point(int32_t aX, int32_t aY) : x(static_cast<int16_t>(aX)), y(static_cast<int16_t>(aY)) {}
    };

    // Every pixel 4-connected to (aX, aY) through pixels of exactly the start pixel's colour takes aFillColor
    // (as 8-bit channels). Nothing happens for a start outside the image or a start already of the fill
    // colour.
    static void FloodFillArea(platform::PixelImage& aTex, int aX, int aY, const Color& aFillColor);
    // Every pixel 4-connected to (aX, aY) without crossing a pixel of exactly aBorderColor takes aFillColor,
    // whatever colour it had. Nothing happens for a start outside the image or on the border colour.
    static void FloodFillBorder(platform::PixelImage& aTex, int aX, int aY, const Color& aFillColor,
                                const Color& aBorderColor);
};

} // namespace zorbalo
