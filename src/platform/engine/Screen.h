// The size of the drawable area in pixels. The host sets it when the window opens or changes size; layout
// code reads it. It starts as a portrait phone so code run without a host still has a sensible screen.
#pragma once

namespace zorbalo::platform {

struct Screen {
    static constexpr int DEFAULT_WIDTH = 450;
    static constexpr int DEFAULT_HEIGHT = 800;

    static inline int width = DEFAULT_WIDTH;
    static inline int height = DEFAULT_HEIGHT;

    static void Reset() {
        width = DEFAULT_WIDTH;
        height = DEFAULT_HEIGHT;
    }
};

} // namespace zorbalo::platform
