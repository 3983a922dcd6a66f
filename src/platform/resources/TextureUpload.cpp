// Textures in one format, fitted to the renderer's maximum size.
#include "platform/resources/TextureUpload.h"

#include <SDL.h>
#include <algorithm>

namespace zorbalo::platform {

TextureUpload::Size TextureUpload::Fit(Size picture, Size limit) {
    // The one scale that brings both sides within their limits; a side without a limit does not constrain it.
    double scale = 1.0;
    if (limit.width > 0 && picture.width > limit.width)
        scale = std::min(scale, static_cast<double>(limit.width) / picture.width);
    if (limit.height > 0 && picture.height > limit.height)
        scale = std::min(scale, static_cast<double>(limit.height) / picture.height);
    if (scale >= 1.0) return picture;
    auto side = [scale](int pixels, int max) {
        const int scaled = std::max(1, static_cast<int>(pixels * scale));
        return max > 0 ? std::min(scaled, max) : scaled;
    };
    return {side(picture.width, limit.width), side(picture.height, limit.height)};
}

TextureUpload::Size TextureUpload::MaxSize(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return {};
    return {info.max_texture_width, info.max_texture_height};
}

SDL_Texture* TextureUpload::Create(SDL_Renderer* renderer, SDL_Surface* surface) {
    return Create(renderer, surface, MaxSize(renderer));
}

SDL_Texture* TextureUpload::Create(SDL_Renderer* renderer, SDL_Surface* surface, Size limit) {
    if (!renderer || !surface) return nullptr;
    const Size size = Fit({surface->w, surface->h}, limit);
    // The pixels in FORMAT at the texture's size: the surface itself when it already is that (and needs no
    // decoding), else a copy.
    SDL_Surface* pixels = surface;
    if (surface->format->format != FORMAT || SDL_MUSTLOCK(surface))
        pixels = SDL_ConvertSurfaceFormat(surface, FORMAT, 0);
    if (pixels && (size.width != surface->w || size.height != surface->h)) {
        SDL_Surface* fitted = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, FORMAT);
        if (fitted && SDL_SoftStretchLinear(pixels, nullptr, fitted, nullptr) != 0) {
            SDL_FreeSurface(fitted);
            fitted = nullptr;
        }
        if (pixels != surface) SDL_FreeSurface(pixels);
        pixels = fitted;
    }
    if (!pixels) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, FORMAT, SDL_TEXTUREACCESS_STATIC, size.width, size.height);
    if (texture && SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (pixels != surface) SDL_FreeSurface(pixels);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

} // namespace zorbalo::platform
