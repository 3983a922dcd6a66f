// The host loop: SDL events become the engine's input, pause and quit; the engine runs one frame per pass;
// a window shows the frame, a headless run draws nothing unless a picture is asked for.
#include "platform/host/GameHost.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL.h>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/host/RendererChoice.h"
#include "platform/log/Log.h"
#include "platform/net/OnlineSettings.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/render/Renderer.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/KeyboardInput.h"

namespace zorbalo::platform {
namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Surface* headlessSurface = nullptr;
constexpr double FRAME_SECONDS = 1.0 / 60;
int drawableWidth = GameHost::DEFAULT_WINDOW_WIDTH;
int drawableHeight = GameHost::DEFAULT_WINDOW_HEIGHT;

template <class T> bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

void UpdateDrawableSize() {
    if (renderer && SDL_GetRendererOutputSize(renderer, &drawableWidth, &drawableHeight) != 0 && window) {
        SDL_GetWindowSize(window, &drawableWidth, &drawableHeight);
    }
    Screen::width = drawableWidth;
    Screen::height = drawableHeight;
}

// SDL falls back to these without a display; a window there would run unseen for ever.
bool IsDisplayless(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool OpenVideo(bool headless) {
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // A window's renderer is decided before this process starts SDL's video (see RendererChoice).
    const std::optional<RendererChoice> choice =
        headless ? std::nullopt : std::optional<RendererChoice>(RendererChoice::Decide());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Errorf("SDL video could not start: {}", SDL_GetError());
        return false;
    }
    if (!headless && IsDisplayless(SDL_GetCurrentVideoDriver())) {
        Log::Errorf("SDL found no display, only its \"{}\" video driver", SDL_GetCurrentVideoDriver());
        return false;
    }
    if (headless) {
        // No window at all: SDL's software renderer draws into a surface of the window's size, which is
        // the picture a test reads back (and it loads no GPU driver).
        headlessSurface = SDL_CreateRGBSurfaceWithFormat(0, GameHost::DEFAULT_WINDOW_WIDTH,
                                                         GameHost::DEFAULT_WINDOW_HEIGHT, 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
        if (headlessSurface) renderer = SDL_CreateSoftwareRenderer(headlessSurface);
    } else {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {};
        const GameHost::WindowSize size = GameHost::OpeningWindowSize(usable.w, usable.h);
        window = SDL_CreateWindow("Zorbalo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            Log::Errorf("The window could not be created: {}", SDL_GetError());
            return false;
        }
        // A software renderer's window surface is shown without OpenGL: through GL it started the system's GL
        // driver and its threads, at four times the cost, for the same picture (an environment setting still
        // overrides this; the hint means nothing to the other renderers).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = choice->CreateRenderer(window);
        // Only now: an OpenGL renderer, or the window surface presented through OpenGL (which an environment
        // setting can still ask for), makes SDL recreate the X11 window, which loses a minimum size set before.
        SDL_SetWindowMinimumSize(window, GameHost::MIN_WINDOW_WIDTH, GameHost::MIN_WINDOW_HEIGHT);
    }
    if (!renderer) {
        Log::Errorf("The renderer could not be created: {}", SDL_GetError());
        return false;
    }
    UpdateDrawableSize();
    Renderer::Attach(renderer);
    return true;
}

void CloseVideo() {
    // The textures made in the renderer go before it does.
    Renderer::Attach(nullptr);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (headlessSurface) SDL_FreeSurface(headlessSurface);
    renderer = nullptr;
    window = nullptr;
    headlessSurface = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// A pointer press in window coordinates becomes a press in drawable pixels.
Input::Point ToDrawable(int x, int y) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w <= 0 || h <= 0) return {static_cast<float>(x), static_cast<float>(y)};
    return {static_cast<float>(x) * drawableWidth / w, static_cast<float>(y) * drawableHeight / h};
}

// Handles one event; `focused` follows the window losing and regaining the focus.
void HandleEvent(const SDL_Event& e, bool& focused) {
    switch (e.type) {
    case SDL_QUIT: Engine::RequestQuit(); break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
            Input::primaryPointerDown = true;
            Input::primaryPointerHeld = true;
            Input::pointerPosition = ToDrawable(e.button.x, e.button.y);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
            Input::primaryPointerUp = true;
            Input::primaryPointerHeld = false;
            Input::pointerPosition = ToDrawable(e.button.x, e.button.y);
        }
        break;
    case SDL_MOUSEMOTION: Input::pointerPosition = ToDrawable(e.motion.x, e.motion.y); break;
    case SDL_MOUSEWHEEL:
        KeyboardInput::wheel.x += e.wheel.preciseX;
        KeyboardInput::wheel.y += e.wheel.preciseY;
        break;
    case SDL_TEXTINPUT: KeyboardInput::Type(e.text.text); break;
    case SDL_KEYDOWN:
        switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE: KeyboardInput::Press(EditKey::Backspace); break;
        case SDLK_DELETE: KeyboardInput::Press(EditKey::Delete); break;
        case SDLK_LEFT: KeyboardInput::Press(EditKey::Left); break;
        case SDLK_RIGHT: KeyboardInput::Press(EditKey::Right); break;
        case SDLK_HOME: KeyboardInput::Press(EditKey::Home); break;
        case SDLK_END: KeyboardInput::Press(EditKey::End); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: KeyboardInput::Press(EditKey::Enter); break;
        case SDLK_ESCAPE: KeyboardInput::Press(EditKey::Escape); break;
        case SDLK_TAB: KeyboardInput::Press(EditKey::Tab); break;
        default: break;
        }
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateDrawableSize();
            Renderer::RequestDraw();
            break;
        // A window drawn over or uncovered shows its frame again, even when nothing in it changed.
        case SDL_WINDOWEVENT_EXPOSED: Renderer::RequestDraw(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: focused = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: focused = true; break;
        default: break;
        }
        break;
    default: break;
    }
}

} // namespace

std::optional<HostOptions> ParseHostOptions(const std::vector<std::string>& args, std::string& error) {
    HostOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(a) + " needs " + what;
                return nullptr;
            }
            if (args[i + 1].starts_with("--")) {
                error = std::string(a) + " needs " + what + ", not the option '" + args[i + 1] + "'";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            options.headless = true;
        } else if (a == "--help" || a == "-h") {
            options.help = true;
        } else if (a == "--version") {
            options.version = true;
        } else if (a == "--frames") {
            const std::string* v = value("a number of frames");
            int64_t frames = 0;
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, frames) || frames < 0) {
                error = "--frames needs a whole number of at least 0, not '" + *v + "'";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            options.dataDir = *v;
        } else if (a == "--seed") {
            const std::string* v = value("a number");
            uint64_t seed = 0;
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, seed)) {
                error = "--seed needs a whole number of at least 0, not '" + *v + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    return options;
}

GameHost::WindowSize GameHost::OpeningWindowSize(int usableWidth, int usableHeight) {
    if (usableWidth <= 0 || usableHeight <= 0) return {DEFAULT_WINDOW_WIDTH, DEFAULT_WINDOW_HEIGHT};
    int height = usableHeight * 9 / 10;
    int width = height * 9 / 16;
    if (width > usableWidth * 9 / 10) {
        width = usableWidth * 9 / 10;
        height = width * 16 / 9;
    }
    return {std::max(width, MIN_WINDOW_WIDTH), std::max(height, MIN_WINDOW_HEIGHT)};
}

int GameHost::DrawableWidth() { return drawableWidth; }
int GameHost::DrawableHeight() { return drawableHeight; }

int GameHost::Run(const HostOptions& options, const std::string& firstScene) {
    Log::SetLevels(ChooseLogLevels(DEBUG_BUILD, options.headless));
    if (!DataFolder::Init(options.dataDir)) {
        std::fprintf(stderr, "zorbalo: the data folder cannot be created or written; see the message above.\n");
        return 2;
    }
    if (std::string why; !DataFolder::Lock(&why)) {
        std::fprintf(stderr, "zorbalo: %s.\n", why.c_str());
        return 2;
    }
    DataFolder::RemoveStaleTemporaryFiles();
    Log::OpenFiles(DataFolder::Path());
    // A player's own server in the data folder's settings file counts from the first request on.
    net::OnlineSettings::Reload();
    Prefs::Open(DataFolder::Path() / Prefs::FILE_NAME);

    if (options.seed) {
        Random::Seed(*options.seed);
    } else {
        Random::SeedFromClock();
    }

    if (options.headless) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!OpenVideo(options.headless)) {
        CloseVideo();
        Prefs::Close();
        std::fprintf(stderr, "zorbalo: no display could be opened (try --headless).\n");
        return 3;
    }

    Engine::Init(EngineConfig{.headless = options.headless});
    Screen::width = drawableWidth;
    Screen::height = drawableHeight;
    const int flushHook = Engine::AddEndOfFrameHook([] { Prefs::FlushIfDirty(); });
    Engine::LoadScene(firstScene);

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    bool focused = true;
    bool paused = false;
    int64_t frames = 0;
    while (!Engine::QuitRequested() && !(options.frames && frames >= *options.frames)) {
        Input::primaryPointerDown = false;
        Input::primaryPointerUp = false;
        KeyboardInput::Clear();
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleEvent(e, focused);
        if (!options.headless && focused == paused) {
            paused = !focused;
            Engine::SetPaused(paused);
        }
        // Without the run-in-background setting, an unfocused window sleeps until something happens.
        if (paused && !Engine::runInBackground && !Engine::QuitRequested()) {
            if (SDL_WaitEventTimeout(&e, 250)) HandleEvent(e, focused);
            last = Clock::now();
            continue;
        }
        const auto now = Clock::now();
        const double delta = std::chrono::duration<double>(now - last).count();
        last = now;
        Engine::RunFrame(delta);
        ++frames;
        if (!options.headless || Renderer::TakeDrawRequest()) Renderer::DrawFrame();
        // Without vertical sync a window would spin as fast as it can; about 60 frames a second is enough.
        if (!options.headless) {
            const double spent = std::chrono::duration<double>(Clock::now() - now).count();
            if (spent < FRAME_SECONDS) SDL_Delay(static_cast<Uint32>((FRAME_SECONDS - spent) * 1000.0));
        }
    }

    Engine::RemoveEndOfFrameHook(flushHook);
    Engine::Shutdown();
    AudioSystem::Close();
    Prefs::Close();
    CloseVideo();
    Log::CloseFiles();
    SDL_Quit();
    return 0;
}

} // namespace zorbalo::platform
