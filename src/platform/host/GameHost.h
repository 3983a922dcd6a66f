// The host program around the engine: the data folder, logs, preferences, the SDL window (or the offscreen
// driver when headless) and the frame loop that feeds the engine its time, input and window events.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbalo::platform {

struct HostOptions {
    bool headless = false;
    std::optional<int64_t> frames;                // stop after this many frames
    std::optional<std::filesystem::path> dataDir; // else the platform's per-user folder
    std::optional<uint64_t> seed;                 // else every generator is seeded from the clock
    // Asked for the help or the version: the program prints it and runs nothing (the platform does not know
    // the game's version, so the caller answers both).
    bool help = false;
    bool version = false;
};

// The synopsis, printed with every command-line error, and what each option does, printed by --help.
inline constexpr std::string_view HOST_USAGE =
    "usage: zorbalo [--headless] [--frames N] [--data-dir DIR] [--seed N]\n"
    "       zorbalo --version | --help\n";
inline constexpr std::string_view HOST_OPTIONS_HELP =
    "\n"
    "  --headless      no window: offscreen drawing, no sound, a fixed frame step\n"
    "  --frames N      stop after N frames\n"
    "  --data-dir DIR  keep saved games, preferences and logs in DIR instead of the per-user folder\n"
    "  --seed N        seed the random generators with N, so that a game replays the same\n"
    "  --version       print the game's version and stop\n"
    "  -h, --help      print this help and stop\n";

// Parses the command line; on a bad argument returns nothing and fills `error`. An option's value may not
// begin with "--": that is the next option, its value forgotten (write ./--name for a folder of that name).
std::optional<HostOptions> ParseHostOptions(const std::vector<std::string>& args, std::string& error);

class GameHost {
public:
    // Runs the game until it quits (window closed, quit requested or the frame limit reached) and returns the
    // process exit code. `firstScene` must have been registered with the engine.
    static int Run(const HostOptions& options, const std::string& firstScene);

    // The window size in pixels of the drawable area (the renderer's output size).
    static int DrawableWidth();
    static int DrawableHeight();

    struct WindowSize {
        int width = 0;
        int height = 0;
        bool operator==(const WindowSize&) const = default;
    };
    // The window's size as it opens on a display whose usable area (without panels and docks) is this big:
    // a 9:16 portrait phone shape 90 % of the usable height, which leaves room for the title bar, narrowed to
    // 90 % of the usable width on a narrow display, and never below the minimum. Unknown bounds give the
    // headless size.
    static WindowSize OpeningWindowSize(int usableWidth, int usableHeight);

    // The headless surface (the size of every test picture, and of the rows that fit in lists there), and the
    // window's size when the display's is unknown: a portrait phone.
    static constexpr int DEFAULT_WINDOW_WIDTH = 450;
    static constexpr int DEFAULT_WINDOW_HEIGHT = 800;
    // The smallest window a player can drag it to. A canvas is 800 units high in portrait and 450 in
    // landscape and scales by the smaller of width / reference width (340 and 600) and height / canvas
    // height, so 360 x 640 keeps every screen at 80 % or more of its size in the 450 x 800 window in portrait
    // and, since a landscape window is then at least 641 x 640, above 100 % in landscape.
    // A smaller height (say 360, for a short landscape window) would also allow a 360 x 360 window, which is
    // portrait and would draw its text at 45 %.
    static constexpr int MIN_WINDOW_WIDTH = 360;
    static constexpr int MIN_WINDOW_HEIGHT = 640;
};

} // namespace zorbalo::platform
