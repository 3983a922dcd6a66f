// Sprites: the RGBA surface, and the textures made from it per renderer. Every live sprite is listed so that
// a renderer going away can free the textures it made before SDL frees the renderer under them.
#include "platform/resources/Sprite.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include <SDL.h>

#include "platform/log/Log.h"
#include "platform/resources/TextureUpload.h"

namespace zorbalo::platform {
namespace {

// Never destroyed: sprites held by other static objects are freed at exit and still unlist themselves.
std::unordered_set<Sprite*>& LiveSprites() {
    static auto* sprites = new std::unordered_set<Sprite*>;
    return *sprites;
}

} // namespace

std::shared_ptr<Sprite> Sprite::FromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!rgba) {
            Log::Errorf("The picture {} could not be converted: {}", name, SDL_GetError());
            return nullptr;
        }
    }
    return std::shared_ptr<Sprite>(new Sprite(rgba, std::move(name)));
}

std::shared_ptr<Sprite> Sprite::FromPixels(const PixelImage& pixels, std::string name) {
    if (pixels.width() <= 0 || pixels.height() <= 0) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, pixels.width(), pixels.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Errorf("No surface for the picture {}: {}", name, SDL_GetError());
        return nullptr;
    }
    const auto& source = pixels.GetPixels();
    const size_t rowBytes = static_cast<size_t>(pixels.width()) * sizeof(Color32);
    for (int y = 0; y < pixels.height(); ++y) {
        std::memcpy(static_cast<unsigned char*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    source.data() + static_cast<size_t>(y) * pixels.width(), rowBytes);
    }
    return std::shared_ptr<Sprite>(new Sprite(surface, std::move(name)));
}

Sprite::Sprite(SDL_Surface* surface, std::string name) : surface_(surface), name_(std::move(name)) {
    LiveSprites().insert(this);
}

Sprite::~Sprite() {
    LiveSprites().erase(this);
    for (auto& [renderer, texture] : textures_)
        SDL_DestroyTexture(texture);
    SDL_FreeSurface(surface_);
}

int Sprite::width() const {
    return surface_->w;
}
int Sprite::height() const {
    return surface_->h;
}

PixelImage Sprite::GetPixels() const {
    PixelImage image(surface_->w, surface_->h);
    std::vector<Color32> pixels(static_cast<size_t>(surface_->w) * static_cast<size_t>(surface_->h));
    const size_t rowBytes = static_cast<size_t>(surface_->w) * sizeof(Color32);
    for (int y = 0; y < surface_->h; ++y) {
        std::memcpy(pixels.data() + static_cast<size_t>(y) * surface_->w,
                    static_cast<const unsigned char*>(surface_->pixels) +
                        static_cast<size_t>(y) * surface_->pitch,
                    rowBytes);
    }
    image.SetPixels(std::move(pixels));
    return image;
}

namespace {
uint64_t texturesMade = 0;
} // namespace

uint64_t Sprite::TexturesMade() { return texturesMade; }

SDL_Texture* Sprite::TextureFor(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    for (const auto& [owner, texture] : textures_)
        if (owner == renderer) return texture;
    SDL_Texture* texture = TextureUpload::Create(renderer, surface_);
    ++texturesMade;
    if (!texture) {
        Log::Errorf("No texture for the picture {}: {}", name_, SDL_GetError());
        return nullptr;
    }
    textures_.emplace_back(renderer, texture);
    return texture;
}

void Sprite::ReleaseTextures(SDL_Renderer* renderer) {
    for (Sprite* sprite : LiveSprites()) {
        auto& textures = sprite->textures_;
        for (auto& [owner, texture] : textures)
            if (owner == renderer) SDL_DestroyTexture(texture);
        std::erase_if(textures, [renderer](const auto& entry) { return entry.first == renderer; });
    }
}

} // namespace zorbalo::platform
