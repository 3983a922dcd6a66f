// The pointer state of the current frame. The host sets it before each frame from the window's events (or a
// test sets it to press things); the engine and the UI only read it.
#pragma once

namespace zorbalo::platform {

struct PointerPosition {
    float x = 0.0f;
    float y = 0.0f;
};

struct Input {
    using Point = PointerPosition;

    static inline bool primaryPointerDown = false;   // went down during this frame
    static inline bool primaryPointerHeld = false;   // is down now (set by the host alongside the above)
    static inline bool primaryPointerUp = false;     // was released during this frame
    static inline PointerPosition pointerPosition{}; // pixels, origin at the top left of the drawable area
    static inline int dragThreshold = 10;            // pixels a press may move before it counts as a drag

    // Back to "no pointer activity" (the engine does this when it shuts down).
    static void Reset() {
        primaryPointerDown = false;
        primaryPointerHeld = false;
        primaryPointerUp = false;
        pointerPosition = PointerPosition{};
        dragThreshold = 10;
    }
};

} // namespace zorbalo::platform
