// One frame's drawing as a list of renderer calls, recorded by the drawing pass and replayed into the renderer.
// A window compares the list of a new frame with the one on screen and draws only when they differ, so an
// unchanged screen costs no drawing; textures are named by pointer, so the renderer also redraws whenever a
// texture was made since the frame on screen (a new texture may reuse a freed one's address).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <SDL.h>

namespace zorbalo::platform {

class DrawList {
public:
    void Reset();

    void SetTextureColorMod(SDL_Texture* texture, uint8_t r, uint8_t g, uint8_t b);
    void SetTextureAlphaMod(SDL_Texture* texture, uint8_t a);
    void SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode mode);
    void SetTextureScaleMode(SDL_Texture* texture, SDL_ScaleMode mode);
    void SetDrawBlendMode(SDL_BlendMode mode);
    void SetDrawColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void ClearTarget();
    void FillRect(const SDL_FRect& rect);
    // The texture's `source` part (all of it when null) stretched over `target`.
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target);
    // All of the texture, pixel for pixel at whole-pixel places.
    void Copy(SDL_Texture* texture, const SDL_Rect& target);
    void Geometry(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    // The clip rectangle; none when null.
    void SetClip(const SDL_Rect* clip);

    // Makes the calls, in order.
    void Replay(SDL_Renderer* renderer) const;

    bool Empty() const { return ops_.empty(); }
    friend bool operator==(const DrawList& a, const DrawList& b);

private:
    enum class Kind : uint8_t {
        TextureColorMod,
        TextureAlphaMod,
        TextureBlendMode,
        TextureScaleMode,
        DrawBlendMode,
        DrawColor,
        ClearTarget,
        FillRect,
        CopyPart,
        CopyWhole,
        CopyPixels,
        Geometry,
        Clip,
        NoClip,
    };
    // Whole numbers (modes, colours, rectangles in pixels, ranges of the vertex and index lists) and real
    // numbers (destination rectangles) of one call.
    struct Op {
        Kind kind;
        SDL_Texture* texture = nullptr;
        int n[4] = {0, 0, 0, 0};
        float f[4] = {0, 0, 0, 0};
        friend bool operator==(const Op&, const Op&) = default;
    };

    static SDL_FRect RectOf(const Op& op) { return {op.f[0], op.f[1], op.f[2], op.f[3]}; }
    static SDL_Rect PixelsOf(const Op& op) { return {op.n[0], op.n[1], op.n[2], op.n[3]}; }
    void Add(Kind kind, SDL_Texture* texture, std::initializer_list<int> n, std::initializer_list<float> f = {});

    std::vector<Op> ops_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace zorbalo::platform
