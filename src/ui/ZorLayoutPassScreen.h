// The screen size a layout pass reads once for all its layouts: every application needs it, and looking the
// screen canvas up for each of them, up to 25 times per layout and pass, would cost more than the layouts.
#pragma once

#include <optional>

namespace zorbalo {

class ZorLayoutPassScreen {
public:
    struct Size {
        float width = 0.0f;
        float height = 0.0f;
    };

    // Reads the screen's size once; until this object goes away, Get answers with it.
    ZorLayoutPassScreen();
    ~ZorLayoutPassScreen();
    ZorLayoutPassScreen(const ZorLayoutPassScreen&) = delete;
    ZorLayoutPassScreen& operator=(const ZorLayoutPassScreen&) = delete;

    // The width and height of the screen canvas (Util::GetScreenWidth, Util::GetScreenHeight).
    static Size Get();

private:
    static inline std::optional<Size> current_;
    std::optional<Size> previous_;
};

} // namespace zorbalo
