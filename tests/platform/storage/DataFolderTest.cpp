// The data folder is created and checked for writing at start-up, and start-up clears what a crash left.
#include "platform/storage/DataFolder.h"

#include <fstream>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/storage/TempFolder.h"

using namespace zorbalo::platform;
using zorbalo::platform::testing::FileNames;
using zorbalo::platform::testing::LogCapture;
using zorbalo::platform::testing::TempFolder;

namespace {

void Touch(const std::filesystem::path& path) {
    std::ofstream(path) << "x";
}

} // namespace

TEST(DataFolder, CreatesAMissingFolderWithItsParents) {
    TempFolder dir;
    const auto folder = dir / "a" / "b" / "data";
    ASSERT_TRUE(DataFolder::Init(folder));
    EXPECT_EQ(DataFolder::Path(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(FileNames(folder).empty()) << "the write probe was left behind";
    EXPECT_GT(DataFolder::FreeSpaceBytes(), 0);
}

TEST(DataFolder, FolderThatCannotBeCreatedFailsWithAnError) {
    TempFolder dir;
    Touch(dir / "file");
    LogCapture log;
    EXPECT_FALSE(DataFolder::Init(dir / "file" / "data"));
    EXPECT_FALSE(DataFolder::Init(dir / "file"));
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find((dir / "file" / "data").string()), std::string::npos) << log.errors[0];
    EXPECT_TRUE(DataFolder::Path().empty());
    EXPECT_EQ(DataFolder::FreeSpaceBytes(), -1);
}

TEST(DataFolder, AFolderThatTakesNoNewFileNamesTheProbeOnce) {
    TempFolder dir;
    LogCapture log;
    // Running out of file handles fails the probe's creation even for root, who may write any folder.
    const int lowestFree = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit tight = saved;
    tight.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    const bool ok = DataFolder::Init(dir.Path());
    ::setrlimit(RLIMIT_NOFILE, &saved);

    EXPECT_FALSE(ok);
    ASSERT_EQ(log.errors.size(), 1u);
    const std::string& error = log.errors[0];
    EXPECT_NE(error.find("/.write-probe."), std::string::npos) << error;
    ASSERT_NE(error.find(".zortmp"), std::string::npos) << error;
    EXPECT_EQ(error.find(".zortmp"), error.rfind(".zortmp")) << "the ending is named twice: " << error;
    EXPECT_TRUE(FileNames(dir.Path()).empty());
}

TEST(DataFolder, RemovesTemporaryFilesOnlyInTheFolderAndItsDirectSubfolders) {
    TempFolder dir, outside;
    const auto data = dir / "data";
    std::filesystem::create_directories(data / "saves" / "deeper");
    std::filesystem::create_directories(data / "folder.zortmp");
    Touch(data / "prefs.json.1a2b.zortmp");
    Touch(data / "prefs.json");
    Touch(data / "saves" / "game1.sav.ffee.zortmp");
    Touch(data / "saves" / "game1.sav");
    Touch(data / "saves" / "deeper" / "kept.zortmp");
    Touch(outside / "theirs.zortmp");
    std::filesystem::create_directory_symlink(outside.Path(), data / "link");
    ASSERT_TRUE(DataFolder::Init(data));

    EXPECT_EQ(DataFolder::RemoveStaleTemporaryFiles(), 2);
    EXPECT_EQ(FileNames(data), (std::vector<std::string>{"folder.zortmp", "link", "prefs.json", "saves"}));
    EXPECT_EQ(FileNames(data / "saves"), (std::vector<std::string>{"deeper", "game1.sav"}));
    EXPECT_TRUE(std::filesystem::exists(data / "saves" / "deeper" / "kept.zortmp"));
    EXPECT_TRUE(std::filesystem::exists(outside / "theirs.zortmp"));
}
