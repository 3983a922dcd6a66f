// A virtual X display of a test's own (Xvfb), with SDL pointed at it for as long as the object lives.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/services/EnvOverride.h"
#include "support/ChildProcess.h"
#include "support/WindowManagerHints.h"

namespace zorbalo::testing {

class VirtualDisplay {
public:
    // Starts Xvfb with one screen of this size ("WIDTHxHEIGHTxDEPTH") and sets DISPLAY and SDL_VIDEODRIVER.
    explicit VirtualDisplay(const std::string& screen = "1280x800x24") {
        const std::optional<std::filesystem::path> xvfb = ChildProcess::FindProgram("Xvfb");
        missing_ = !xvfb;
        if (missing_) return;
        // The server picks a free display number and writes it on its standard output. Without -noreset it
        // starts over whenever its last client leaves (the readiness check below, a probe in a child process),
        // and a client that connects meanwhile is refused.
        server_ = std::make_unique<ChildProcess>(std::vector<std::string>{xvfb->string(), "-displayfd", "1",
                                                                          "-screen", "0", screen, "-nolisten",
                                                                          "tcp", "-noreset"},
                                                 ChildProcess::Options{});
        const std::optional<std::string> display = server_->ReadLine(std::chrono::seconds(20));
        if (!display) return;
        // The number comes once the server listens; a loaded machine can still refuse the first clients for a
        // moment, so the display counts as started once it takes one.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!X11DisplayAnswers(":" + *display)) {
            if (std::chrono::steady_clock::now() > deadline) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        env_.Set("DISPLAY", ":" + *display);
        env_.Set("SDL_VIDEODRIVER", "x11");
        started_ = true;
    }

    // Xvfb is not installed: a test skips (a server that is there but does not start is a failure).
    bool Missing() const { return missing_; }
    bool Started() const { return started_; }
    static constexpr const char* MISSING =
        "Xvfb is not installed, so there is no display to open a window on";

private:
    std::unique_ptr<ChildProcess> server_;
    platform::testing::EnvOverride env_;
    bool missing_ = false;
    bool started_ = false;
};

} // namespace zorbalo::testing
