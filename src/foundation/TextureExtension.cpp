// The two scanline flood fills: each seed is filled to the right, then to the left, along its row, and every
// filled pixel queues its upper and lower neighbours that still belong to the region. The pixels are read
// once and written back once at the end.
#include "foundation/TextureExtension.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <vector>

namespace zorbalo {
namespace {

using platform::Color32;

uint8_t Channel(float v) {
    if (!(v > 0.0f)) return 0;
    return static_cast<uint8_t>(std::lround(std::min(v, 1.0f) * 255.0f));
}

Color32 To32(const Color& c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// One pass over the region that `belongs` accepts; `fill` marks a pixel done.
template <class Belongs, class Fill>
void ScanFill(int width, int height, int startX, int startY, Belongs belongs, Fill fill) {
    // The left half of a row's scan starts beside its seed even when the seed itself was not filled; for
    // the start that would fill from a pixel outside the region, so a start outside it fills nothing.
    if (!belongs(static_cast<size_t>(startY) * static_cast<size_t>(width) + static_cast<size_t>(startX)))
        return;
    std::queue<TextureExtension::Point> seeds;
    seeds.emplace(startX, startY);
    auto fillAt = [&](int x, int y) -> bool {
        const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
        if (!belongs(at)) return false;
        fill(at);
        if (y + 1 < height && belongs(at + static_cast<size_t>(width))) seeds.emplace(x, y + 1);
        if (y - 1 >= 0 && belongs(at - static_cast<size_t>(width))) seeds.emplace(x, y - 1);
        return true;
    };
    while (!seeds.empty()) {
        const TextureExtension::Point seed = seeds.front();
        seeds.pop();
        const int y = seed.y;
        if (seed.x < 0 || y < 0 || seed.x >= width || y >= height) continue;
        for (int x = seed.x; x < width && fillAt(x, y); ++x) {
        }
        for (int x = seed.x - 1; x >= 0 && fillAt(x, y); --x) {
        }
    }
}

} // namespace

void TextureExtension::FloodFillArea(platform::PixelImage& aTex, int aX, int aY, const Color& aFillColor) {
    if (!aTex.Contains(aX, aY)) return;
    std::vector<Color32> colors = aTex.GetPixels();
    const Color32 fillColor = To32(aFillColor);
    const Color32 refCol = aTex.GetPixel(aX, aY);
    ScanFill(
        aTex.width(), aTex.height(), aX, aY,
        [&](size_t at) { return colors[at] == refCol && colors[at] != fillColor; },
        [&](size_t at) { colors[at] = fillColor; });
    aTex.SetPixels(std::move(colors));
}

void TextureExtension::FloodFillBorder(platform::PixelImage& aTex, int aX, int aY, const Color& aFillColor,
                                       const Color& aBorderColor) {
    if (!aTex.Contains(aX, aY)) return;
    std::vector<Color32> colors = aTex.GetPixels();
    const Color32 fillColor = To32(aFillColor);
    const Color32 borderColor = To32(aBorderColor);
    // The fill colour may equal a region pixel's colour, so a mark (not the colour) says a pixel is done.
    std::vector<bool> visited(colors.size(), false);
    ScanFill(
        aTex.width(), aTex.height(), aX, aY,
        [&](size_t at) { return !visited[at] && colors[at] != borderColor; },
        [&](size_t at) {
            colors[at] = fillColor;
            visited[at] = true;
        });
    aTex.SetPixels(std::move(colors));
}

} // namespace zorbalo
