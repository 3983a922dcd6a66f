// Frames of the headless engine until a condition holds or a wall-clock bound passes: network replies arrive
// in real time while headless frames take almost none.
#pragma once

#include <chrono>
#include <thread>

#include "platform/engine/Engine.h"

namespace zorbalo::testing {

template <class F> bool RunFramesUntil(F&& condition, std::chrono::milliseconds bound = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        platform::Engine::RunFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace zorbalo::testing
