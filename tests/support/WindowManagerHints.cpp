// Reading an SDL window's size hints through Xlib; kept apart so that Xlib's macros (None, Status, Bool)
// reach no other test.
#include "support/WindowManagerHints.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace zorbalo::testing {

std::optional<MinimumSizeHint> X11MinimumSizeHint(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    XSizeHints hints{};
    long supplied = 0;
    if (!XGetWMNormalHints(info.info.x11.display, info.info.x11.window, &hints, &supplied) ||
        !(hints.flags & PMinSize))
        return std::nullopt;
    return MinimumSizeHint{hints.min_width, hints.min_height};
}

bool X11DisplayAnswers(const std::string& display) {
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection) return false;
    XCloseDisplay(connection);
    return true;
}

} // namespace zorbalo::testing
