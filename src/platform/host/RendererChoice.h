// Which SDL renderer a window draws with. SDL's accelerated renderer comes first, unless it is a software
// rasteriser behind an accelerated name (OpenGL on Mesa's llvmpipe, softpipe or swrast, as on a machine
// without a graphics card or under a virtual X server): that one draws what SDL's own software renderer
// draws, at many times the cost (some thirty threads and 70 MB for the GL driver), so the software renderer
// draws then, and whenever the accelerated one cannot be made. SDL's own SDL_RENDER_DRIVER hint (or
// environment variable), when set, decides instead. Headless runs never ask: they draw with the software
// renderer into a surface.
#pragma once

#include <string>
#include <string_view>
#include <utility>

struct SDL_Renderer;
struct SDL_Window;

namespace zorbalo::platform {

class RendererChoice {
public:
    // What SDL's accelerated renderer is on this display.
    struct Probe {
        std::string renderer; // SDL's name for it ("opengl", "opengles2", ...); empty when none could be made
        std::string glRenderer; // the GL driver's GL_RENDERER text, for the GL back ends
        std::string error;      // why none could be made
    };

    // Decides before this process starts SDL's video: the accelerated renderer is tried in a child process,
    // which takes the GL driver's threads and memory with it (once loaded they stay, even after the renderer
    // is gone).
    static RendererChoice Decide();
    // Makes the window's renderer as decided, falling back to the software renderer; logs the choice once at
    // information level. nullptr when not even the software renderer can be made.
    SDL_Renderer* CreateRenderer(SDL_Window* window) const;

    // Whether a renderer draws in software whatever its name: SDL's software renderer, or a GL back end whose
    // GL_RENDERER names a software rasteriser.
    static bool IsSoftwareInFact(std::string_view renderer, std::string_view glRenderer);
    // Makes SDL's accelerated renderer on a hidden window in a child process and tells what it is.
    static Probe ProbeAccelerated();

private:
    enum class Kind { AskedFor, Accelerated, Software };
    RendererChoice(Kind kind, std::string reason, std::string driver = {})
        : kind_(kind), reason_(std::move(reason)), driver_(std::move(driver)) {}

    Kind kind_;
    std::string reason_;
    std::string driver_; // the one SDL_RENDER_DRIVER names
};

} // namespace zorbalo::platform
