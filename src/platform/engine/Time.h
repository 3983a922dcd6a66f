// The game clock: frame time, game time and frame number, advanced by the engine once per frame. Headless
// runs step a fixed amount so that a run replays identically however fast the machine is.
#pragma once

#include <chrono>
#include <cstdint>

namespace zorbalo::platform {

class Engine;

class Time {
public:
    // Written by the engine only, at the start of each frame.
    static inline float deltaTime = 0.0f; // seconds of this frame
    static inline double time = 0.0;      // game time since start: the sum of every frame's delta
    static inline int64_t frameCount = 0; // 0 before the first frame, 1 during the first frame

    static inline double fixedStep = 1.0 / 64;      // the frame time of a headless run
    static constexpr double maxDeltaTime = 1.0 / 3; // a stalled window never jumps the game further than this

    // Seconds since the engine started. Headless it advances by exactly the fixed step each frame (and stands
    // still within a frame); in a window it is the real steady clock.
    static double realtimeSinceStartup();

private:
    friend class Engine;
    static void Restart(bool headless, double step);
    static void Advance(double delta);

    static inline bool headless_ = true;
    static inline double headlessClock_ = 0.0;
    static inline std::chrono::steady_clock::time_point start_{};
};

} // namespace zorbalo::platform
