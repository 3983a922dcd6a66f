// Measures elapsed time on the engine's real-time clock, so that a headless run (where that clock follows the
// fixed frame step) measures the same on a fast and a slow machine.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/engine/Time.h"

namespace zorbalo::platform {

class Stopwatch {
public:
    static Stopwatch StartNew() {
        Stopwatch watch;
        watch.Start();
        return watch;
    }

    void Start() {
        if (running_) return;
        startedAt_ = Time::realtimeSinceStartup();
        running_ = true;
    }
    void Stop() {
        if (!running_) return;
        accumulated_ += Time::realtimeSinceStartup() - startedAt_;
        running_ = false;
    }
    void Reset() {
        accumulated_ = 0.0;
        running_ = false;
    }
    void Restart() {
        Reset();
        Start();
    }
    bool IsRunning() const { return running_; }

    // Whole milliseconds, cut off like a tick counter. Rounded to microseconds first so that a step such as
    // 1/60 s does not lose a millisecond to floating-point error.
    int64_t ElapsedMilliseconds() const {
        double seconds = accumulated_;
        if (running_) seconds += Time::realtimeSinceStartup() - startedAt_;
        return std::llround(seconds * 1e6) / 1000;
    }

private:
    double startedAt_ = 0.0;
    double accumulated_ = 0.0;
    bool running_ = false;
};

} // namespace zorbalo::platform
