// The drawing pass over the scene tree, the cache of rasterised texts, and the read-back of a frame to a
// picture file.
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/storage/AtomicFile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace zorbalo::platform {
namespace {

// What a rasterised text shows; a change of any part means a new picture.
struct TextKey {
    std::string text;
    std::string font;
    int pixelSize = 0;
    Color32 color;
    TextAnchor alignment = TextAnchor::UpperLeft;
    int width = 0; // the rectangle in pixels: the wrap width, and its height for the record
    int height = 0;

    friend bool operator==(const TextKey&, const TextKey&) = default;
};

struct TextEntry {
    ObjectRef owner; // dead once the text's object is freed: the entry is dropped then
    TextKey key;
    SDL_Texture* texture = nullptr; // nullptr when the text gave no picture (missing font)
    int width = 0;
    int height = 0;
};

struct State {
    SDL_Renderer* renderer = nullptr;
    std::unordered_map<const Text*, TextEntry> texts;
    int64_t rasterisations = 0;
    bool drawRequested = false;
    int outputWidth = 0;
    int outputHeight = 0;
};

State& S() {
    static State state;
    return state;
}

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

void SetDrawColor(SDL_Renderer* r, Color32 c) {
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
}

SDL_FRect PixelRect(const CanvasMapping& m, const UiRect& rect) {
    SDL_FRect out;
    m.ToPixels(rect, out.x, out.y, out.w, out.h);
    return out;
}

void DrawImage(Image& image, const SDL_FRect& dst) {
    SDL_Renderer* r = S().renderer;
    const Color32 c = image.color.ToColor32();
    if (dst.w <= 0 || dst.h <= 0 || c.a == 0) return;
    if (auto sprite = image.ResolvedSprite()) {
        SDL_Texture* texture = sprite->TextureFor(r);
        if (!texture) return;
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyF(r, texture, nullptr, &dst);
        return;
    }
    // A named sprite that is missing shows nothing (it was logged); no sprite at all is a plain colour.
    if (!image.spriteName.empty()) return;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SetDrawColor(r, c);
    SDL_RenderFillRectF(r, &dst);
}

int WrappedAlign(HorizontalAlign h) {
    switch (h) {
    case HorizontalAlign::Center:
        return TTF_WRAPPED_ALIGN_CENTER;
    case HorizontalAlign::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    default:
        return TTF_WRAPPED_ALIGN_LEFT;
    }
}

void Rasterise(TextEntry& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    entry.width = entry.height = 0;
    auto font = Resources::LoadFont(entry.key.font, entry.key.pixelSize);
    if (!font) return; // logged once by the resources
    ++S().rasterisations;
    TTF_SetFontWrappedAlign(font->handle(), WrappedAlign(HorizontalOf(entry.key.alignment)));
    const SDL_Color color{entry.key.color.r, entry.key.color.g, entry.key.color.b, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font->handle(), entry.key.text.c_str(), color,
                                                          static_cast<Uint32>(entry.key.width));
    if (!surface) return; // a text of only line breaks has no picture
    entry.texture = SDL_CreateTextureFromSurface(S().renderer, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (!entry.texture) {
        Log::Errorf("No texture for a text of \"{}\": {}", entry.key.font, SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
}

void ForgetText(const Text& text) {
    auto it = S().texts.find(&text);
    if (it == S().texts.end()) return;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    S().texts.erase(it);
}

void DrawText(Text& text, const SDL_FRect& dst, float scale) {
    if (text.text.empty() || text.fontSize <= 0) return ForgetText(text);
    TextKey key{text.text,
                text.font,
                std::max(1, static_cast<int>(std::lround(text.fontSize * scale))),
                text.color.ToColor32(),
                text.alignment,
                static_cast<int>(std::lround(dst.w)),
                static_cast<int>(std::lround(dst.h))};
    if (key.width <= 0 || key.height <= 0 || key.color.a == 0) return ForgetText(text);

    TextEntry& entry = S().texts[&text];
    // The owner check also catches a new text made at the address of a freed one.
    if (entry.owner.Get() != text.gameObject() || !(entry.key == key)) {
        entry.owner = text.gameObject();
        entry.key = std::move(key);
        Rasterise(entry);
    }
    if (!entry.texture) return;

    SDL_FRect at{dst.x, dst.y, static_cast<float>(entry.width), static_cast<float>(entry.height)};
    switch (HorizontalOf(text.alignment)) {
    case HorizontalAlign::Center:
        at.x += (dst.w - at.w) / 2;
        break;
    case HorizontalAlign::Right:
        at.x += dst.w - at.w;
        break;
    default:
        break;
    }
    switch (VerticalOf(text.alignment)) {
    case VerticalAlign::Middle:
        at.y += (dst.h - at.h) / 2;
        break;
    case VerticalAlign::Bottom:
        at.y += dst.h - at.h;
        break;
    default:
        break;
    }
    // Whole pixels keep the glyphs sharp.
    at.x = std::round(at.x);
    at.y = std::round(at.y);
    SDL_SetTextureAlphaMod(entry.texture, entry.key.color.a);
    SDL_RenderCopyF(S().renderer, entry.texture, nullptr, &at);
}

void DrawElement(GameObject* object, const UiRect& parentRect, const CanvasMapping& m) {
    if (!object->activeInHierarchy()) return;
    const auto* rt = object->GetComponent<RectTransform>();
    const UiRect rect = rt ? rt->RectIn(parentRect) : parentRect;
    const SDL_FRect dst = PixelRect(m, rect);
    for (int i = 0; i < object->ComponentCount(); ++i) {
        Component* c = object->ComponentAt(i);
        if (!c->enabled) continue;
        if (auto* image = dynamic_cast<Image*>(c)) {
            DrawImage(*image, dst);
        } else if (auto* text = dynamic_cast<Text*>(c)) {
            DrawText(*text, dst, m.scale);
        }
    }
    for (int i = 0; i < object->ChildCount(); ++i)
        DrawElement(object->Child(i), rect, m);
}

void DrawTree(GameObject* object) {
    if (!object->activeInHierarchy()) return;
    if (const Canvas* canvas = object->GetComponent<Canvas>()) {
        if (!canvas->enabled) return;
        const CanvasMapping m = canvas->MappingFor(S().outputWidth, S().outputHeight);
        const UiRect area{0, 0, m.width, m.height};
        // A letterboxed canvas keeps its elements inside its area.
        const SDL_FRect clip = PixelRect(m, area);
        const SDL_Rect clipRect{static_cast<int>(std::lround(clip.x)), static_cast<int>(std::lround(clip.y)),
                                static_cast<int>(std::lround(clip.w)), static_cast<int>(std::lround(clip.h))};
        SDL_RenderSetClipRect(S().renderer, &clipRect);
        DrawElement(object, area, m);
        SDL_RenderSetClipRect(S().renderer, nullptr);
        return;
    }
    for (int i = 0; i < object->ChildCount(); ++i)
        DrawTree(object->Child(i));
}

// Draws without showing, so that a picture can be read back from the drawn frame.
bool Render() {
    State& s = S();
    if (!s.renderer) return false;
    s.drawRequested = false;
    if (SDL_GetRendererOutputSize(s.renderer, &s.outputWidth, &s.outputHeight) != 0) {
        Log::Errorf("The drawable size is unknown: {}", SDL_GetError());
        return false;
    }
    DropFreedTexts();
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
    SetDrawColor(s.renderer, Renderer::clearColor.ToColor32());
    SDL_RenderClear(s.renderer);
    for (int i = 0; i < Engine::RootCount(); ++i)
        DrawTree(Engine::Root(i));
    return true;
}

// An SDL stream that appends to a string, so that a picture is encoded in memory and written atomically.
struct MemoryStream {
    std::string bytes;
    size_t position = 0;

    static MemoryStream& Of(SDL_RWops* rw) { return *static_cast<MemoryStream*>(rw->hidden.unknown.data1); }

    SDL_RWops* Open() {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = this;
        rw->size = [](SDL_RWops* c) -> Sint64 { return static_cast<Sint64>(Of(c).bytes.size()); };
        rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
            MemoryStream& m = Of(c);
            Sint64 base = 0;
            if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(m.position);
            if (whence == RW_SEEK_END) base = static_cast<Sint64>(m.bytes.size());
            const Sint64 target = base + offset;
            if (target < 0) return SDL_SetError("seek before the start");
            m.position = static_cast<size_t>(target);
            return target;
        };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->write = [](SDL_RWops* c, const void* data, size_t size, size_t count) -> size_t {
            MemoryStream& m = Of(c);
            const size_t n = size * count;
            if (m.bytes.size() < m.position + n) m.bytes.resize(m.position + n);
            m.bytes.replace(m.position, n, static_cast<const char*>(data), n);
            m.position += n;
            return count;
        };
        rw->close = [](SDL_RWops* c) -> int {
            SDL_FreeRW(c);
            return 0;
        };
        return rw;
    }
};

} // namespace

void Renderer::Attach(SDL_Renderer* renderer) {
    State& s = S();
    if (s.renderer == renderer) return;
    if (s.renderer) {
        DropTexts();
        Sprite::ReleaseTextures(s.renderer);
    }
    s.renderer = renderer;
}

SDL_Renderer* Renderer::Attached() {
    return S().renderer;
}

void Renderer::DrawFrame() {
    if (Render()) SDL_RenderPresent(S().renderer);
}

bool Renderer::SavePicture(const std::filesystem::path& path) {
    if (!S().renderer) {
        Log::Errorf("No picture of the screen for {}: nothing is drawn yet", path.string());
        return false;
    }
    if (!Render()) return false;
    const int w = S().outputWidth;
    const int h = S().outputHeight;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!frame) {
        Log::Errorf("No picture of the screen for {}: {}", path.string(), SDL_GetError());
        return false;
    }
    const bool read =
        SDL_RenderReadPixels(S().renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch) == 0;
    SDL_RenderPresent(S().renderer);
    if (!read) {
        Log::Errorf("The screen could not be read back for {}: {}", path.string(), SDL_GetError());
        SDL_FreeSurface(frame);
        return false;
    }
    std::string ext = path.extension().string();
    for (char& ch : ext)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    MemoryStream stream;
    SDL_RWops* rw = stream.Open();
    int encoded = -1;
    if (rw) {
        encoded = (ext == ".jpg" || ext == ".jpeg") ? IMG_SaveJPG_RW(frame, rw, 0, 90)
                                                    : IMG_SavePNG_RW(frame, rw, 0);
        SDL_FreeRW(rw);
    }
    SDL_FreeSurface(frame);
    if (encoded != 0 || stream.bytes.empty()) {
        Log::Errorf("The picture {} could not be encoded: {}", path.string(), IMG_GetError());
        return false;
    }
    std::string error;
    if (!WriteFileAtomically(path, stream.bytes, &error)) {
        Log::Errorf("The picture {} could not be written: {}", path.string(), error);
        return false;
    }
    return true;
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

} // namespace zorbalo::platform
