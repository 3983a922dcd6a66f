// The zorbalo program started as a player starts it: what its command line answers, and a window that has no
// display to open on.
#include <filesystem>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/ChildProcess.h"
#include "world/DataManager.h"

using zorbalo::testing::ChildProcess;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

// An empty folder of the test's own, removed afterwards; the program runs in it so that whatever it wrongly
// creates in its working folder shows.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("zorbalo-program-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    ChildProcess::Result Run(std::vector<std::string> args, ChildProcess::Options options = {}) {
        args.insert(args.begin(), ZORBALO_GAME_PROGRAM);
        options.folder = folder_;
        options.environment.emplace_back("SDL_AUDIODRIVER", "dummy");
        return ChildProcess::Run(args, options);
    }

    fs::path folder_;
};

std::string Version() { return std::make_unique<zorbalo::DataManager>()->GetGameVersion(); }

} // namespace

TEST_F(ProgramTest, CommandLineAnswersWithoutStartingTheGame) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string out; // the whole standard output, or a part of it for the help
        std::string err; // a part of standard error
    };
    const Case cases[] = {
        {{"--help"}, 0, "  --data-dir DIR", ""},
        {{"-h"}, 0, "usage: zorbalo [--headless]", ""},
        {{"--version"}, 0, "Zorbalo " + Version() + "\n", ""},
        {{"--data-dir", "--headless"}, 64, "", "--data-dir needs a folder, not the option '--headless'\nusage:"},
        {{"--frames", "--seed", "3"}, 64, "", "--frames needs a number of frames, not the option '--seed'"},
        {{"--seed"}, 64, "", "--seed needs a number\nusage:"},
        {{"--windowed"}, 64, "", "unknown argument '--windowed'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        const ChildProcess::Result result = Run(c.args);
        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
        if (c.exitCode == 0) {
            EXPECT_THAT(result.err, IsEmpty());
            if (c.args[0] == "--version") {
                EXPECT_EQ(result.out, c.out);
            } else {
                EXPECT_THAT(result.out, HasSubstr(c.out));
            }
        } else {
            EXPECT_THAT(result.out, IsEmpty());
            EXPECT_THAT(result.err, HasSubstr(c.err));
        }
        // Nothing started: no data folder, no folder named after the next option.
        EXPECT_TRUE(fs::is_empty(folder_));
    }
}

TEST_F(ProgramTest, WindowWithoutADisplayIsRefused) {
    const fs::path data = folder_ / "data";
    for (const char* driver : {"offscreen", "dummy"}) {
        SCOPED_TRACE(driver);
        ChildProcess::Options options;
        options.environment = {{"SDL_VIDEODRIVER", driver}, {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
        // The frame limit ends a window that was wrongly opened, which then answers 0.
        const ChildProcess::Result window = Run({"--data-dir", data.string(), "--frames", "30"}, options);
        EXPECT_FALSE(window.timedOut);
        EXPECT_NE(window.exitCode, 0);
        EXPECT_THAT(window.err, HasSubstr("no display could be opened (try --headless)"));
    }
    // Headless, the same driver plays.
    ChildProcess::Options options;
    options.environment = {{"SDL_VIDEODRIVER", "offscreen"}, {"DISPLAY", std::nullopt}};
    const ChildProcess::Result headless = Run({"--headless", "--data-dir", data.string(), "--frames", "30"}, options);
    EXPECT_EQ(headless.exitCode, 0) << headless.err;
}
