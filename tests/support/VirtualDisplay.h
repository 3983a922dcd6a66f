// A virtual X display of a test's own (Xvfb), with SDL pointed at it for as long as the object lives.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/EnvOverride.h"
#include "support/ChildProcess.h"

namespace zorbalo::testing {

class VirtualDisplay {
public:
    // Starts Xvfb with one screen of this size ("WIDTHxHEIGHTxDEPTH") and sets DISPLAY and SDL_VIDEODRIVER.
    explicit VirtualDisplay(const std::string& screen = "1280x800x24") {
        const std::optional<std::filesystem::path> xvfb = ChildProcess::FindProgram("Xvfb");
        missing_ = !xvfb;
        if (missing_) return;
        // The server picks a free display number and writes it on its standard output.
        server_ = std::make_unique<ChildProcess>(std::vector<std::string>{xvfb->string(), "-displayfd", "1",
                                                                          "-screen", "0", screen, "-nolisten",
                                                                          "tcp"},
                                                 ChildProcess::Options{});
        const std::optional<std::string> display = server_->ReadLine(std::chrono::seconds(20));
        if (!display) return;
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
