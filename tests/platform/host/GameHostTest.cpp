// The host: command-line parsing, a headless run of a fixed number of frames, a data folder that cannot be
// made, and the window's size on a display.
#include "platform/host/GameHost.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/render/Renderer.h"
#include "platform/services/EnvOverride.h"
#include "support/ChildProcess.h"
#include "support/VirtualDisplay.h"
#include "support/WindowManagerHints.h"

using namespace zorbalo::platform;
namespace fs = std::filesystem;

namespace {

struct Case {
    std::vector<std::string> args;
    bool ok;
};

class FrameCounter : public Component {
public:
    static inline int updates = 0;
    static inline int destroyed = 0;
    void Update() override {
        ++updates;
        if (updates == 3) Prefs::SetInt("hostTest", 42);
    }
    void OnDestroy() override { ++destroyed; }
};

fs::path TempFolder(const char* name) {
    fs::path dir = fs::temp_directory_path() / fs::path(std::string("zorbalo-host-") + name + "-" +
                                                        std::to_string(::getpid()));
    fs::remove_all(dir);
    return dir;
}

} // namespace

TEST(GameHost, ParsesTheCommandLine) {
    const Case cases[] = {
        {{}, true},
        {{"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--seed", "7"}, true},
        {{"--frames"}, false},
        {{"--frames", "-1"}, false},
        {{"--frames", "12x"}, false},
        {{"--seed", "abc"}, false},
        {{"--windowed"}, false},
        {{"--help"}, true},
        {{"-h", "--headless"}, true},
        {{"--version"}, true},
        // A forgotten value: the next option is not taken for it.
        {{"--data-dir", "--headless"}, false},
        {{"--frames", "--seed", "1"}, false},
        {{"--seed", "--frames", "1"}, false},
        {{"--data-dir", "-odd-but-a-folder"}, true},
    };
    for (const auto& c : cases) {
        std::string error;
        auto parsed = ParseHostOptions(c.args, error);
        EXPECT_EQ(parsed.has_value(), c.ok) << (c.args.empty() ? "" : c.args[0]);
        EXPECT_EQ(error.empty(), c.ok);
    }
    std::string error;
    auto full = ParseHostOptions({"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--seed", "7"}, error);
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->headless);
    EXPECT_EQ(full->frames, 120);
    EXPECT_EQ(full->dataDir, fs::path("/tmp/x"));
    EXPECT_EQ(full->seed, 7u);
    EXPECT_FALSE(full->help || full->version);
    EXPECT_TRUE(ParseHostOptions({"-h"}, error)->help);
    EXPECT_TRUE(ParseHostOptions({"--version"}, error)->version);
    EXPECT_FALSE(ParseHostOptions({"--data-dir", "--headless"}, error));
    EXPECT_EQ(error, "--data-dir needs a folder, not the option '--headless'");
}

TEST(GameHost, WindowOpensAsAPhoneInsideTheUsableArea) {
    struct SizeCase {
        int usableWidth, usableHeight;
        GameHost::WindowSize expected;
    };
    const SizeCase cases[] = {
        {1280, 800, {405, 720}},   // a laptop: 90 % of the height, 9:16
        {1920, 1050, {531, 945}},  // a desktop with a panel
        {1080, 1880, {951, 1692}}, // a portrait monitor: still 9:16 of 90 % of its height
        {500, 1200, {450, 800}},   // narrow: 90 % of the width decides
        {1024, 600, {360, 640}},   // smaller than the layouts need: the minimum
        {0, 0, {450, 800}},        // bounds unknown: the headless size
    };
    for (const SizeCase& c : cases) {
        const GameHost::WindowSize size = GameHost::OpeningWindowSize(c.usableWidth, c.usableHeight);
        EXPECT_EQ(size, c.expected) << "on " << c.usableWidth << "x" << c.usableHeight << ": " << size.width
                                    << "x" << size.height;
    }
}

TEST(GameHost, HeadlessRunStopsAfterItsFramesAndFlushesPreferences) {
    const fs::path dir = TempFolder("run");
    FrameCounter::updates = 0;
    FrameCounter::destroyed = 0;
    Engine::RegisterScene("HostTestScene", [] { GameObject::Create("Counter")->AddComponent<FrameCounter>(); });
    HostOptions options;
    options.headless = true;
    options.frames = 120;
    options.dataDir = dir;
    EXPECT_EQ(GameHost::Run(options, "HostTestScene"), 0);
    EXPECT_EQ(FrameCounter::updates, 120);
    EXPECT_EQ(FrameCounter::destroyed, 1);
    Prefs::Open(dir / Prefs::FILE_NAME);
    EXPECT_EQ(Prefs::GetInt("hostTest", 0), 42);
    Prefs::Close();
    fs::remove_all(dir);
}

TEST(GameHost, UnwritableDataFolderEndsWithAnError) {
    const fs::path dir = TempFolder("blocked");
    fs::create_directories(dir);
    std::ofstream(dir / "file") << "x";
    HostOptions options;
    options.headless = true;
    options.frames = 1;
    options.dataDir = dir / "file" / "data";
    EXPECT_NE(GameHost::Run(options, "Nowhere"), 0);
    fs::remove_all(dir);
}

TEST(GameHost, SeedGivesTheEnginesDrawsTheirSequence) {
    const fs::path dir = TempFolder("seed");
    Engine::RegisterScene("HostSeedScene", [] { GameObject::Create("Empty"); });
    HostOptions options;
    options.headless = true;
    options.frames = 2;
    options.dataDir = dir;
    options.seed = 1234;
    ASSERT_EQ(GameHost::Run(options, "HostSeedScene"), 0);
    const float first = Random::value();
    const int second = Random::Range(0, 1000);
    Random::Seed(1234);
    EXPECT_EQ(Random::value(), first);
    EXPECT_EQ(Random::Range(0, 1000), second);
    fs::remove_all(dir);
}

namespace {

// Looks at the real window on its first frame, and then tries to make it smaller than its minimum.
class WindowProbe : public Component {
public:
    static inline SDL_Rect usable{}, opened{};
    static inline int minWidth = 0, minHeight = 0, drawnWidth = 0, drawnHeight = 0, shrunkWidth = 0,
                      shrunkHeight = 0;
    static inline std::optional<zorbalo::testing::MinimumSizeHint> hint;
    static inline std::string renderer;
    void Update() override {
        SDL_Window* window = SDL_RenderGetWindow(Renderer::Attached());
        if (!window || opened.w) return;
        SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable);
        SDL_GetWindowPosition(window, &opened.x, &opened.y);
        SDL_GetWindowSize(window, &opened.w, &opened.h);
        SDL_GetWindowMinimumSize(window, &minWidth, &minHeight);
        hint = zorbalo::testing::X11MinimumSizeHint(window);
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(Renderer::Attached(), &info) == 0) renderer = info.name;
        drawnWidth = GameHost::DrawableWidth();
        drawnHeight = GameHost::DrawableHeight();
        SDL_SetWindowSize(window, 200, 100);
        SDL_GetWindowSize(window, &shrunkWidth, &shrunkHeight);
    }
};

} // namespace

// On a virtual 1280 x 800 display of its own; skipped where no virtual X server is installed.
TEST(GameHost, WindowOnALaptopDisplayFitsAndKeepsItsMinimumSize) {
    zorbalo::testing::VirtualDisplay display;
    if (display.Missing()) GTEST_SKIP() << display.MISSING;
    ASSERT_TRUE(display.Started()) << "Xvfb did not start";
    zorbalo::platform::testing::EnvOverride env;
    env.Set("SDL_RENDER_DRIVER", std::nullopt); // the host's own choice
#ifdef __SANITIZE_ADDRESS__
    // Without OpenGL under the window surface, as in a sanitizer run of the game (tests/lsan-suppressions.txt);
    // the other builds keep it, where SDL recreates the window and must not lose its minimum size.
    env.Set("SDL_FRAMEBUFFER_ACCELERATION", "0");
#endif
    const fs::path dir = TempFolder("window");
    Engine::RegisterScene("HostWindowScene", [] { GameObject::Create("Probe")->AddComponent<WindowProbe>(); });
    WindowProbe::opened = {};
    WindowProbe::hint.reset();
    HostOptions options;
    options.frames = 3;
    options.dataDir = dir;
    ASSERT_EQ(GameHost::Run(options, "HostWindowScene"), 0);
    fs::remove_all(dir);

    ASSERT_GT(WindowProbe::opened.w, 0) << "no window was seen";
    // A virtual display has no graphics card: whatever GL the machine has draws in software there.
    EXPECT_EQ(WindowProbe::renderer, "software");
    const GameHost::WindowSize expected = GameHost::OpeningWindowSize(WindowProbe::usable.w, WindowProbe::usable.h);
    EXPECT_EQ(WindowProbe::opened.w, expected.width);
    EXPECT_EQ(WindowProbe::opened.h, expected.height);
    EXPECT_EQ(WindowProbe::drawnWidth, expected.width);
    EXPECT_EQ(WindowProbe::drawnHeight, expected.height);
    const SDL_Rect& u = WindowProbe::usable;
    EXPECT_GE(WindowProbe::opened.x, u.x);
    EXPECT_GE(WindowProbe::opened.y, u.y);
    EXPECT_LE(WindowProbe::opened.x + WindowProbe::opened.w, u.x + u.w);
    EXPECT_LE(WindowProbe::opened.y + WindowProbe::opened.h, u.y + u.h);
    EXPECT_EQ(WindowProbe::minWidth, GameHost::MIN_WINDOW_WIDTH);
    EXPECT_EQ(WindowProbe::minHeight, GameHost::MIN_WINDOW_HEIGHT);
    EXPECT_EQ(WindowProbe::shrunkWidth, GameHost::MIN_WINDOW_WIDTH);
    EXPECT_EQ(WindowProbe::shrunkHeight, GameHost::MIN_WINDOW_HEIGHT);
    // The window manager, which enforces it when the player drags the window's edge, is told it too.
    ASSERT_TRUE(WindowProbe::hint) << "the window hints no minimum size";
    EXPECT_EQ(WindowProbe::hint->width, GameHost::MIN_WINDOW_WIDTH);
    EXPECT_EQ(WindowProbe::hint->height, GameHost::MIN_WINDOW_HEIGHT);
}
