// A picture of 8-bit red, green and blue values: what the screen is read back into for a shared picture or a
// screenshot, and what is written out as a JPEG or a PNG file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;

namespace zorbalo::platform {

class RgbPicture {
public:
    // A black picture of width × height pixels; nothing, with `error` saying why, for a size below one pixel or
    // one the memory does not hold.
    static std::unique_ptr<RgbPicture> Create(int width, int height, std::string* error = nullptr);
    ~RgbPicture();
    RgbPicture(const RgbPicture&) = delete;
    RgbPicture& operator=(const RgbPicture&) = delete;

    int width() const;
    int height() const;
    // Bytes from one row to the next (rows top to bottom, three bytes a pixel).
    int pitch() const;
    uint8_t* pixels();
    const uint8_t* pixels() const;
    // The red, green and blue of a pixel (x to the right, y downwards); the pixel must lie in the picture.
    std::array<uint8_t, 3> At(int x, int y) const;

    // Encodes the picture as a JPEG of the quality (1..100) or as a PNG and writes it through a temporary file
    // renamed over the target. False, with `error` saying what failed, when it cannot be encoded or written.
    bool WriteJpeg(const std::filesystem::path& path, int quality, std::string* error = nullptr) const;
    bool WritePng(const std::filesystem::path& path, std::string* error = nullptr) const;

private:
    explicit RgbPicture(SDL_Surface* surface) : surface_(surface) {}
    bool Write(const std::filesystem::path& path, int jpegQuality, std::string* error) const;
    SDL_Surface* surface_;
};

} // namespace zorbalo::platform
