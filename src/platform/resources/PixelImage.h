// A picture held on the CPU as 8-bit RGBA pixels, row by row from the top left. Sprites are made from one,
// and code that edits pixels (flood fills, generated pictures) works on one before it becomes a sprite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorbalo::platform {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    friend bool operator==(const Color32&, const Color32&) = default;
};

class PixelImage {
public:
    PixelImage() = default;
    // Every pixel starts as `fill`. A negative size gives an empty image.
    PixelImage(int width, int height, Color32 fill = {})
        : width_(width > 0 && height > 0 ? width : 0), height_(width > 0 && height > 0 ? height : 0),
          pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // The caller keeps (x, y) inside the image.
    Color32 GetPixel(int x, int y) const { return pixels_[Index(x, y)]; }
    void SetPixel(int x, int y, Color32 color) { pixels_[Index(x, y)] = color; }

    // All pixels at once, row by row: edits that touch many pixels read them once and write them back once.
    const std::vector<Color32>& GetPixels() const { return pixels_; }
    // Ignored unless the count matches the image's size.
    bool SetPixels(std::vector<Color32> pixels) {
        if (pixels.size() != pixels_.size()) return false;
        pixels_ = std::move(pixels);
        return true;
    }

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
};

} // namespace zorbalo::platform
