// The window's renderer: a software rasteriser behind an accelerated name is recognised, a virtual display
// (no graphics card) gets SDL's software renderer and the log says why, SDL_RENDER_DRIVER overrides the rule,
// and the probe leaves this process without the GL driver.
#include "platform/host/RendererChoice.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/services/EnvOverride.h"
#include "platform/storage/TempFolder.h"
#include "support/SanitizerBuild.h"
#include "support/VirtualDisplay.h"
#include "support/WindowManagerHints.h"

using namespace zorbalo::platform;
using zorbalo::platform::testing::LogCapture;

namespace {

int ThreadsOfThisProcess() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
    return -1;
}

std::string NameOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
}

// A hidden window on the virtual display with the renderer the choice makes; its name, the log's lines.
struct ChosenRenderer {
    std::string name;
    std::vector<std::string> lines;
};

ChosenRenderer MakeWindowRenderer() {
    const RendererChoice choice = RendererChoice::Decide();
    ChosenRenderer chosen;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const char* display = std::getenv("DISPLAY");
        ADD_FAILURE() << SDL_GetError() << " (DISPLAY " << (display ? display : "unset") << ", which "
                      << (display && zorbalo::testing::X11DisplayAnswers(display) ? "answers" : "does not answer") << " now)";
        return chosen;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("choice", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    EXPECT_TRUE(window) << SDL_GetError();
    {
        LogCapture log;
        SDL_Renderer* renderer = window ? choice.CreateRenderer(window) : nullptr;
        chosen.name = NameOf(renderer);
        if (renderer) SDL_DestroyRenderer(renderer);
        chosen.lines = log.others;
        chosen.lines.insert(chosen.lines.end(), log.errors.begin(), log.errors.end());
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return chosen;
}

} // namespace

TEST(RendererChoice, TellsASoftwareRasteriserBehindAnAcceleratedName) {
    struct Case {
        const char* renderer;
        const char* glRenderer;
        bool software;
    };
    const Case cases[] = {
        {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"opengles2", "softpipe", true},
        {"opengl", "Mesa DRI SWRAST", true},
        {"opengl", "Software Rasterizer", true},
        {"software", "", true},
        {"opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"opengles2", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false},
        {"direct3d11", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RendererChoice::IsSoftwareInFact(c.renderer, c.glRenderer), c.software)
            << c.renderer << " on " << c.glRenderer;
}

// Xvfb has no graphics card, so whatever GL a machine has draws in software there.
TEST(RendererChoice, AVirtualDisplayGetsTheSoftwareRendererAndTheLogSaysWhyOnce) {
    zorbalo::testing::VirtualDisplay display;
    if (display.Missing()) GTEST_SKIP() << display.MISSING;
    ASSERT_TRUE(display.Started()) << "Xvfb did not start";
    zorbalo::platform::testing::EnvOverride env;
    env.Set("SDL_RENDER_DRIVER", std::nullopt);

    const ChosenRenderer chosen = MakeWindowRenderer();
    EXPECT_EQ(chosen.name, "software");
    const auto said = std::count_if(chosen.lines.begin(), chosen.lines.end(), [](const std::string& line) {
        return line.find("The window draws with SDL's software renderer") != std::string::npos;
    });
    EXPECT_EQ(said, 1) << "the choice is logged once";
}

TEST(RendererChoice, SdlRenderDriverDecidesInstead) {
    zorbalo::testing::VirtualDisplay display;
    if (display.Missing()) GTEST_SKIP() << display.MISSING;
    ASSERT_TRUE(display.Started()) << "Xvfb did not start";
    const RendererChoice::Probe probe = RendererChoice::ProbeAccelerated();

    zorbalo::platform::testing::EnvOverride env;
    env.Set("SDL_RENDER_DRIVER", "no-such-renderer");
    const ChosenRenderer unknown = MakeWindowRenderer();
    EXPECT_EQ(unknown.name, "software") << "not SDL's first renderer";
    EXPECT_TRUE(std::any_of(unknown.lines.begin(), unknown.lines.end(), [](const std::string& line) {
        return line.find("no-such-renderer") != std::string::npos;
    })) << "the log names the renderer asked for";

    if (probe.renderer.empty()) GTEST_SKIP() << "no accelerated renderer on this display: " << probe.error;
    if (zorbalo::testing::GL_FAILS_THE_LEAK_CHECK) GTEST_SKIP() << zorbalo::testing::GL_SKIPPED_HERE;
    env.Set("SDL_RENDER_DRIVER", probe.renderer);
    EXPECT_EQ(MakeWindowRenderer().name, probe.renderer);
}

TEST(RendererChoice, TheProbeLeavesThisProcessWithoutVideoOrGlThreads) {
    zorbalo::testing::VirtualDisplay display;
    if (display.Missing()) GTEST_SKIP() << display.MISSING;
    ASSERT_TRUE(display.Started()) << "Xvfb did not start";
    const int threads = ThreadsOfThisProcess();
    const RendererChoice::Probe probe = RendererChoice::ProbeAccelerated();
    EXPECT_TRUE(!probe.renderer.empty() || !probe.error.empty()) << "the probe gave no answer at all";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_EQ(ThreadsOfThisProcess(), threads);
}
