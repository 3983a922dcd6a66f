// The host: command-line parsing, a headless run of a fixed number of frames, and a data folder that
// cannot be made.
#include "platform/host/GameHost.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"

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
