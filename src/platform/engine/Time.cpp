// The clock's state changes; see Time.h.
#include "platform/engine/Time.h"

namespace zorbalo::platform {

double Time::realtimeSinceStartup() {
    if (headless_) return headlessClock_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void Time::Restart(bool headless, double step) {
    headless_ = headless;
    fixedStep = step;
    headlessClock_ = 0.0;
    start_ = std::chrono::steady_clock::now();
    deltaTime = 0.0f;
    time = 0.0;
    frameCount = 0;
}

void Time::Advance(double delta) {
    deltaTime = static_cast<float>(delta);
    // Summed in double from the double step so that 64 steps of 1/64 make exactly one second.
    time += delta;
    if (headless_) headlessClock_ += delta;
    ++frameCount;
}

} // namespace zorbalo::platform
