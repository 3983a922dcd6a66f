// A save never costs the previous one: a child process saving in a loop is killed at a random moment a hundred
// times, and the saved game always loads and holds the old bytes or the new ones; a disk that fills during the
// save (a file-size limit in a child process) leaves the previous save and the automatic save as they were.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "SavedGameFixture.h"
#include "foundation/ZorbaloOptions.h"
#include "platform/storage/AtomicFile.h"

namespace zorbalo {
namespace {

namespace fs = std::filesystem;

class SavedGameCrashTest : public testing::SavedGameTest {
protected:
    // The committed small game, so that a save takes little time and a kill often lands inside one.
    void SetUp() override {
        SavedGameTest::SetUp();
        const fs::path fixture = fs::path(ZORBALO_SOURCE_DIR) / "tests/world/data/SmallSavedGame.bin";
        std::string error;
        ASSERT_TRUE(dm->ReadSavedGame(fixture.string(), &error)) << error;
        season = dm->properties.currentSeasonNumber;
    }

    // Saves "Alpha" with the season number, which is all that tells the two versions of the game apart.
    std::string SaveSeason(int32_t number) {
        dm->properties.currentSeasonNumber = number;
        return SaveAs("Alpha");
    }

    int32_t season = 0;
};

// Waits up to `ms` for a byte from the child; false when none came.
bool ByteFrom(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    char c;
    return ::poll(&p, 1, ms) == 1 && ::read(fd, &c, 1) == 1;
}

TEST_F(SavedGameCrashTest, KilledAtAnyMomentOfASaveThePreviousSaveAlwaysLoads) {
    const std::string newer = SaveSeason(season + 1);
    const auto start = std::chrono::steady_clock::now();
    const std::string older = SaveSeason(season);
    const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_NE(older, newer);

    std::mt19937 random(20191017);
    // From before the save's first step to past its end.
    std::uniform_int_distribution<int64_t> delay(0, oneSave.count() * 3 / 2 + 1);
    int newerFound = 0, temporaryLeft = 0;
    for (int kill = 0; kill < 100; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            if (::write(ready[1], "s", 1) != 1) ::_exit(2);
            for (int i = 0; i < 100000; ++i) {
                dm->properties.currentSeasonNumber = season + 1 - (i + kill) % 2;
                dm->SaveGameAs("Alpha", false, {}, false, {});
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        // The child is about to save; the kill falls before, inside or after its first save or in a later one.
        const bool saving = ByteFrom(ready[0], 20000);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);
        ASSERT_TRUE(saving) << "the child never started";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";

        const std::string bytes = FileBytes(SavePath("Alpha"));
        ASSERT_TRUE(bytes == older || bytes == newer) << "kill " << kill << ": a save of " << bytes.size() << " bytes";
        newerFound += bytes == newer;
        // What the start-up clean-up finds.
        temporaryLeft += platform::RemoveStaleTemporaryFile(saveFolder / DataManager::SAVE_TEMPORARY_FILE_NAME);
    }
    // Both versions load (so whichever a kill left does).
    for (const std::string* version : {&older, &newer}) {
        WriteBytes(SavePath("Alpha"), *version);
        std::string error;
        EXPECT_TRUE(dm->ReadSavedGame(SavePath("Alpha").string(), &error)) << error;
    }
    EXPECT_EQ(FileNames(), std::vector<std::string>{"Alpha.bin"});
    RecordProperty("kills_leaving_the_newer_save", newerFound);
    RecordProperty("kills_inside_the_write", temporaryLeft);
}

// The child saves with the file size limited below the saved game's size, as a disk that fills would stop it.
TEST_F(SavedGameCrashTest, ADiskThatFillsDuringTheSaveLeavesEverySaveAsItWas) {
    const std::string previous = SaveSeason(season);
    const std::string autoSave = "the automatic save's bytes";
    WriteBytes(SavePath("Auto-save"), autoSave);
    struct Case {
        const char* what;
        bool automatic;
        bool warn;
        int popUps;
    };
    for (const Case c : {Case{"a save by the player", false, true, 1}, Case{"an automatic save", true, true, 1},
                         Case{"an automatic save without warnings", true, false, 0}}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0) << c.what;
        if (child == 0) {
            logged.clear();
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = previous.size() / 2;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ZorbaloOptions::autoSaveWarnOnError = c.warn;
            dm->properties.currentSeasonNumber = season + 1;
            dm->matchesWithoutSaving = 7;
            const bool saved = dm->SaveGameAs("Alpha", c.automatic, {}, false, {});
            // What the child saw, as its exit code: 0 when the save failed as it should.
            int wrong = saved ? 1 : 0;
            wrong |= Shown("SAVELOAD_SAVEFAILED") != c.popUps ? 2 : 0;
            wrong |= Shown("SAVELOAD_SAVESUCCESS") != 0 ? 4 : 0;
            wrong |= dm->matchesWithoutSaving != 7 ? 8 : 0;
            wrong |= CountLogged(platform::LogLevel::Error, "ERROR Saving - ") != 1 ? 16 : 0;
            ::_exit(wrong);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_EQ(WEXITSTATUS(status), 0) << c.what;
        EXPECT_EQ(FileBytes(SavePath("Alpha")), previous) << c.what;
        EXPECT_EQ(FileBytes(SavePath("Auto-save")), autoSave) << c.what;
        EXPECT_EQ(FileNames(), (std::vector<std::string>{"Alpha.bin", "Auto-save.bin"})) << c.what;
    }
}

} // namespace
} // namespace zorbalo
