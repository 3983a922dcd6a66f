// A new game and a loaded game both start without the ranking's local copy and without the follows that were
// still waiting for the server, and the emptied follows are stored at once.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "foundation/ZorbaloOptions.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/storage/DataFolder.h"
#include "world/DataManager.h"
#include "world/RankingCopy.h"

namespace zorbalo::testing {
namespace {

class RankingCopyTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ASSERT_TRUE(platform::DataFolder::Init(dataFolder));
    }
    void WriteCopyAndFollows() {
        std::ofstream(RankingCopy::Path()) << "old ranking";
        ZorbaloOptions::followGuidsToSendToServer = "g1,g2";
        ZorbaloOptions::unfollowGuidsToSendToServer = "g3";
        ZorbaloOptions::SaveOptions();
    }
};

TEST_F(RankingCopyTest, TheCopyLivesInTheDataFolder) {
    EXPECT_EQ(RankingCopy::Path(), dataFolder.string() + "/Ranking.data");
}

TEST_F(RankingCopyTest, ANewGameAndALoadedGameEraseTheCopyAndStoreEmptyFollows) {
    platform::Engine::RegisterScene(std::string(DataManager::GAME_SCENE), [] {});
    DataManager* dm = MakeDataManager();
    const struct {
        const char* start;
        std::function<void()> run;
    } starts[] = {
        {"new game", [dm] { dm->StartUpNewGame(); }},
        {"loaded game", [dm] { dm->StartLoadedGame(); }},
    };
    for (const auto& s : starts) {
        SCOPED_TRACE(s.start);
        WriteCopyAndFollows();
        ASSERT_TRUE(std::filesystem::exists(RankingCopy::Path()));
        s.run();
        EXPECT_FALSE(std::filesystem::exists(RankingCopy::Path()));
        EXPECT_EQ(ZorbaloOptions::followGuidsToSendToServer, "");
        EXPECT_EQ(ZorbaloOptions::unfollowGuidsToSendToServer, "");
        // Stored, not only changed in memory: a restart reads them empty.
        ZorbaloOptions::followGuidsToSendToServer = "stale";
        ZorbaloOptions::ReadOptions();
        EXPECT_EQ(ZorbaloOptions::followGuidsToSendToServer, "");
    }
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning), 0);
}

TEST_F(RankingCopyTest, AMissingCopyIsNoError) {
    RankingCopy::EraseSavedRankingAndFollows();
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning), 0);
    EXPECT_EQ(CountLogged(platform::LogLevel::Error), 0);
}

} // namespace
} // namespace zorbalo::testing
