// The host program around the engine: the data folder, logs, preferences, the SDL window (or the offscreen
// driver when headless) and the frame loop that feeds the engine its time, input and window events.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zorbalo::platform {

struct HostOptions {
    bool headless = false;
    std::optional<int64_t> frames;                // stop after this many frames
    std::optional<std::filesystem::path> dataDir; // else the platform's per-user folder
    std::optional<uint64_t> seed;                 // else every generator is seeded from the clock
};

// Parses the command line; on a bad argument returns nothing and fills `error`.
std::optional<HostOptions> ParseHostOptions(const std::vector<std::string>& args, std::string& error);

class GameHost {
public:
    // Runs the game until it quits (window closed, quit requested or the frame limit reached) and returns the
    // process exit code. `firstScene` must have been registered with the engine.
    static int Run(const HostOptions& options, const std::string& firstScene);

    // The window size in pixels of the drawable area (the renderer's output size).
    static int DrawableWidth();
    static int DrawableHeight();

    // Portrait phone-shaped window by default.
    static constexpr int DEFAULT_WINDOW_WIDTH = 450;
    static constexpr int DEFAULT_WINDOW_HEIGHT = 800;
};

} // namespace zorbalo::platform
