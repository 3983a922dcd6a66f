// The log reaches its listener with the level it was written at; its files keep the previous run, are never
// written through a link, hold only the levels chosen for the build, and show control characters as escapes.
#include "platform/log/Log.h"
#include "platform/log/LogFileOpen.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/TempFolder.h"

using namespace zorbalo::platform;
using zorbalo::platform::testing::LogCapture;
using zorbalo::platform::testing::TempFolder;

namespace fs = std::filesystem;

TEST(Log, ListenerSeesEveryLevel) {
    std::vector<std::pair<LogLevel, std::string>> seen;
    // The view is copied into a string because the entries are read long after the log call that
    // passed it has returned.
    auto old = Log::SetListener([&](LogLevel l, std::string_view s) { seen.emplace_back(l, std::string(s)); });
    // All four lines are still expected below, so what the listener receives does not depend on
    // the level set for stderr.
    Log::SetStderrLevel(LogLevel::Breadcrumb);
    Log::Debug("a");
    Log::Warningf("b {}", 2);
    Log::Error("c");
    Log::Breadcrumb("MATCHES START");
    // The listener writes to a local vector, so it is removed before the first ASSERT, which could
    // leave the test early.
    Log::SetListener(old);
    // The count is asserted because the next checks index into the vector.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1], std::make_pair(LogLevel::Warning, std::string("b 2")));
    EXPECT_EQ(seen[3].first, LogLevel::Breadcrumb);
}

TEST(Log, LevelsFollowTheBuildAndTheDisplay) {
    struct Case {
        bool debugBuild, headless;
        // The terminal level comes first, then the file level. Running headless moves just the
        // terminal from Warning to Info, and a debug build moves just the file from Info to Debug,
        // so the two switches do not affect each other.
        LogLevels expected;
    };
    for (const Case& c : {
             Case{false, false, {LogLevel::Warning, LogLevel::Info}},
             Case{false, true, {LogLevel::Info, LogLevel::Info}},
             Case{true, false, {LogLevel::Warning, LogLevel::Debug}},
             Case{true, true, {LogLevel::Info, LogLevel::Debug}},
         }) {
        const LogLevels got = ChooseLogLevels(c.debugBuild, c.headless);
        EXPECT_TRUE(got == c.expected)
            << "debug build " << c.debugBuild << ", headless " << c.headless << ": "
            << static_cast<int>(got.terminal) << "/" << static_cast<int>(got.file);
    }
}

namespace {

// A data folder for the log files; the files are closed and the levels restored afterwards.
class LogFiles : public ::testing::Test {
protected:
    // This runs before the members are destroyed, so the files are closed while their folder still
    // exists.
    void TearDown() override {
        Log::CloseFiles();
        Log::SetLevels(saved_);
    }

    std::string Read(const std::string& name) const {
        // A missing file gives a text of its own, so a check for "" proves that the file exists
        // and is empty.
        return ReadWholeFile(dir / name).value_or("<missing>");
    }
    // The temporary stream closes at the end of the statement, so the text is in the file when the
    // next line runs.
    void Put(const fs::path& path, const std::string& text) const { std::ofstream(path) << text; }
    bool IsPlainFile(const std::string& name) const {
        // symlink_status looks at the entry itself. fs::status would follow a link and report the
        // type of its target.
        return fs::symlink_status(dir / name).type() == fs::file_type::regular;
    }

    TempFolder dir;

private:
    // Read when the fixture is built, before a test body can change the levels.
    LogLevels saved_ = Log::Levels();
};

bool Has(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

} // namespace

TEST_F(LogFiles, ThePreviousRunIsKeptAsOneGeneration) {
    Put(dir / "zorbalo.log", "run before\n");
    // This older text must disappear: opening moves zorbalo.log over it, and no ".2" generation
    // takes it up.
    Put(dir / "zorbalo.log.1", "two runs before\n");
    Put(dir / "breadcrumbs.log", "crumbs before\n");

    Log::OpenFiles(dir.Path());
    Log::Warning("this run");
    Log::Breadcrumb("MATCHES START");
    Log::CloseFiles();
    EXPECT_EQ(Read("zorbalo.log.1"), "run before\n");
    EXPECT_EQ(Read("breadcrumbs.log.1"), "crumbs before\n");
    EXPECT_TRUE(Has(Read("zorbalo.log"), "this run")) << Read("zorbalo.log");
    EXPECT_FALSE(Has(Read("zorbalo.log"), "before"));
    EXPECT_TRUE(Has(Read("breadcrumbs.log"), "MATCHES START"));
    EXPECT_FALSE(Has(Read("breadcrumbs.log"), "this run")) << "breadcrumbs keep a file of their own";

    // Opening rotates even when nothing is logged afterwards, so the last run's text moves to ".1"
    // and an empty log takes its place.
    Log::OpenFiles(dir.Path());
    Log::CloseFiles();
    EXPECT_TRUE(Has(Read("zorbalo.log.1"), "this run"));
    EXPECT_EQ(Read("zorbalo.log"), "");
}

TEST_F(LogFiles, ALinkIsReplacedByAPlainFileAndItsTargetIsUntouched) {
    TempFolder outside;
    Put(outside / "theirs", "their text\n");
    Put(outside / "theirs.1", "their older text\n");
    // The current log is itself a link here. It has to be dropped and not renamed, since a link
    // kept as ".1" would still lead out of the folder.
    fs::create_symlink(outside / "theirs", dir / "zorbalo.log");
    // A plain log rotated onto a link replaces the link, never what it points to.
    Put(dir / "breadcrumbs.log", "crumbs before\n");
    fs::create_symlink(outside / "theirs.1", dir / "breadcrumbs.log.1");
    LogCapture log;

    Log::OpenFiles(dir.Path());
    Log::Warning("this run");
    Log::Breadcrumb("MATCHES START");
    Log::CloseFiles();
    EXPECT_EQ(ReadWholeFile(outside / "theirs"), "their text\n");
    EXPECT_EQ(ReadWholeFile(outside / "theirs.1"), "their older text\n");
    for (const char* name : {"zorbalo.log", "breadcrumbs.log", "breadcrumbs.log.1"})
        EXPECT_TRUE(IsPlainFile(name)) << name;
    EXPECT_FALSE(fs::exists(dir / "zorbalo.log.1")) << "the link is not kept as the previous log";
    EXPECT_TRUE(Has(Read("zorbalo.log"), "this run"));
    // The replacement is noted in the new log itself, and it does not count as an error.
    EXPECT_TRUE(Has(Read("zorbalo.log"), "a link in place of")) << Read("zorbalo.log");
    EXPECT_EQ(Read("breadcrumbs.log.1"), "crumbs before\n");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(LogFiles, SomethingElseInPlaceOfTheLogIsLeftAloneAndReported) {
    // The folder holds a file, so a careless removal or rename would show up in the check of its
    // contents.
    fs::create_directory(dir / "zorbalo.log");
    Put(dir / "zorbalo.log" / "inside", "kept");
    LogCapture log;

    Log::OpenFiles(dir.Path());
    Log::Breadcrumb("MATCHES START");
    Log::CloseFiles();
    EXPECT_EQ(Read("zorbalo.log/inside"), "kept");
    // Exactly one error is expected, even though a line is logged and the files are closed
    // afterwards. The assertion also guards the index below.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(Has(log.errors[0], "is not a regular file")) << log.errors[0];
    EXPECT_TRUE(Has(Read("breadcrumbs.log"), "MATCHES START")) << "the other log still opens";
}

TEST_F(LogFiles, EachOutputGetsItsLevelsAndOnlyTroubleIsWrittenOutAtOnce) {
    // The first level is the terminal's and the second the file's, so an Info line belongs in the
    // file but not on the terminal.
    Log::SetLevels({LogLevel::Warning, LogLevel::Info});
    Log::OpenFiles(dir.Path());
    ::testing::internal::CaptureStderr();
    Log::Debug("debug line");
    Log::Debugf("debug {}", "formatted");
    Log::Info("info line");
    EXPECT_EQ(Read("zorbalo.log"), "") << "information waits in the buffer";
    // A warning flushes the file, and the waiting info line goes out with it. The file is read
    // while still open, so closing it cannot be what wrote the text.
    Log::Warning("warning line");
    const std::string terminal = ::testing::internal::GetCapturedStderr();
    const std::string file = Read("zorbalo.log");

    EXPECT_TRUE(Has(file, "info line")) << file;
    EXPECT_TRUE(Has(file, "warning line"));
    EXPECT_FALSE(Has(file, "debug"));
    EXPECT_TRUE(Has(terminal, "warning line")) << terminal;
    EXPECT_FALSE(Has(terminal, "info line"));
    EXPECT_FALSE(Has(terminal, "debug"));
}

TEST_F(LogFiles, ControlCharactersAreWrittenAsEscapes) {
    Log::SetLevels({LogLevel::Info, LogLevel::Info});
    Log::OpenFiles(dir.Path());
    ::testing::internal::CaptureStderr();
    // The text mixes a terminal escape sequence, a line break followed by a made-up line, a tab,
    // and the control bytes 01 and 7f.
    Log::Warning("names\x1b[2J\r\nforged line\ttab\x01\x7f end");
    const std::string terminal = ::testing::internal::GetCapturedStderr();
    Log::CloseFiles();

    // The raw strings hold real backslashes, so CR is expected as the two characters "\r". The tab
    // is the exception and passes through unchanged.
    const std::string shown = std::string(R"(names\x1b[2J\r\nforged line)") + "\ttab" + R"(\x01\x7f end)";
    for (const std::string& out : {terminal, Read("zorbalo.log")}) {
        EXPECT_TRUE(Has(out, shown)) << out;
        // The single newline is the one that ends the entry, so logged text cannot start a line
        // that looks like another entry.
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
        EXPECT_FALSE(Has(out, "\x1b"));
    }
}

// The logs kept across runs (the local services' "share.log" and "ads.log") are opened as the game's logs are,
// but keep what they hold and take each line at their end.
TEST_F(LogFiles, AnAppendedLogKeepsItsLinesAndIsNeverWrittenThroughALink) {
    Put(dir / "share.log", "earlier\n");
    EXPECT_TRUE(AppendLogLine(dir / "share.log", "one"));
    // The function ends each line itself, and a control character within the text is escaped as in
    // the game's logs.
    EXPECT_TRUE(AppendLogLine(dir / "share.log", "two\rthree"));
    EXPECT_EQ(Read("share.log"), "earlier\none\ntwo\\rthree\n");
    EXPECT_FALSE(fs::exists(dir / "share.log.1")) << "nothing is rotated";

    TempFolder outside;
    Put(outside / "theirs", "not ours\n");
    // The link gives way to a new plain file, which therefore starts empty and holds just the line
    // added next.
    fs::create_symlink(outside / "theirs", dir / "ads.log");
    EXPECT_TRUE(AppendLogLine(dir / "ads.log", "show"));
    EXPECT_EQ(ReadWholeFile(outside / "theirs").value_or(""), "not ours\n");
    EXPECT_TRUE(IsPlainFile("ads.log"));
    EXPECT_EQ(Read("ads.log"), "show\n");

    // A FIFO would block a plain open, and a folder cannot take lines: both are refused with a reason.
    ASSERT_EQ(::mkfifo((dir / "fifo.log").c_str(), 0644), 0);
    fs::create_directory(dir / "folder.log");
    for (const char* name : {"fifo.log", "folder.log"}) {
        // A fresh string for each name, so the reason found belongs to this call. The error
        // argument may be left out, as in the calls above.
        std::string error;
        EXPECT_FALSE(AppendLogLine(dir / name, "line", &error)) << name;
        EXPECT_TRUE(Has(error, "is not a regular file")) << error;
    }
}
