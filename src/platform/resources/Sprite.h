// A picture the screens show: its pixels stay on the CPU, and the GPU texture is made the first time a
// renderer draws it. Keeping the surface lets a sprite be loaded before any renderer exists (and outlive a
// renderer that is replaced), and keeps textures tied to the one renderer that made them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/resources/PixelImage.h"
#include "platform/resources/Resources.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace zorbalo::platform {

class Sprite : public Resource {
public:
    // Takes the surface over (it is converted to RGBA first); nullptr for a null surface or one that cannot
    // be converted.
    static std::shared_ptr<Sprite> FromSurface(SDL_Surface* surface, std::string name);
    // A sprite of generated pixels; nullptr for an empty image.
    static std::shared_ptr<Sprite> FromPixels(const PixelImage& pixels, std::string name);

    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    ~Sprite() override;

    // The resource name it was loaded by (or the name given).
    const std::string& name() const { return name_; }
    int width() const;
    int height() const;
    // RGBA pixels, row by row from the top.
    SDL_Surface* surface() const { return surface_; }
    PixelImage GetPixels() const;

    // How many textures of sprites were made since the start.
    static uint64_t TexturesMade();
    // This sprite's texture in `renderer`, made on first use (TextureUpload: it may be smaller than the sprite
    // where the renderer's textures cannot be as large); nullptr when it cannot be made (logged).
    SDL_Texture* TextureFor(SDL_Renderer* renderer);
    // Frees every sprite's texture made in `renderer`; the renderer calls it before it goes away.
    static void ReleaseTextures(SDL_Renderer* renderer);

private:
    Sprite(SDL_Surface* surface, std::string name);

    SDL_Surface* surface_ = nullptr;
    std::string name_;
    // Usually one renderer; a test that makes its own renderer beside the window's adds a second.
    std::vector<std::pair<SDL_Renderer*, SDL_Texture*>> textures_;
};

} // namespace zorbalo::platform
