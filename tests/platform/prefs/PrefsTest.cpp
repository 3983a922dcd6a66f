// The preferences store keeps every value with its kind across a reopen, writes once per dirty flush, and
// survives a damaged file or a failing disk without losing the damaged file or writing half a file.
#include "platform/prefs/Prefs.h"

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/TempFolder.h"

using namespace zorbalo::platform;
using zorbalo::platform::testing::FileNames;
using zorbalo::platform::testing::HostileFiles;
using zorbalo::platform::testing::LogCapture;
using zorbalo::platform::testing::TempFolder;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::Open(file); }
    void TearDown() override { Prefs::Close(); }

    void Reopen() {
        Prefs::Close();
        Prefs::Open(file);
    }

    TempFolder dir;
    std::filesystem::path file = dir / "prefs.json";
};

} // namespace

TEST_F(PrefsTest, EveryKindRoundTripsAcrossReopen) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> floats = {0.1f,
                                       1.0f / 3.0f,
                                       -0.0f,
                                       std::numeric_limits<float>::max(),
                                       -std::numeric_limits<float>::min(),
                                       std::numeric_limits<float>::denorm_min(),
                                       16777217.0f,
                                       inf,
                                       -inf};
    const std::vector<int32_t> ints = {0, -1, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()};
    const std::vector<std::string> strings = {"", "Zorbalo FC", "Ñandú \"quoted\"\n\t",
                                              std::string("a\0b", 3)};
    for (size_t i = 0; i < floats.size(); ++i)
        Prefs::SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < ints.size(); ++i)
        Prefs::SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < strings.size(); ++i)
        Prefs::SetString("s" + std::to_string(i), strings[i]);
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetInt("", 5);
    Reopen();

    for (size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(Prefs::GetFloat("f" + std::to_string(i), 7.0f)),
                  std::bit_cast<uint32_t>(floats[i]))
            << "float " << floats[i];
    for (size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(Prefs::GetInt("i" + std::to_string(i), 7), ints[i]);
    for (size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(Prefs::GetString("s" + std::to_string(i), "default"), strings[i]);
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan", 7.0f)));
    EXPECT_EQ(Prefs::GetInt("", 7), 5);
}

TEST_F(PrefsTest, KeyOfAnotherKindReadsAsTheDefault) {
    Prefs::SetInt("whole", 3);
    Prefs::SetFloat("real", 3.0f); // a float with a whole value must not come back as an int
    Prefs::SetString("text", "3");
    Reopen();
    EXPECT_EQ(Prefs::GetFloat("whole", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("whole", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("real", -1), -1);
    EXPECT_EQ(Prefs::GetInt("text", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("text", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetInt("missing", -1), -1);
    EXPECT_EQ(Prefs::GetInt("whole", -1), 3);
}

TEST_F(PrefsTest, DeletedKeysStayDeletedAfterReopen) {
    Prefs::SetInt("a", 1);
    Prefs::SetString("b", "x");
    Prefs::DeleteKey("a");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetString("b"), "x");
    Prefs::DeleteAll();
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST_F(PrefsTest, WritesOncePerDirtyFlush) {
    const uint64_t start = Prefs::FileWriteCount();
    for (int i = 0; i < 100; ++i)
        Prefs::SetInt("counter", i);
    EXPECT_FALSE(std::filesystem::exists(file)) << "changes are written at the flush, not at each change";
    EXPECT_TRUE(Prefs::FlushIfDirty());
    EXPECT_EQ(Prefs::FileWriteCount(), start + 1);

    // Nothing changed: setting a value it already holds, deleting a missing key, flushing again, closing.
    Prefs::SetInt("counter", 99);
    Prefs::DeleteKey("missing");
    EXPECT_FALSE(Prefs::IsDirty());
    EXPECT_TRUE(Prefs::FlushIfDirty());
    Reopen();
    EXPECT_EQ(Prefs::FileWriteCount(), start + 1);
    EXPECT_EQ(Prefs::GetInt("counter"), 99);

    // -0 is another value than 0.
    Prefs::SetFloat("zero", 0.0f);
    Prefs::FlushIfDirty();
    Prefs::SetFloat("zero", -0.0f);
    EXPECT_TRUE(Prefs::IsDirty());
    Prefs::Close();
    EXPECT_EQ(Prefs::FileWriteCount(), start + 3);
}

TEST_F(PrefsTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    Prefs::Close();
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"truncated", R"({"volume": {"float": 0.5}, "lang)"},
        {"binary junk", std::string("\x00\xff\xfe\x13garbage\x80", 12)},
        {"empty", ""},
        {"not an object", "[1, 2, 3]"},
        {"bare value", R"({"volume": 0.5})"},
        {"int out of range", R"({"volume": {"int": 4294967296}})"},
        {"int with a fraction", R"({"volume": {"int": 1.5}})"},
        {"float out of range", R"({"volume": {"float": 1e300}})"},
        {"unknown kind", R"({"volume": {"bool": true}})"},
        {"two kinds", R"({"volume": {"int": 1, "float": 1.0}})"},
        {"nested past the stack", R"({"volume": )" + std::string(20000, '[') + std::string(20000, ']') + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder caseDir;
        const auto caseFile = caseDir / "prefs.json";
        ASSERT_TRUE(WriteFileAtomically(caseFile, c.bytes));
        LogCapture log;
        Prefs::Open(caseFile);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find(caseFile.string()), std::string::npos) << log.errors[0];
        EXPECT_FALSE(Prefs::HasKey("volume"));
        EXPECT_EQ(Prefs::GetFloat("volume", 0.25f), 0.25f);
        EXPECT_EQ(ReadWholeFile(caseDir / "prefs.json.damaged"), c.bytes);
        // A good file takes its place at the next flush, even with nothing changed.
        EXPECT_TRUE(Prefs::FlushIfDirty());
        EXPECT_TRUE(std::filesystem::is_regular_file(caseFile));

        Prefs::SetInt("fresh", 1);
        EXPECT_TRUE(Prefs::FlushIfDirty());
        Prefs::Close();
        Prefs::Open(caseFile);
        EXPECT_EQ(log.errors.size(), 1u) << "the new file must read cleanly";
        EXPECT_EQ(Prefs::GetInt("fresh"), 1);
        Prefs::Close();
    }
}

TEST_F(PrefsTest, SecondDamagedFileDoesNotReplaceTheFirst) {
    Prefs::Close();
    LogCapture log;
    ASSERT_TRUE(WriteFileAtomically(file, "first"));
    Prefs::Open(file);
    Prefs::Close();
    ASSERT_TRUE(WriteFileAtomically(file, "second"));
    Prefs::Open(file);
    EXPECT_EQ(log.errors.size(), 2u);
    const auto names = FileNames(dir.Path());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "prefs.json.damaged");
    EXPECT_EQ(ReadWholeFile(dir / names[0]), "first");
    EXPECT_TRUE(names[1].starts_with("prefs.json.damaged-")) << names[1];
    EXPECT_EQ(ReadWholeFile(dir / names[1]), "second");
}

TEST_F(PrefsTest, UnreadableFileIsMovedAsideLikeADamagedOne) {
    Prefs::Close();
    std::filesystem::create_directories(file / "inside");
    LogCapture log;
    Prefs::Open(file);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "prefs.json.damaged" / "inside"));
    Prefs::SetString("name", "x");
    EXPECT_TRUE(Prefs::FlushIfDirty());
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

// None of these may hang or exhaust the start: each is set aside as a damaged file would be.
TEST_F(PrefsTest, AFileThatCannotBeTrustedIsSetAsideUnread) {
    Prefs::Close();
    for (const auto& hostile : HostileFiles()) {
        SCOPED_TRACE(hostile.what);
        TempFolder caseDir;
        const auto caseFile = caseDir / "prefs.json";
        hostile.place(caseFile);
        const auto placedType = std::filesystem::symlink_status(caseFile).type();
        LogCapture log;
        Prefs::Open(caseFile);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("damaged"), std::string::npos) << log.errors[0];
        EXPECT_EQ(std::filesystem::symlink_status(caseDir / "prefs.json.damaged").type(), placedType);
        Prefs::SetInt("fresh", 1);
        EXPECT_TRUE(Prefs::FlushIfDirty());
        EXPECT_EQ(std::filesystem::symlink_status(caseFile).type(), std::filesystem::file_type::regular);
        Prefs::Close();
    }
}

TEST_F(PrefsTest, FailedWriteIsLoggedOnceAndRetriedAtTheNextFlush) {
    Prefs::Close();
    const auto folder = dir / "later";
    Prefs::Open(folder / "prefs.json");
    LogCapture log;
    Prefs::SetInt("volume", 4);
    EXPECT_FALSE(Prefs::FlushIfDirty());
    EXPECT_FALSE(Prefs::FlushIfDirty());
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(Prefs::IsDirty());

    std::filesystem::create_directory(folder);
    EXPECT_TRUE(Prefs::FlushIfDirty());
    EXPECT_FALSE(Prefs::IsDirty());
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{"prefs.json"});
    Prefs::Close();
    Prefs::Open(folder / "prefs.json");
    EXPECT_EQ(Prefs::GetInt("volume"), 4);
}
