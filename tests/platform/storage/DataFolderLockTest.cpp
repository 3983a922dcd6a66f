// The data folder's lock keeps out a second holder, in this process or in another, until the first lets go,
// and a second copy of the game on a locked folder stops before it touches anything there.
#include "platform/storage/DataFolderLock.h"

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/host/GameHost.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/TempFolder.h"

using namespace zorbalo::platform;
using zorbalo::platform::testing::TempFolder;

namespace {

// The exit status of a child process that tries to take the lock: 0 when it got it, 1 when it was refused.
int LockInChild(const std::filesystem::path& folder) {
    const pid_t child = ::fork();
    if (child == 0) _exit(DataFolderLock::Take(folder) ? 0 : 1);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

} // namespace

TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempFolder dir;
    {
        auto first = DataFolderLock::Take(dir.Path());
        ASSERT_TRUE(first.has_value());
        std::string error;
        EXPECT_FALSE(DataFolderLock::Take(dir.Path(), &error).has_value());
        EXPECT_EQ(error, "the data folder " + dir.Path().string() + " is in use by another copy of the game");
        EXPECT_EQ(LockInChild(dir.Path()), 1);

        // A moved lock is still held, and only once.
        DataFolderLock moved = std::move(*first);
        first.reset();
        EXPECT_EQ(LockInChild(dir.Path()), 1);
    }
    EXPECT_EQ(LockInChild(dir.Path()), 0);
    EXPECT_TRUE(DataFolderLock::Take(dir.Path()).has_value());
}

TEST(DataFolderLock, AFileInTheLockFilesPlaceThatIsNotPlainIsRefused) {
    for (const char* what : {"a FIFO", "a link"}) {
        SCOPED_TRACE(what);
        TempFolder dir;
        const auto lockFile = dir / DataFolderLock::FILE_NAME;
        if (std::string_view(what) == "a FIFO")
            ASSERT_EQ(::mkfifo(lockFile.c_str(), 0644), 0);
        else
            std::filesystem::create_symlink(dir / "elsewhere", lockFile);
        std::string error;
        EXPECT_FALSE(DataFolderLock::Take(dir.Path(), &error).has_value());
        EXPECT_NE(error.find(lockFile.string()), std::string::npos) << error;
        EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere"));
    }
}

TEST(DataFolderLock, ASecondCopyOfTheGameStopsWithAnErrorAndLeavesTheFolderAlone) {
    TempFolder dir;
    auto firstCopy = DataFolderLock::Take(dir.Path());
    ASSERT_TRUE(firstCopy.has_value());
    // The first copy's write in progress.
    const auto writing = dir / ("prefs.json.0123456789abcdef" + std::string(TEMPORARY_FILE_EXTENSION));
    std::ofstream(writing) << "half";

    HostOptions options;
    options.headless = true;
    options.frames = 1;
    options.dataDir = dir.Path();
    ::testing::internal::CaptureStderr();
    const int status = GameHost::Run(options, "Nowhere");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(status, 0);
    EXPECT_NE(said.find("the data folder " + dir.Path().string() + " is in use by another copy of the game"),
              std::string::npos)
        << said;
    EXPECT_TRUE(std::filesystem::exists(writing));
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json"));
}
