// Recording a frame's renderer calls and replaying them.
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace zorbalo::platform {

// All three lists are emptied together because Geometry ops hold offsets into the vertex and index
// lists. Clearing a vector keeps its capacity, so a list that is recorded again reuses its memory.
void DrawList::Reset() {
    ops_.clear();
    vertices_.clear();
    indices_.clear();
}

// Values that a call does not give keep the zeros of a new Op, so equal calls compare equal in
// operator==. The copies are not bounded: a caller may pass at most four whole numbers and four
// real ones.
void DrawList::Add(Kind kind, SDL_Texture* texture, std::initializer_list<int> n, std::initializer_list<float> f) {
    Op op{kind, texture};
    std::copy(n.begin(), n.end(), op.n);
    std::copy(f.begin(), f.end(), op.f);
    ops_.push_back(op);
}

void DrawList::SetTextureColorMod(SDL_Texture* texture, uint8_t r, uint8_t g, uint8_t b) {
    Add(Kind::TextureColorMod, texture, {r, g, b});
}
void DrawList::SetTextureAlphaMod(SDL_Texture* texture, uint8_t a) { Add(Kind::TextureAlphaMod, texture, {a}); }
void DrawList::SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode mode) {
    Add(Kind::TextureBlendMode, texture, {static_cast<int>(mode)});
}
void DrawList::SetTextureScaleMode(SDL_Texture* texture, SDL_ScaleMode mode) {
    Add(Kind::TextureScaleMode, texture, {static_cast<int>(mode)});
}
void DrawList::SetDrawBlendMode(SDL_BlendMode mode) { Add(Kind::DrawBlendMode, nullptr, {static_cast<int>(mode)}); }
void DrawList::SetDrawColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { Add(Kind::DrawColor, nullptr, {r, g, b, a}); }
void DrawList::ClearTarget() { Add(Kind::ClearTarget, nullptr, {}); }
void DrawList::FillRect(const SDL_FRect& rect) { Add(Kind::FillRect, nullptr, {}, {rect.x, rect.y, rect.w, rect.h}); }

// The rectangles are stored by value, so the caller's may be temporaries. A part needs both number
// arrays, source in n and target in f; a null source becomes a kind of its own, for which Replay
// passes null on to SDL.
void DrawList::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target) {
    if (source)
        Add(Kind::CopyPart, texture, {source->x, source->y, source->w, source->h}, {target.x, target.y, target.w, target.h});
    else
        Add(Kind::CopyWhole, texture, {}, {target.x, target.y, target.w, target.h});
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect& target) {
    Add(Kind::CopyPixels, texture, {target.x, target.y, target.w, target.h});
}

void DrawList::Geometry(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    // The offsets are the list sizes before the insertions below, so this must come first. After a
    // shape of 4 vertices and 6 indices, one of 3 and 3 is recorded as {4, 3, 6, 3}.
    Add(Kind::Geometry, texture,
        {static_cast<int>(vertices_.size()), static_cast<int>(vertices.size()), static_cast<int>(indices_.size()),
         static_cast<int>(indices.size())});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Indices stay relative to their own shape's first vertex, since Replay hands SDL a pointer to
    // that vertex; they need no shifting here.
    indices_.insert(indices_.end(), indices.begin(), indices.end());
}

// Removing the clip is a separate kind, so it never compares equal to a clip rectangle of zeros.
void DrawList::SetClip(const SDL_Rect* clip) {
    if (clip)
        Add(Kind::Clip, nullptr, {clip->x, clip->y, clip->w, clip->h});
    else
        Add(Kind::NoClip, nullptr, {});
}

// The order matters because SDL keeps colour, blend, scale and clip settings until they are
// changed, so each copy or fill depends on the ops before it. Textures are held as bare pointers
// and must still exist at this point.
void DrawList::Replay(SDL_Renderer* r) const {
    for (const Op& op : ops_) {
        // Colour parts were widened from uint8_t when recorded, so narrowing them again loses
        // nothing.
        const auto u8 = [&op](int i) { return static_cast<uint8_t>(op.n[i]); };
        switch (op.kind) {
        case Kind::TextureColorMod: SDL_SetTextureColorMod(op.texture, u8(0), u8(1), u8(2)); break;
        case Kind::TextureAlphaMod: SDL_SetTextureAlphaMod(op.texture, u8(0)); break;
        case Kind::TextureBlendMode: SDL_SetTextureBlendMode(op.texture, static_cast<SDL_BlendMode>(op.n[0])); break;
        case Kind::TextureScaleMode: SDL_SetTextureScaleMode(op.texture, static_cast<SDL_ScaleMode>(op.n[0])); break;
        case Kind::DrawBlendMode: SDL_SetRenderDrawBlendMode(r, static_cast<SDL_BlendMode>(op.n[0])); break;
        case Kind::DrawColor: SDL_SetRenderDrawColor(r, u8(0), u8(1), u8(2), u8(3)); break;
        case Kind::ClearTarget: SDL_RenderClear(r); break;
        case Kind::FillRect: {
            const SDL_FRect rect = RectOf(op);
            SDL_RenderFillRectF(r, &rect);
            break;
        }
        case Kind::CopyPart: {
            const SDL_Rect source = PixelsOf(op);
            const SDL_FRect target = RectOf(op);
            SDL_RenderCopyF(r, op.texture, &source, &target);
            break;
        }
        case Kind::CopyWhole: {
            const SDL_FRect target = RectOf(op);
            SDL_RenderCopyF(r, op.texture, nullptr, &target);
            break;
        }
        case Kind::CopyPixels: {
            const SDL_Rect target = PixelsOf(op);
            SDL_RenderCopy(r, op.texture, nullptr, &target);
            break;
        }
        case Kind::Geometry:
            // The pointers are formed only now, as the vectors may have moved their storage while
            // recording.
            SDL_RenderGeometry(r, op.texture, vertices_.data() + op.n[0], op.n[1], indices_.data() + op.n[2], op.n[3]);
            break;
        case Kind::Clip: {
            const SDL_Rect clip = PixelsOf(op);
            SDL_RenderSetClipRect(r, &clip);
            break;
        }
        case Kind::NoClip: SDL_RenderSetClipRect(r, nullptr); break;
        }
    }
}

bool operator==(const DrawList& a, const DrawList& b) {
    // SDL_Vertex is floats and bytes without padding, so its bytes are its value.
    static_assert(sizeof(SDL_Vertex) == 2 * sizeof(SDL_FPoint) + sizeof(SDL_Color));
    // The sizes are compared before memcmp, which reads the same number of bytes from both lists.
    // Empty lists skip it, since their data() may be null.
    return a.ops_ == b.ops_ && a.indices_ == b.indices_ && a.vertices_.size() == b.vertices_.size() &&
           (a.vertices_.empty() ||
            std::memcmp(a.vertices_.data(), b.vertices_.data(), a.vertices_.size() * sizeof(SDL_Vertex)) == 0);
}

} // namespace zorbalo::platform
