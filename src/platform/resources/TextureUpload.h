// How every texture of the game is made from a picture on the CPU: in one pixel format, whatever the
// surface's, and never larger than the renderer can hold. A picture beyond the renderer's maximum texture
// size is scaled down to fit, keeping its shape; it is drawn at the size asked for all the same (a little
// softer), because every drawing call names its destination and, for part of a texture, a source in the
// texture's own pixels.
#pragma once

#include <cstdint>

#include <SDL_pixels.h>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace zorbalo::platform {

class TextureUpload {
public:
    // SDL's first texture format on every renderer it has, so no back end converts or reorders channels.
    static constexpr uint32_t FORMAT = SDL_PIXELFORMAT_ARGB8888;

    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    // The size a picture is uploaded at under a maximum texture size (0 on a side: no limit there): its own
    // when it fits, else the largest size of its shape that fits, rounded down and at least 1 pixel on each
    // side.
    static Size Fit(Size picture, Size limit);
    // The renderer's maximum texture size (0 on a side when it has none).
    static Size MaxSize(SDL_Renderer* renderer);

    // A static, alpha-blended texture in FORMAT of the surface's pixels, fitted to `limit` (the renderer's
    // own maximum by default); nullptr when SDL cannot make it (the caller logs). The surface is not changed.
    static SDL_Texture* Create(SDL_Renderer* renderer, SDL_Surface* surface, Size limit);
    static SDL_Texture* Create(SDL_Renderer* renderer, SDL_Surface* surface);
};

} // namespace zorbalo::platform
