// The drawing pass over the scene tree (images of every draw type, texts with rich text and outlines, canvas
// groups and masks), the cache of rasterised texts, and the read-back of a frame to a picture file.
#include "platform/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/log/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/RgbPicture.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/resources/TextureUpload.h"
#include "platform/storage/AtomicFile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteBorder.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace zorbalo::platform {
namespace {

// What a rasterised text shows; a change of any part means a new picture.
struct TextKey {
    std::string text;
    std::string font;
    int pixelSize = 0;
    int unitSize = 0;   // the text's own size in canvas units: a size tag's share of the drawn size
    int bestFitMin = 0; // 0 when the text is not best fit
    int bestFitMax = 0;
    Color32 color;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool rich = true;
    bool wrap = true;
    bool outline = false;
    Color32 outlineColor;
    int outlineX = 0; // pixels, y downwards
    int outlineY = 0;
    int width = 0; // the rectangle in pixels: the wrap width, and its height for best fit
    int height = 0;
    bool scrolls = false; // cut at its sides and scrolled: best fit follows the height only

    friend bool operator==(const TextKey&, const TextKey&) = default;
};

struct TextEntry {
    ObjectRef owner; // dead once the text's object is freed: the entry is dropped then
    TextKey key;
    SDL_Texture* texture = nullptr; // nullptr when the text gave no picture (missing font)
    int width = 0;
    int height = 0;
    int marginX = 0; // the outline's room around the text itself
    int marginY = 0;
    int drawnSize = 0;
};

// Simple, sliced and tiled pictures are composed once at the size they are drawn, in their tint, and kept: a
// frame then copies each one pixel for pixel, which is several times cheaper for the software renderer than
// stretching and tinting patches on every frame. Entries not drawn for a while are dropped.
struct PictureKey {
    const Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    bool fillCenter = true;
    bool preserveAspect = false;
    bool coverArea = false;
    int width = 0;
    int height = 0;
    int unitScale = 0; // thousandths
    uint32_t tint = 0; // RGB

    friend bool operator==(const PictureKey&, const PictureKey&) = default;
};

struct PictureKeyHash {
    size_t operator()(const PictureKey& k) const {
        size_t h = std::hash<const void*>()(k.sprite);
        for (uint64_t v : {uint64_t(k.type), uint64_t(k.fillCenter), uint64_t(k.preserveAspect), uint64_t(k.coverArea), uint64_t(k.width),
                           uint64_t(k.height), uint64_t(uint32_t(k.unitScale)), uint64_t(k.tint)})
            h = h * 1099511628211ull ^ v;
        return h;
    }
};

struct PictureEntry {
    std::weak_ptr<Sprite> sprite; // a new sprite at a freed one's address must not find this entry
    SDL_Texture* texture = nullptr;
    int64_t lastDrawn = 0;
};

struct State {
    SDL_Renderer* renderer = nullptr;
    std::unordered_map<const Text*, TextEntry> texts;
    std::unordered_map<PictureKey, PictureEntry, PictureKeyHash> pictures;
    int64_t draws = 0;
    int64_t rasterisations = 0;
    bool drawRequested = false;
    // The frame being recorded, and the one last drawn into the renderer with the textures made by then (a
    // window draws a new frame only when the two differ).
    DrawList building;
    DrawList shown;
    bool shownValid = false;
    uint64_t texturesMade = 0;
    uint64_t texturesAtShown = 0;
    int64_t framesUnchanged = 0;
    int outputWidth = 0;
    int outputHeight = 0;
};

State& S() {
    static State state;
    return state;
}

DrawList& List() { return S().building; }

// Every texture the drawing pass uses is made while it records (sprites, pictures, texts), so counting them
// tells whether an unchanged list may still show something new.
uint64_t TexturesMade() { return S().texturesMade + Sprite::TexturesMade(); }

void DropTexts() {
    for (auto& [text, entry] : S().texts)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    S().texts.clear();
}

void DropFreedTexts() {
    std::erase_if(S().texts, [](auto& item) {
        if (item.second.owner.Alive()) return false;
        if (item.second.texture) SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

void DropPictures() {
    for (auto& [key, entry] : S().pictures)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    S().pictures.clear();
}

// Pictures not drawn in the last few seconds of frames (a closed screen, an old size) go.
void DropStalePictures() {
    const int64_t now = S().draws;
    std::erase_if(S().pictures, [now](auto& item) {
        if (item.second.lastDrawn >= now - 240 && !item.second.sprite.expired()) return false;
        if (item.second.texture) SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

void SetDrawColor(Color32 c) { List().SetDrawColor(c.r, c.g, c.b, c.a); }

SDL_FRect PixelRect(const CanvasMapping& m, const UiRect& rect) {
    SDL_FRect out;
    m.ToPixels(rect, out.x, out.y, out.w, out.h);
    return out;
}

// ---- Images -------------------------------------------------------------------------------------------------

UiColor Multiply(const UiColor& a, const UiColor& b, float alpha) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a * alpha};
}

// Nine patches: corners keep their size (shrunk together when the rectangle is too small), edges stretch along
// one axis, the middle along both, or repeats at its own size when tiled. `patch` gets each source rectangle
// (sprite pixels) and destination rectangle (whole pixels).
template <class Patch>
void SliceNine(float tw, float th, SpriteBorder b, const SDL_FRect& d, float unitScale, bool fill, bool tiled,
               Patch&& patch) {
    float l = b.left * unitScale, r = b.right * unitScale, top = b.top * unitScale, bot = b.bottom * unitScale;
    if (l + r > d.w && l + r > 0) {
        const float k = d.w / (l + r);
        l *= k;
        r *= k;
    }
    if (top + bot > d.h && top + bot > 0) {
        const float k = d.h / (top + bot);
        top *= k;
        bot *= k;
    }
    const float sxs[3] = {0, b.left, tw - b.right};
    const float sws[3] = {b.left, tw - b.left - b.right, b.right};
    const float sys[3] = {0, b.top, th - b.bottom};
    const float shs[3] = {b.top, th - b.top - b.bottom, b.bottom};
    // The patches' edges on whole pixels, shared by neighbours, so that no seam or overlap shows between them.
    const float ex[4] = {std::round(d.x), std::round(d.x + l), std::round(d.x + d.w - r), std::round(d.x + d.w)};
    const float ey[4] = {std::round(d.y), std::round(d.y + top), std::round(d.y + d.h - bot), std::round(d.y + d.h)};
    auto emit = [&patch](float sx, float sy, float sw, float sh, float dx, float dy, float dw, float dh) {
        if (sw <= 0 || sh <= 0 || dw < 1 || dh < 1) return;
        const SDL_Rect src{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
                           std::max(1, static_cast<int>(std::lround(sw))), std::max(1, static_cast<int>(std::lround(sh)))};
        const SDL_Rect dst{static_cast<int>(std::lround(dx)), static_cast<int>(std::lround(dy)),
                           static_cast<int>(std::lround(dw)), static_cast<int>(std::lround(dh))};
        if (dst.w > 0 && dst.h > 0) patch(src, dst);
    };
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float dx = ex[col], dw = ex[col + 1] - ex[col], dy = ey[row], dh = ey[row + 1] - ey[row];
            if (row == 1 && col == 1) {
                if (!fill) continue;
                const float tileW = sws[1] * unitScale, tileH = shs[1] * unitScale;
                // A tile under a pixel would mean thousands of copies for nothing: stretch instead.
                if (tiled && tileW >= 1 && tileH >= 1 && (dw / tileW) * (dh / tileH) <= 4096) {
                    for (float y = 0; y < dh; y += tileH) {
                        const float h = std::min(tileH, dh - y);
                        for (float x = 0; x < dw; x += tileW) {
                            const float w = std::min(tileW, dw - x);
                            emit(sxs[1], sys[1], sws[1] * w / tileW, shs[1] * h / tileH, dx + x, dy + y, w, h);
                        }
                    }
                    continue;
                }
            }
            emit(sxs[col], sys[row], sws[col], shs[row], dx, dy, dw, dh);
        }
    }
}


// The share of a rectangle that a radial fill covers, as a fan of triangles from its centre. Angles are in
// degrees with y upwards (0 to the right, 90 up); the fan's rim follows the rectangle's edges exactly because
// the corners' angles are among the points.
void DrawRadial(SDL_Texture* t, const SDL_FRect& d, const Image& image, Color32 c) {
    const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    const float w = d.w, h = d.h;
    float cx = w / 2, cy = h / 2, low = 0, range = 360;
    const int origin = ((image.fillOrigin % 4) + 4) % 4;
    switch (image.fillMethod) {
    case FillMethod::Radial90: {
        static const float corners[4][3] = {{0, 0, 0}, {0, 1, -90}, {1, 1, 180}, {1, 0, 90}};
        cx = corners[origin][0] * w;
        cy = corners[origin][1] * h;
        low = corners[origin][2];
        range = 90;
        break;
    }
    case FillMethod::Radial180: {
        static const float edges[4][3] = {{0.5f, 0, 0}, {0, 0.5f, -90}, {0.5f, 1, 180}, {1, 0.5f, 90}};
        cx = edges[origin][0] * w;
        cy = edges[origin][1] * h;
        low = edges[origin][2];
        range = 180;
        break;
    }
    default: {
        static const float starts[4] = {-90, 0, 90, 180};
        // A full circle starts at the origin; clockwise runs towards lower angles.
        low = image.fillClockwise ? starts[origin] - 360 * amount : starts[origin];
        range = 360;
        break;
    }
    }
    float from, to;
    if (image.fillMethod == FillMethod::Radial360) {
        from = low;
        to = low + 360 * amount;
    } else if (image.fillClockwise) {
        to = low + range;
        from = to - range * amount;
    } else {
        from = low;
        to = low + range * amount;
    }
    std::vector<float> angles;
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / 10)));
    for (int i = 0; i <= steps; ++i)
        angles.push_back(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
    const float cornerX[4] = {0, w, w, 0}, cornerY[4] = {0, 0, h, h};
    for (int k = 0; k < 4; ++k) {
        const float dx = cornerX[k] - cx, dy = cornerY[k] - cy;
        if (std::abs(dx) < 1e-4f && std::abs(dy) < 1e-4f) continue;
        float a = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
        for (int turn = -2; turn <= 2; ++turn) {
            const float at = a + 360.0f * static_cast<float>(turn);
            if (at > from && at < to) angles.push_back(at);
        }
    }
    std::sort(angles.begin(), angles.end());
    std::vector<SDL_Vertex> vertices;
    const SDL_Color color{c.r, c.g, c.b, c.a};
    auto vertex = [&](float x, float y) {
        SDL_Vertex v;
        v.position = {d.x + x, d.y + h - y};
        v.color = color;
        v.tex_coord = {w > 0 ? x / w : 0, h > 0 ? 1 - y / h : 0};
        vertices.push_back(v);
    };
    vertex(cx, cy);
    for (float a : angles) {
        const float rad = a * std::numbers::pi_v<float> / 180.0f;
        const float dx = std::cos(rad), dy = std::sin(rad);
        float tmax = 1e9f;
        if (dx > 1e-6f) tmax = std::min(tmax, (w - cx) / dx);
        if (dx < -1e-6f) tmax = std::min(tmax, -cx / dx);
        if (dy > 1e-6f) tmax = std::min(tmax, (h - cy) / dy);
        if (dy < -1e-6f) tmax = std::min(tmax, -cy / dy);
        vertex(cx + dx * tmax, cy + dy * tmax);
    }
    std::vector<int> indices;
    for (size_t i = 1; i + 1 < vertices.size(); ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(i));
        indices.push_back(static_cast<int>(i + 1));
    }
    if (!indices.empty()) List().Geometry(t, vertices, indices);
}

// The picture of an image at a whole-pixel size, composed from the sprite's pixels (see PictureKey).
SDL_Texture* ComposedPicture(const std::shared_ptr<Sprite>& sprite, const Image& image, int w, int h,
                             float unitScale, Color32 tint) {
    PictureKey key{sprite.get(), image.type, image.fillCenter, image.preserveAspect, image.coverArea, w, h,
                   static_cast<int>(std::lround(unitScale * 1000)),
                   (uint32_t(tint.r) << 16) | (uint32_t(tint.g) << 8) | tint.b};
    auto& pictures = S().pictures;
    auto it = pictures.find(key);
    if (it != pictures.end() && it->second.sprite.lock() == sprite) {
        it->second.lastDrawn = S().draws;
        return it->second.texture;
    }
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(sprite->surface(), SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = nullptr;
    if (pixels && target) {
        SDL_FillRect(target, nullptr, 0);
        SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
        auto patch = [&](SDL_Rect src, SDL_Rect dst) {
            if (src.w == dst.w && src.h == dst.h)
                SDL_BlitSurface(pixels, &src, target, &dst);
            else
                SDL_SoftStretchLinear(pixels, &src, target, &dst);
        };
        const float tw = static_cast<float>(sprite->width()), th = static_cast<float>(sprite->height());
        const SDL_FRect whole{0, 0, static_cast<float>(w), static_cast<float>(h)};
        const SpriteBorder border = SpriteBorders::Of(*sprite);
        const bool nine = (image.type == ImageType::Sliced && !border.IsZero()) || image.type == ImageType::Tiled;
        if (nine) {
            SliceNine(tw, th, border, whole, unitScale, image.fillCenter, image.type == ImageType::Tiled, patch);
        } else {
            SDL_FRect d = whole;
            SDL_Rect src{0, 0, sprite->width(), sprite->height()};
            if (image.coverArea && tw > 0 && th > 0) {
                // The middle of the sprite with the rectangle's shape, stretched over all of it.
                const float k = std::max(whole.w / tw, whole.h / th);
                const int sw = std::clamp(static_cast<int>(std::lround(whole.w / k)), 1, sprite->width());
                const int sh = std::clamp(static_cast<int>(std::lround(whole.h / k)), 1, sprite->height());
                src = {(sprite->width() - sw) / 2, (sprite->height() - sh) / 2, sw, sh};
            } else if (image.preserveAspect && tw > 0 && th > 0) {
                const float k = std::min(whole.w / tw, whole.h / th);
                d = {(whole.w - tw * k) / 2, (whole.h - th * k) / 2, tw * k, th * k};
            }
            const SDL_Rect dst{static_cast<int>(std::lround(d.x)), static_cast<int>(std::lround(d.y)),
                               std::max(1, static_cast<int>(std::lround(d.w))), std::max(1, static_cast<int>(std::lround(d.h)))};
            patch(src, dst);
        }
        if (tint.r != 255 || tint.g != 255 || tint.b != 255) {
            for (int y = 0; y < h; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + y * target->pitch);
                for (int x = 0; x < w; ++x) {
                    const uint32_t p = row[x];
                    const uint32_t r = ((p >> 16) & 0xff) * tint.r / 255, g = ((p >> 8) & 0xff) * tint.g / 255,
                                   b = (p & 0xff) * tint.b / 255;
                    row[x] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
                }
            }
        }
        texture = TextureUpload::Create(S().renderer, target);
        ++S().texturesMade;
    }
    if (pixels) SDL_FreeSurface(pixels);
    if (target) SDL_FreeSurface(target);
    if (!texture) {
        Log::Errorf("The picture \"{}\" could not be composed at {} x {}: {}", sprite->name(), w, h, SDL_GetError());
        return nullptr;
    }
    if (it != pictures.end()) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        pictures.erase(it);
    }
    pictures.emplace(key, PictureEntry{sprite, texture, S().draws});
    return texture;
}

void DrawImage(Image& image, const SDL_FRect& dst, float scale, float alpha) {
    SDL_Renderer* r = S().renderer;
    const Color32 c = Multiply(image.color, image.tint, alpha).ToColor32();
    if (dst.w <= 0 || dst.h <= 0 || c.a == 0) return;
    const bool filled = image.type == ImageType::Filled;
    const bool radial = filled && image.fillMethod != FillMethod::Horizontal && image.fillMethod != FillMethod::Vertical;
    const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    auto sprite = image.ResolvedSprite();
    if (!sprite && !image.spriteName.empty()) return; // a named sprite that is missing shows nothing (logged)
    SDL_Texture* texture = sprite ? sprite->TextureFor(r) : nullptr;
    if (sprite && !texture) return;
    if (texture) {
        List().SetTextureColorMod(texture, c.r, c.g, c.b);
        List().SetTextureAlphaMod(texture, c.a);
        List().SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Pictures drawn smaller or larger than their pixels are filtered, not cut to blocks; the patches of a
        // sliced picture at its own scale stretch only along their uniform middle, where filtering is wasted
        // work (and the software renderer's filtered copy costs several times the plain one).
        const bool ownScale = std::abs(scale / std::max(image.pixelsPerUnitMultiplier, 0.001f) - 1) < 0.01f;
        const bool patches = image.type == ImageType::Sliced || image.type == ImageType::Tiled;
        List().SetTextureScaleMode(texture, patches && ownScale ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    } else {
        // An opaque colour needs no blending, which makes the full-screen backgrounds cheap.
        List().SetDrawBlendMode(c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SetDrawColor(c);
    }
    if (radial) return DrawRadial(texture, dst, image, c);
    // A part of the texture is named in its own pixels, fewer than the sprite's where it had to be fitted.
    int textureW = 1, textureH = 1;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
    const float tw = static_cast<float>(textureW), th = static_cast<float>(textureH);
    if (filled) {
        if (amount <= 0) return;
        SDL_FRect d = dst;
        float sx = 0, sy = 0, sw = tw, sh = th;
        const bool fromEnd = image.fillOrigin % 2 == 1;
        if (image.fillMethod == FillMethod::Horizontal) {
            d.w = dst.w * amount;
            sw = tw * amount;
            if (fromEnd) { // from the right
                d.x = dst.x + dst.w - d.w;
                sx = tw - sw;
            }
        } else {
            d.h = dst.h * amount;
            sh = th * amount;
            if (!fromEnd) { // from the bottom
                d.y = dst.y + dst.h - d.h;
                sy = th - sh;
            }
        }
        if (!texture) {
            List().FillRect(d);
            return;
        }
        const SDL_FRect src{sx, sy, sw, sh};
        const SDL_Rect srcRect{static_cast<int>(src.x), static_cast<int>(src.y),
                               std::max(1, static_cast<int>(std::lround(src.w))), std::max(1, static_cast<int>(std::lround(src.h)))};
        List().Copy(texture, &srcRect, d);
        return;
    }
    if (!texture) {
        List().FillRect(dst);
        return;
    }
    // Whole pixels: the composed picture is copied pixel for pixel.
    const int x0 = static_cast<int>(std::lround(dst.x)), y0 = static_cast<int>(std::lround(dst.y));
    const int x1 = static_cast<int>(std::lround(dst.x + dst.w)), y1 = static_cast<int>(std::lround(dst.y + dst.h));
    if (x1 <= x0 || y1 <= y0) return;
    // A picture far larger than the screen (a zoomed element) is not worth composing: it is cut by the clip.
    if (static_cast<int64_t>(x1 - x0) * (y1 - y0) > 4 * static_cast<int64_t>(S().outputWidth + 1) * (S().outputHeight + 1)) {
        const SDL_FRect whole{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                              static_cast<float>(y1 - y0)};
        List().Copy(texture, nullptr, whole);
        return;
    }
    const float unitScale = scale / std::max(image.pixelsPerUnitMultiplier, 0.001f);
    SDL_Texture* picture = ComposedPicture(sprite, image, x1 - x0, y1 - y0, unitScale, {c.r, c.g, c.b, 255});
    if (!picture) return;
    List().SetTextureAlphaMod(picture, c.a);
    List().Copy(picture, SDL_Rect{x0, y0, x1 - x0, y1 - y0});
}

// ---- Texts --------------------------------------------------------------------------------------------------

// The "over" operation on straight (not premultiplied) ARGB pixels, so that the soft edges of glyphs drawn on a
// transparent picture, or over an outline, keep their colour instead of darkening.
void BlitOver(SDL_Surface* src, SDL_Surface* dst, int ox, int oy, Color32 tint, bool recolour) {
    for (int y = 0; y < src->h; ++y) {
        const int ty = y + oy;
        if (ty < 0 || ty >= dst->h) continue;
        const auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + y * src->pitch);
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + ty * dst->pitch);
        for (int x = 0; x < src->w; ++x) {
            const int tx = x + ox;
            if (tx < 0 || tx >= dst->w) continue;
            const uint32_t sp = s[x];
            uint32_t sa = (sp >> 24) & 0xff;
            if (sa == 0) continue;
            uint32_t sr = (sp >> 16) & 0xff, sg = (sp >> 8) & 0xff, sb = sp & 0xff;
            if (recolour) {
                sr = tint.r;
                sg = tint.g;
                sb = tint.b;
            }
            sa = sa * tint.a / 255;
            const uint32_t dp = d[tx];
            const uint32_t da = (dp >> 24) & 0xff;
            const uint32_t outA = sa + da * (255 - sa) / 255;
            if (outA == 0) continue;
            auto mix = [&](uint32_t sc, uint32_t dc) {
                return (sc * sa + dc * da * (255 - sa) / 255) / outA;
            };
            const uint32_t r = mix(sr, (dp >> 16) & 0xff), g = mix(sg, (dp >> 8) & 0xff), b = mix(sb, dp & 0xff);
            d[tx] = (outA << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
        }
    }
}

void Rasterise(TextEntry& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    entry.width = entry.height = entry.marginX = entry.marginY = 0;
    const TextKey& key = entry.key;
    const auto runs = TextLayout::Parse(key.text, key.rich);
    int size = key.pixelSize;
    if (key.bestFitMax > 0) {
        std::map<int, std::unique_ptr<TtfMetrics>> metrics;
        size = TextLayout::BestFitSize(runs, key.bestFitMin, key.bestFitMax, key.scrolls ? 0 : key.width, key.height,
                                       key.wrap,
                                       [&](int s) -> FontMetrics* {
                                           auto f = Resources::LoadFont(key.font, s);
                                           if (!f) return nullptr;
                                           auto& m = metrics[s];
                                           if (!m) m = std::make_unique<TtfMetrics>(f->handle(), nullptr, &f->widths());
                                           return m.get();
                                       });
    }
    entry.drawnSize = size;
    auto font = Resources::LoadFont(key.font, size);
    if (!font) return; // logged once by the resources
    ++S().rasterisations;
    // A run with a size tag is drawn at its share of the text's size as drawn (the fonts stay in the resources'
    // cache, so their handles outlive this text).
    const auto fontForRunSize = [&key, size](int runSize) -> TTF_Font* {
        const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(runSize) * static_cast<float>(size) /
                                                                static_cast<float>(std::max(1, key.unitSize)))));
        auto f = Resources::LoadFont(key.font, px);
        return f ? f->handle() : nullptr;
    };
    TtfMetrics metrics(font->handle(), fontForRunSize, &font->widths());
    const TextBlock block = TextLayout::LayOut(runs, key.wrap ? key.width : 0, metrics);
    const int ascent = TTF_FontAscent(font->handle());
    if (block.width <= 0 || block.height <= 0) return; // a text of only line breaks or blanks has no picture

    const int mx = key.outline ? std::abs(key.outlineX) : 0;
    const int my = key.outline ? std::abs(key.outlineY) : 0;
    const int fontHeight = TTF_FontHeight(font->handle());
    const int w = block.width + 2 * mx;
    const int h = block.height - block.lineSkip + std::max(fontHeight, block.lineSkip) + 2 * my;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) return;
    SDL_FillRect(target, nullptr, 0);

    // Each run once; its picture is laid down for the outline's four offsets first, then in its own colour.
    struct Patch {
        SDL_Surface* surface;
        int x, y;
        Color32 color;
    };
    std::vector<Patch> patches;
    for (size_t li = 0; li < block.lines.size(); ++li) {
        const TextLine& line = block.lines[li];
        int x = 0;
        switch (HorizontalOf(key.alignment)) {
        case HorizontalAlign::Center: x = (block.width - line.width) / 2; break;
        case HorizontalAlign::Right: x = block.width - line.width; break;
        default: break;
        }
        for (const TextRun& run : line.runs) {
            TTF_Font* runFont = run.size > 0 ? fontForRunSize(run.size) : nullptr;
            if (!runFont) runFont = font->handle();
            // A smaller or larger run stands on the line's baseline.
            const int baselineShift = ascent - TTF_FontAscent(runFont);
            const int style = (run.bold ? TTF_STYLE_BOLD : 0) | (run.italic ? TTF_STYLE_ITALIC : 0);
            TTF_SetFontStyle(runFont, style);
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(runFont, run.text.c_str(), SDL_Color{255, 255, 255, 255});
            const int advance = metrics.Width(run.text, run);
            TTF_SetFontStyle(runFont, TTF_STYLE_NORMAL);
            if (glyphs) {
                SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(glyphs);
                if (argb) {
                    const Color32 own = run.colored ? run.color.ToColor32()
                                                    : Color32{key.color.r, key.color.g, key.color.b, 255};
                    patches.push_back({argb, mx + x, my + static_cast<int>(li) * block.lineSkip + baselineShift, own});
                }
            }
            x += advance;
        }
    }
    if (key.outline) {
        for (const int sy : {-1, 1})
            for (const int sx : {-1, 1})
                for (const Patch& p : patches)
                    BlitOver(p.surface, target, p.x + sx * key.outlineX, p.y + sy * key.outlineY, key.outlineColor, true);
    }
    for (const Patch& p : patches) {
        BlitOver(p.surface, target, p.x, p.y, p.color, true);
        SDL_FreeSurface(p.surface);
    }
    entry.texture = TextureUpload::Create(S().renderer, target);
    ++S().texturesMade;
    entry.width = w;
    entry.height = h;
    entry.marginX = mx;
    entry.marginY = my;
    SDL_FreeSurface(target);
    if (!entry.texture) {
        Log::Errorf("No texture for a text of \"{}\": {}", key.font, SDL_GetError());
    }
}

void ForgetText(const Text& text) {
    auto it = S().texts.find(&text);
    if (it == S().texts.end()) return;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    S().texts.erase(it);
}

int ToPixels(int size, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

void DrawText(Text& text, const SDL_FRect& dst, float scale, float alpha) {
    if (text.text.empty() || text.fontSize <= 0) return ForgetText(text);
    TextKey key;
    key.text = text.text;
    key.font = text.font;
    key.pixelSize = ToPixels(text.fontSize, scale);
    key.unitSize = text.fontSize;
    if (text.bestFit) {
        key.bestFitMin = ToPixels(text.bestFitMinSize, scale);
        key.bestFitMax = std::max(key.bestFitMin, ToPixels(text.bestFitMaxSize, scale));
    }
    key.color = text.color.ToColor32();
    key.alignment = text.alignment;
    key.rich = text.richText;
    key.wrap = text.wrap;
    key.width = static_cast<int>(std::lround(dst.w));
    key.height = static_cast<int>(std::lround(dst.h));
    key.scrolls = text.clipSides;
    if (const Outline* outline = text.gameObject()->GetComponent<Outline>(); outline && outline->enabled) {
        key.outline = true;
        key.outlineColor = outline->effectColor.ToColor32();
        key.outlineX = static_cast<int>(std::lround(outline->effectDistance.x * scale));
        key.outlineY = static_cast<int>(std::lround(-outline->effectDistance.y * scale));
        if (key.outlineColor.a == 0 || (key.outlineX == 0 && key.outlineY == 0)) key.outline = false;
        if (!key.outline) key.outlineColor = {}, key.outlineX = key.outlineY = 0;
    }
    if (key.width <= 0 || key.height <= 0 || key.color.a == 0) return ForgetText(text);

    TextEntry& entry = S().texts[&text];
    // The owner check also catches a new text made at the address of a freed one.
    if (entry.owner.Get() != text.gameObject() || !(entry.key == key)) {
        entry.owner = text.gameObject();
        entry.key = std::move(key);
        Rasterise(entry);
    }
    if (!entry.texture) return;
    const uint8_t a = static_cast<uint8_t>(std::lround(entry.key.color.a * std::clamp(alpha, 0.0f, 1.0f)));
    if (a == 0) return;

    const float innerW = static_cast<float>(entry.width - 2 * entry.marginX);
    const float innerH = static_cast<float>(entry.height - 2 * entry.marginY);
    SDL_FRect at{dst.x - entry.marginX, dst.y - entry.marginY, static_cast<float>(entry.width),
                 static_cast<float>(entry.height)};
    switch (HorizontalOf(text.alignment)) {
    case HorizontalAlign::Center: at.x += (dst.w - innerW) / 2; break;
    case HorizontalAlign::Right: at.x += dst.w - innerW; break;
    default: break;
    }
    switch (VerticalOf(text.alignment)) {
    case VerticalAlign::Middle: at.y += (dst.h - innerH) / 2; break;
    case VerticalAlign::Bottom: at.y += dst.h - innerH; break;
    default: break;
    }
    at.x -= text.scrollX * scale;
    // Whole pixels keep the glyphs sharp.
    at.x = std::round(at.x);
    at.y = std::round(at.y);
    List().SetTextureAlphaMod(entry.texture, a);
    if (text.clipSides) {
        const float left = std::max(at.x, std::round(dst.x));
        const float right = std::min(at.x + at.w, std::round(dst.x + dst.w));
        if (right <= left) return;
        if (left > at.x || right < at.x + at.w) {
            const SDL_Rect part{static_cast<int>(left - at.x), 0, static_cast<int>(right - left), entry.height};
            List().Copy(entry.texture, &part, SDL_FRect{left, at.y, right - left, at.h});
            return;
        }
    }
    List().Copy(entry.texture, nullptr, at);
}

// ---- The tree -----------------------------------------------------------------------------------------------

SDL_Rect ToClip(const SDL_FRect& f) {
    const int x0 = static_cast<int>(std::lround(f.x)), y0 = static_cast<int>(std::lround(f.y));
    const int x1 = static_cast<int>(std::lround(f.x + f.w)), y1 = static_cast<int>(std::lround(f.y + f.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect IntersectClip(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) out = {a.x, a.y, 0, 0};
    return out;
}

void DrawElement(GameObject* object, const UiRect& parentRect, const CanvasMapping& m, float alpha,
                 const SDL_Rect& clip, bool canvasRoot) {
    if (!object->activeInHierarchy()) return;
    for (const CanvasGroup* g : object->GetComponents<CanvasGroup>()) {
        if (!g->enabled) continue;
        const float own = std::clamp(g->alpha, 0.0f, 1.0f);
        alpha = g->ignoreParentGroups ? own : alpha * own;
    }
    if (alpha <= 0) return; // an invisible group hides its whole subtree
    const auto* rt = object->GetComponent<RectTransform>();
    const UiRect rect = rt && !canvasRoot ? rt->RectIn(parentRect) : parentRect;
    const SDL_FRect dst = PixelRect(m, rect);
    for (int i = 0; i < object->ComponentCount(); ++i) {
        Component* c = object->ComponentAt(i);
        if (!c->enabled) continue;
        if (auto* image = dynamic_cast<Image*>(c)) {
            DrawImage(*image, dst, m.scale, alpha);
        } else if (auto* text = dynamic_cast<Text*>(c)) {
            DrawText(*text, dst, m.scale, alpha);
        }
    }
    SDL_Rect childClip = clip;
    const auto* mask = object->GetComponent<RectMask>();
    if (mask && mask->enabled) {
        childClip = IntersectClip(clip, ToClip(dst));
        if (childClip.w <= 0 || childClip.h <= 0) return;
        List().SetClip(&childClip);
    }
    for (int i = 0; i < object->ChildCount(); ++i)
        DrawElement(object->Child(i), rect, m, alpha, childClip, false);
    if (mask && mask->enabled) List().SetClip(&clip);
}

void DrawCanvas(Canvas& canvas) {
    GameObject* object = canvas.gameObject();
    const CanvasMapping m = canvas.MappingFor(S().outputWidth, S().outputHeight);
    const UiRect area{0, 0, m.width, m.height};
    // A letterboxed canvas keeps its elements inside its area.
    const SDL_Rect clip = ToClip(PixelRect(m, area));
    List().SetClip(&clip);
    DrawElement(object, area, m, CanvasGroup::EffectiveAlpha(object->parent()), clip, true);
    List().SetClip(nullptr);
}

// Records the frame as the scene is now into `building`.
bool Record() {
    State& s = S();
    if (!s.renderer) return false;
    if (SDL_GetRendererOutputSize(s.renderer, &s.outputWidth, &s.outputHeight) != 0) {
        Log::Errorf("The drawable size is unknown: {}", SDL_GetError());
        return false;
    }
    LayoutRebuilder::RebuildAll();
    DropFreedTexts();
    ++s.draws;
    if (s.draws % 64 == 0) DropStalePictures();
    s.building.Reset();
    List().SetDrawBlendMode(SDL_BLENDMODE_NONE);
    SetDrawColor(Renderer::clearColor.ToColor32());
    List().ClearTarget();
    for (Canvas* canvas : Canvas::TopLevelInDrawOrder())
        DrawCanvas(*canvas);
    return true;
}

// Draws the recorded frame into the renderer, which then holds it.
void DrawRecorded() {
    State& s = S();
    s.building.Replay(s.renderer);
    std::swap(s.building, s.shown);
    s.shownValid = true;
    s.texturesAtShown = TexturesMade();
}

// Draws without showing, so that a picture can be read back from the drawn frame.
bool Render() {
    S().drawRequested = false;
    if (!Record()) return false;
    DrawRecorded();
    return true;
}

} // namespace

void Renderer::Attach(SDL_Renderer* renderer) {
    State& s = S();
    if (s.renderer == renderer) return;
    if (s.renderer) {
        DropTexts();
        DropPictures();
        Sprite::ReleaseTextures(s.renderer);
    }
    s.renderer = renderer;
    s.shownValid = false;
}

SDL_Renderer* Renderer::Attached() {
    return S().renderer;
}

void Renderer::DrawFrame() {
    State& s = S();
    const bool requested = std::exchange(s.drawRequested, false);
    if (!Record()) return;
    if (!requested && s.shownValid && s.building == s.shown && TexturesMade() == s.texturesAtShown) {
        ++s.framesUnchanged;
        return;
    }
    DrawRecorded();
    SDL_RenderPresent(s.renderer);
}

int64_t Renderer::FramesLeftUnchanged() {
    return S().framesUnchanged;
}

bool Renderer::ReadFrame(RgbPicture& picture, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (!S().renderer) return fail("nothing is drawn yet");
    if (!Render()) return fail(fmt::format("the frame cannot be drawn: {}", SDL_GetError()));
    if (S().outputWidth < picture.width() || S().outputHeight < picture.height())
        return fail(fmt::format("the screen is {} x {} pixels, smaller than the picture of {} x {}", S().outputWidth,
                                S().outputHeight, picture.width(), picture.height()));
    const SDL_Rect area{0, 0, picture.width(), picture.height()};
    if (SDL_RenderReadPixels(S().renderer, &area, SDL_PIXELFORMAT_RGB24, picture.pixels(), picture.pitch()) != 0)
        return fail(fmt::format("the screen cannot be read back: {}", SDL_GetError()));
    return true;
}

void Renderer::ShowDrawnFrame() {
    if (S().renderer) SDL_RenderPresent(S().renderer);
}

bool Renderer::SavePicture(const std::filesystem::path& path) {
    std::string error;
    std::unique_ptr<RgbPicture> picture;
    bool read = false;
    int w = 0;
    int h = 0;
    if (!S().renderer) {
        error = "nothing is drawn yet";
    } else if (SDL_GetRendererOutputSize(S().renderer, &w, &h) != 0) {
        error = fmt::format("the drawable size is unknown: {}", SDL_GetError());
    } else if ((picture = RgbPicture::Create(w, h, &error))) {
        read = ReadFrame(*picture, &error);
        ShowDrawnFrame();
    }
    if (!read) {
        Log::Errorf("No picture of the screen for {}: {}", path.string(), error);
        return false;
    }
    std::string ext = path.extension().string();
    for (char& ch : ext)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const bool written = (ext == ".jpg" || ext == ".jpeg") ? picture->WriteJpeg(path, 90, &error)
                                                           : picture->WritePng(path, &error);
    if (!written) Log::Errorf("The picture {} could not be saved: {}", path.string(), error);
    return written;
}

void Renderer::RequestDraw() {
    S().drawRequested = true;
}

bool Renderer::TakeDrawRequest() {
    return std::exchange(S().drawRequested, false);
}

int64_t Renderer::TextRasterisations() {
    return S().rasterisations;
}

int Renderer::CachedTextCount() {
    return static_cast<int>(S().texts.size());
}

int Renderer::DrawnFontSize(const Text* text) {
    auto it = S().texts.find(text);
    return it == S().texts.end() || it->second.owner.Get() != (text ? text->gameObject() : nullptr)
               ? 0
               : it->second.drawnSize;
}

} // namespace zorbalo::platform
