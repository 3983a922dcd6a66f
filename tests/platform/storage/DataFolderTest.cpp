// The data folder is created and checked for writing at start-up, and start-up clears what a crash left.
#include "platform/storage/DataFolder.h"

#include <climits>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/storage/DataFolderLock.h"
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

TEST(DataFolder, AFailedWriteProbeIsNamedOnce) {
    TempFolder dir;
    // A folder whose path leaves room for the probe's name but not for its temporary file's: the probe fails
    // to be created even for root, who may write any folder.
    constexpr size_t FOLDER_LENGTH = PATH_MAX - 26;
    std::string folder = dir.Path().string();
    while (FOLDER_LENGTH - folder.size() > 201)
        folder += "/" + std::string(200, 'd');
    folder += "/" + std::string(FOLDER_LENGTH - folder.size() - 1, 'd');
    LogCapture log;

    EXPECT_FALSE(DataFolder::Init(folder));
    ASSERT_EQ(log.errors.size(), 1u);
    const std::string& error = log.errors[0];
    EXPECT_NE(error.find("/.write-probe."), std::string::npos) << error;
    ASSERT_NE(error.find(".zortmp"), std::string::npos) << error;
    EXPECT_EQ(error.find(".zortmp"), error.rfind(".zortmp")) << "the ending is named twice: " << error;
    EXPECT_TRUE(FileNames(folder).empty());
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

TEST(DataFolder, TheLockIsHeldForTheProcessAndTakenAgainAfterAChangeOfFolder) {
    TempFolder dir;
    ASSERT_TRUE(DataFolder::Init(dir / "first"));
    ASSERT_TRUE(DataFolder::Lock());
    EXPECT_TRUE(DataFolder::Lock()) << "starting again on the same folder";
    EXPECT_FALSE(DataFolderLock::Take(dir / "first").has_value());

    ASSERT_TRUE(DataFolder::Init(dir / "second"));
    ASSERT_TRUE(DataFolder::Lock());
    EXPECT_FALSE(DataFolderLock::Take(dir / "second").has_value());
    EXPECT_TRUE(DataFolderLock::Take(dir / "first").has_value()) << "the first folder's lock was let go";
}
