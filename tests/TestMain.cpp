// The test runner: headless SDL drivers and a quiet stderr log for every test.
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/log/Log.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    zorbalo::platform::Log::SetStderrLevel(zorbalo::platform::LogLevel::Error);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
