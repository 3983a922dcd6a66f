// Atomic writes replace the whole file or nothing, and never leave a temporary file behind.
#include "platform/storage/AtomicFile.h"

#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/storage/TempFolder.h"

using namespace zorbalo::platform;
using zorbalo::platform::testing::FileNames;
using zorbalo::platform::testing::HostileFiles;
using zorbalo::platform::testing::TempFolder;

namespace {

void WritePlain(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

TEST(AtomicFile, ReplacesTheTargetWithExactlyTheNewBytes) {
    TempFolder dir;
    const auto target = dir / "save.dat";
    const std::string binary("a\0b\xff\n\r", 6);
    ASSERT_TRUE(WriteFileAtomically(target, std::string(100000, 'x')));
    ASSERT_TRUE(WriteFileAtomically(target, binary));
    EXPECT_EQ(ReadWholeFile(target), binary);
    ASSERT_TRUE(WriteFileAtomically(target, ""));
    EXPECT_EQ(ReadWholeFile(target), "");
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"save.dat"});
}

TEST(AtomicFile, FailedWritesLeaveNoTemporaryFile) {
    TempFolder dir;
    WritePlain(dir / "plain", "x");
    std::filesystem::create_directories(dir / "folder" / "inside");
    const std::vector<std::string> before = FileNames(dir.Path());
    struct Case {
        const char* what;
        std::filesystem::path target;
    };
    for (const Case& c :
         {Case{"target is a folder", dir / "folder"}, Case{"folder missing", dir / "missing" / "save.dat"},
          Case{"folder is a file", dir / "plain" / "save.dat"}, Case{"no file name", dir / ""}}) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(c.target, "new", &error));
        EXPECT_NE(error.find("Could not write"), std::string::npos) << error;
        EXPECT_EQ(FileNames(dir.Path()), before);
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder" / "inside"));
}

// A file size limit makes the write fail halfway, as a full disk would; root ignores permissions, so this is
// how a test makes writing into a folder fail where the old target exists.
TEST(AtomicFile, WriteFailingHalfwayKeepsTheOldTarget) {
    TempFolder dir;
    const auto target = dir / "prefs.json";
    WritePlain(target, "old contents");
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool written = WriteFileAtomically(target, std::string(8192, 'n'), &error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("prefs.json"), std::string::npos) << error;
    EXPECT_EQ(ReadWholeFile(target), "old contents");
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"prefs.json"});
}

TEST(AtomicFile, ReadingWhatIsNotAFileGivesNothing) {
    TempFolder dir;
    std::string error;
    EXPECT_EQ(ReadWholeFile(dir / "missing", &error), std::nullopt);
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_EQ(ReadWholeFile(dir.Path()), std::nullopt);
}

TEST(AtomicFile, ReadingRefusesWhatIsNotAPlainFileOfASaneSize) {
    for (const auto& hostile : HostileFiles()) {
        SCOPED_TRACE(hostile.what);
        TempFolder dir;
        const auto path = dir / "prefs.json";
        hostile.place(path);
        std::string error;
        EXPECT_EQ(ReadWholeFile(path, &error), std::nullopt);
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    }
    // Up to the limit a file is read whole.
    TempFolder dir;
    const auto path = dir / "big";
    WritePlain(path, "");
    std::filesystem::resize_file(path, MAX_READ_BYTES);
    const auto bytes = ReadWholeFile(path);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(static_cast<int64_t>(bytes->size()), MAX_READ_BYTES);
}

TEST(AtomicFile, ReplacingKeepsThePermissionsOfTheOldFile) {
    TempFolder dir;
    const auto target = dir / "prefs.json";
    for (const mode_t mode : {0600, 0640, 0604}) {
        SCOPED_TRACE(mode);
        WritePlain(target, "old");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        ASSERT_TRUE(WriteFileAtomically(target, "new"));
        struct stat info {};
        ASSERT_EQ(::stat(target.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(ReadWholeFile(target), "new");
    }
}

TEST(AtomicFile, ALinkIsReplacedByAPlainFileAndItsTargetLeftAlone) {
    TempFolder dir;
    const auto elsewhere = dir / "elsewhere";
    const auto link = dir / "prefs.json";
    WritePlain(elsewhere, "not ours");
    ASSERT_EQ(::chmod(elsewhere.c_str(), 0600), 0);
    std::filesystem::create_symlink(elsewhere, link);
    ASSERT_TRUE(WriteFileAtomically(link, "new"));
    EXPECT_EQ(std::filesystem::symlink_status(link).type(), std::filesystem::file_type::regular);
    EXPECT_EQ(ReadWholeFile(link), "new");
    EXPECT_EQ(ReadWholeFile(elsewhere), "not ours");
}

// A temporary file of a fixed name: an earlier one (a crash's, or a link planted in its place) is removed, never
// written through, and none stays after the write, whether it succeeds or not.
TEST(AtomicFile, ATemporaryFileOfAFixedNameReplacesWhatACrashLeft) {
    TempFolder dir;
    const auto target = dir / "Alpha.bin";
    const auto elsewhere = dir / "elsewhere";
    WritePlain(elsewhere, "not ours");
    std::filesystem::create_symlink(elsewhere, dir / "savegame.temp");
    ASSERT_TRUE(WriteFileAtomically(target, "first", nullptr, "savegame.temp"));
    EXPECT_EQ(ReadWholeFile(target), "first");
    EXPECT_EQ(ReadWholeFile(elsewhere), "not ours");
    WritePlain(dir / "savegame.temp", "half of a crashed save");
    ASSERT_TRUE(WriteFileAtomically(target, "second", nullptr, "savegame.temp"));
    EXPECT_EQ(ReadWholeFile(target), "second");
    EXPECT_EQ(FileNames(dir.Path()), (std::vector<std::string>{"Alpha.bin", "elsewhere"}));

    std::string error;
    EXPECT_FALSE(WriteFileAtomically(target, "x", &error, "../savegame.temp"));
    EXPECT_NE(error.find("names a folder"), std::string::npos) << error;
    // The start-up clean-up removes a plain file of that name only.
    WritePlain(dir / "savegame.temp", "left");
    EXPECT_TRUE(RemoveStaleTemporaryFile(dir / "savegame.temp"));
    std::filesystem::create_directories(dir / "folder.temp");
    EXPECT_FALSE(RemoveStaleTemporaryFile(dir / "folder.temp"));
    EXPECT_FALSE(RemoveStaleTemporaryFile(dir / "missing.temp"));
    EXPECT_EQ(FileNames(dir.Path()), (std::vector<std::string>{"Alpha.bin", "elsewhere", "folder.temp"}));
}

TEST(AtomicFile, ReadingTheStartOfAFileReadsNoFurther) {
    TempFolder dir;
    const auto path = dir / "big";
    WritePlain(path, std::string(200000, 'a') + "end");
    EXPECT_EQ(ReadFileStart(path, 5), "aaaaa");
    EXPECT_EQ(ReadFileStart(path, 70000)->size(), 70000u);
    WritePlain(path, "abc");
    EXPECT_EQ(ReadFileStart(path, 256), "abc");
    EXPECT_FALSE(ReadFileStart(dir.Path(), 256)) << "a folder";
}
