// The headless harness for screen tests: the engine at the fixed 1/64 s step with a software renderer drawing
// into an SDL surface of the chosen screen size (no window, so no video driver or GPU library is loaded), and
// the few things a test does with a screen as a player would: run frames, find an element by its child path,
// press a button where it shows, type into a field, read a text, and save a picture of the frame.
#pragma once

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyboardInput.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace zorbalo::testing {

class UiHarness {
public:
    using GameObject = platform::GameObject;

    explicit UiHarness(int width = 540, int height = 960) {
        platform::Engine::Init(platform::EngineConfig{.headless = true, .fixedStep = 1.0 / 64});
        platform::Resources::SetRoot(ZORBALO_RESOURCES_DIR);
        SetScreenSize(width, height);
    }
    ~UiHarness() {
        platform::Engine::Shutdown();
        platform::KeyboardInput::Clear();
        platform::Input::Reset();
        platform::Renderer::Attach(nullptr);
        FreeSurface();
    }
    UiHarness(const UiHarness&) = delete;
    UiHarness& operator=(const UiHarness&) = delete;

    // The drawable area: Screen's size and a renderer drawing a picture of that size.
    void SetScreenSize(int width, int height) {
        platform::Renderer::Attach(nullptr); // frees the textures made in the old renderer first
        FreeSurface();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(surface_) << SDL_GetError();
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_TRUE(renderer_) << SDL_GetError();
        platform::Renderer::Attach(renderer_);
        platform::Screen::width = width;
        platform::Screen::height = height;
    }
    int width() const { return platform::Screen::width; }
    int height() const { return platform::Screen::height; }

    // Frames as the host runs them: pointer edges and keyboard events last one frame.
    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            platform::Engine::RunFrame();
            platform::Input::primaryPointerDown = false;
            platform::Input::primaryPointerUp = false;
            platform::KeyboardInput::Clear();
        }
    }
    // Frames until the condition holds, at most `limit`; whether it held.
    template <class F> bool RunUntil(F&& condition, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            RunFrames(1);
        }
        return condition();
    }

    // "_Canvas/MsgDlgView/ButtonOK": the first step names a scene object (a root, else the first object of that
    // name anywhere), each further step a direct child. nullptr when any step is missing.
    static GameObject* Find(std::string_view path) {
        const size_t slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        GameObject* start = nullptr;
        for (int i = 0; i < platform::Engine::RootCount() && !start; ++i)
            if (platform::Engine::Root(i)->name == first) start = platform::Engine::Root(i);
        if (!start) start = platform::Engine::Find(first);
        if (!start || slash == std::string_view::npos) return start;
        return start->FindPath(path.substr(slash + 1));
    }
    template <class T> static T* FindComponent(std::string_view path) {
        GameObject* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // The pixel at the centre of an element as it shows on the screen (y downwards).
    static platform::PointerPosition CenterOf(const GameObject* object) {
        const platform::CanvasMapping m = platform::Canvas::MappingOf(object);
        const platform::UiRect r = platform::RectTransform::RectOf(object);
        float left, top, w, h;
        m.ToPixels(r, left, top, w, h);
        return {left + w / 2, top + h / 2};
    }

    // A press and release at a pixel, in one frame, as a quick tap.
    void TapAt(platform::PointerPosition pixel) {
        platform::Input::pointerPosition = pixel;
        platform::Input::primaryPointerDown = true;
        platform::Input::primaryPointerUp = true;
        platform::Input::primaryPointerHeld = false;
        RunFrames(1);
    }
    // A press, a move over `frames` frames and a release: a drag (a scroll, a slider).
    void DragBetween(platform::PointerPosition from, platform::PointerPosition to, int frames = 8) {
        platform::Input::pointerPosition = from;
        platform::Input::primaryPointerDown = true;
        platform::Input::primaryPointerHeld = true;
        RunFrames(1);
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            platform::Input::pointerPosition = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            RunFrames(1);
        }
        platform::Input::primaryPointerUp = true;
        platform::Input::primaryPointerHeld = false;
        RunFrames(1);
    }

    // Taps the element at the centre of where it shows, as a player would. Fails the test (and taps nothing)
    // when the element is missing or something else would catch the tap there (covered, hidden, off screen).
    bool Press(std::string_view path) {
        GameObject* object = Find(path);
        if (!object) {
            ADD_FAILURE() << "nothing to press at \"" << path << "\"";
            return false;
        }
        const platform::PointerPosition at = CenterOf(object);
        platform::PointerHandler* handler = platform::PointerInput::PressHandlerAt(at);
        // The handler must be the element's own or an ancestor's (a tap on a button's caption is the button's).
        bool reaches = false;
        if (handler)
            for (const GameObject* o = object; o && !reaches; o = o->parent())
                reaches = o == handler->gameObject();
        if (!reaches) {
            const GameObject* hit = platform::PointerInput::TargetAt(at);
            ADD_FAILURE() << "a tap on \"" << path << "\" at (" << at.x << ", " << at.y << ") reaches "
                          << (hit ? "\"" + hit->name + "\"" : std::string("nothing"));
            return false;
        }
        TapAt(at);
        return true;
    }

    // Selects the field with a tap, types the text (and Enter to end the edit unless told not to).
    bool Type(std::string_view path, std::string_view text, bool endEdit = true) {
        auto* field = FindComponent<platform::InputField>(path);
        if (!field) {
            ADD_FAILURE() << "no input field at \"" << path << "\"";
            return false;
        }
        if (!field->isFocused() && !Press(path)) return false;
        platform::KeyboardInput::Type(std::string(text));
        RunFrames(1);
        if (endEdit) PressKey(platform::EditKey::Enter);
        return true;
    }
    void PressKey(platform::EditKey key) {
        platform::KeyboardInput::Press(key);
        RunFrames(1);
    }

    // The text an element shows: an input field's entered text, else its Text's string ("" when none).
    static std::string ReadText(std::string_view path) {
        GameObject* object = Find(path);
        if (!object) {
            ADD_FAILURE() << "no element at \"" << path << "\"";
            return {};
        }
        if (auto* field = object->GetComponent<platform::InputField>()) return field->text();
        if (auto* text = object->GetComponent<platform::Text>()) return text->text;
        ADD_FAILURE() << "\"" << path << "\" has no text";
        return {};
    }

    // The lines a text was drawn in at the last picture: laid out as the renderer lays it out, at the size it
    // was drawn at and the width of its rectangle in pixels (nothing when it was not drawn). `widthPixels` gets
    // that width and `drawnWidth` the widest line.
    static std::vector<std::string> DrawnLines(const platform::Text* text, int* widthPixels = nullptr,
                                               int* drawnWidth = nullptr) {
        const int size = platform::Renderer::DrawnFontSize(text);
        auto font = size > 0 ? platform::Resources::LoadFont(text->font, size) : nullptr;
        if (!font) return {};
        const platform::CanvasMapping m = platform::Canvas::MappingOf(text->gameObject());
        const int width =
            static_cast<int>(std::lround(platform::RectTransform::RectOf(text->gameObject()).width * m.scale));
        platform::TtfMetrics metrics(font->handle());
        const platform::TextBlock block = platform::TextLayout::LayOut(
            platform::TextLayout::Parse(text->text, text->richText), text->wrap ? width : 0, metrics);
        if (widthPixels) *widthPixels = width;
        if (drawnWidth) *drawnWidth = block.width;
        std::vector<std::string> lines;
        for (const platform::TextLine& line : block.lines) {
            std::string s;
            for (const platform::TextRun& run : line.runs) s += run.text;
            lines.push_back(std::move(s));
        }
        return lines;
    }

    // Draws the frame and writes it as NAME.png in PicturesFolder(); the path written, empty on failure.
    std::filesystem::path SavePicture(std::string_view name) const {
        std::error_code ec;
        std::filesystem::create_directories(PicturesFolder(), ec);
        const std::filesystem::path path = PicturesFolder() / (std::string(name) + ".png");
        if (!platform::Renderer::SavePicture(path)) {
            ADD_FAILURE() << "the picture " << path << " could not be saved";
            return {};
        }
        return path;
    }
    // $ZORBALO_PICTURES_DIR, else "ui-pictures" in the working folder (the test build's folder under ctest).
    static std::filesystem::path PicturesFolder() {
        if (const char* dir = std::getenv("ZORBALO_PICTURES_DIR"); dir && *dir) return dir;
        return std::filesystem::current_path() / "ui-pictures";
    }

    // "root/child/…/object": the path by which Find finds the object.
    static std::string RootPath(const GameObject* o) {
        std::string path = o->name;
        for (const GameObject* p = o->parent(); p; p = p->parent())
            path = p->name + "/" + path;
        return path;
    }

    // Geometry faults of a laid-out tree, for every active element below `root` (every canvas when null): a
    // rectangle that is not a number, a negative size, or one reaching outside its canvas by more than half a
    // unit. Elements below a mask may lie outside (a scroll view's rows); the mask itself may not.
    static std::vector<std::string> GeometryErrors(GameObject* root = nullptr) {
        platform::LayoutRebuilder::RebuildAll();
        std::vector<std::string> errors;
        if (root) {
            CheckTree(root, RootPath(root), errors);
        } else {
            for (platform::Canvas* canvas : platform::Canvas::TopLevelInDrawOrder())
                CheckTree(canvas->gameObject(), canvas->gameObject()->name, errors);
        }
        return errors;
    }

private:

    static void CheckTree(const GameObject* object, const std::string& path, std::vector<std::string>& errors) {
        if (!object->activeInHierarchy()) return;
        const platform::Canvas* canvas = platform::Canvas::TopLevelOf(object);
        if (object->GetComponent<platform::RectTransform>() && canvas && canvas->gameObject() != object) {
            const platform::UiRect r = platform::RectTransform::RectOf(object);
            const platform::UiRect area = platform::RectTransform::RectOf(canvas->gameObject());
            constexpr float kTolerance = 0.5f;
            if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height)) {
                errors.push_back(path + ": its rectangle is not a number");
            } else if (r.width < -kTolerance || r.height < -kTolerance) {
                errors.push_back(fmt::format("{}: its size is negative ({} by {})", path, r.width, r.height));
            } else if (r.xMin() < area.xMin() - kTolerance || r.yMin() < area.yMin() - kTolerance ||
                       r.xMax() > area.xMax() + kTolerance || r.yMax() > area.yMax() + kTolerance) {
                errors.push_back(fmt::format("{}: it reaches outside its canvas (x {:.1f} to {:.1f}, y {:.1f} to "
                                             "{:.1f} on {:.1f} by {:.1f})",
                                             path, r.xMin(), r.xMax(), r.yMin(), r.yMax(), area.width, area.height));
            }
        }
        if (object->GetComponent<platform::RectMask>()) return;
        for (int i = 0; i < object->ChildCount(); ++i)
            CheckTree(object->Child(i), path + "/" + object->Child(i)->name, errors);
    }

    void FreeSurface() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        renderer_ = nullptr;
        surface_ = nullptr;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace zorbalo::testing
