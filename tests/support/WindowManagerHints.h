// What a window asks of the window manager, read back from the X server: the size hints a window manager
// (not SDL) enforces when the player drags the window's edge; and whether an X server takes clients yet.
#pragma once

#include <optional>
#include <string>

struct SDL_Window;

namespace zorbalo::testing {

struct MinimumSizeHint {
    int width = 0;
    int height = 0;
};

// The minimum size the X11 window of `window` hints; none when it hints none or is not an X11 window.
std::optional<MinimumSizeHint> X11MinimumSizeHint(SDL_Window* window);

// Whether the X server of `display` (":3") accepts a client now.
bool X11DisplayAnswers(const std::string& display);

} // namespace zorbalo::testing
