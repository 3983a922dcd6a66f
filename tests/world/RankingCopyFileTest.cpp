// The ranking's local copy on disk: what is written reads back the same, field by field and in order; a copy
// that is damaged, cut short or of another kind counts as none, with a warning; a failed write leaves the old
// copy whole.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "WorldFixture.h"
#include "platform/log/Log.h"
#include "platform/nrbf/Nrbf.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "world/RankingCopy.h"
#include "world/SavedClasses.h"

namespace zorbalo::testing {
namespace {

namespace fs = std::filesystem;

// The tests save these records through RankingCopy, or put raw bytes at its path, and compare what
// Read returns with the same list. The records are out of position order and hold empty texts, the
// word "null" as a name, letters outside ASCII and negative points, so sorting, trimming or
// treating "null" as nothing would show. The fixture sets the data folder before the path is used
// and collects warnings, which separate a missing copy (none) from a damaged one (exactly one).
std::vector<Get_Ranking> SampleRanking() {
    return {
        {1, "17", "6F9619FF-8B86-D011-B42D-00C04FC964FF", "Ana Souto", "Vila Nova FC", 1235, 1},
        {0, "", "a1b2", "Coach ÿ with ümlauts", "null", 0, 0},
        {200, "x", "", "", "", -5, 7},
    };
}

class RankingCopyFileTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ASSERT_TRUE(platform::DataFolder::Init(dataFolder));
        // The listener writes into this fixture, so the previous one is kept and put back in
        // TearDown; left in place, it would add to a destroyed list.
        previous_ = platform::Log::SetListener([this](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    void TearDown() override {
        platform::Log::SetListener(std::move(previous_));
        WorldTest::TearDown();
    }
    // Goes round Encode and Write to put arbitrary bytes on disk. The temporary stream closes at
    // the end of the statement, so the bytes are there before the next Read.
    static void WriteRaw(const std::string& bytes) {
        std::ofstream(RankingCopy::Path(), std::ios::binary | std::ios::trunc) << bytes;
    }
    std::vector<std::string> warnings;

private:
    platform::Log::Listener previous_;
};

TEST_F(RankingCopyFileTest, TheCopyReadsBackWhatWasWrittenAndIsReplacedByTheNextWrite) {
    EXPECT_FALSE(RankingCopy::Read()) << "no copy yet";
    EXPECT_TRUE(warnings.empty()) << "a missing copy is no fault";

    std::string error;
    ASSERT_TRUE(RankingCopy::Write(SampleRanking(), &error)) << error;
    EXPECT_EQ(RankingCopy::Read(), SampleRanking());

    // One record over three: anything left of the longer file would spoil the reading.
    const std::vector<Get_Ranking> shorter{SampleRanking()[2]};
    ASSERT_TRUE(RankingCopy::Write(shorter, &error)) << error;
    EXPECT_EQ(RankingCopy::Read(), shorter);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(RankingCopyFileTest, TheFileIsOneArrayOfRecordsUnderOurOwnClassNameWithTheSevenFields) {
    const std::string bytes = RankingCopy::Encode(SampleRanking());
    for (const std::string part : {std::string(RankingCopy::RECORD_CLASS_NAME), std::string("rankingPosition"),
                                   std::string("coachId"), std::string("coachGuid"), std::string("coachName"),
                                   std::string("teamName"), std::string("points"), std::string("isFollowee")})
        EXPECT_NE(bytes.find(part), std::string::npos) << part;
    EXPECT_EQ(RankingCopy::Decode(bytes), SampleRanking());
}

TEST_F(RankingCopyFileTest, ACopyThatCannotBeReadCountsAsNoneWithAWarning) {
    const std::string good = RankingCopy::Encode(SampleRanking());
    std::vector<uint8_t> text;
    // A well-formed message in the same format whose content is a text, so it must be refused for
    // its kind and not for broken bytes.
    ASSERT_TRUE(platform::NrbfWriter(SavedClasses()).Write(text, std::string("20191017")));
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"one byte missing", good.substr(0, good.size() - 1)},
        {"bytes after the ranking", good + good},
        {"another kind of message (a text)", std::string(text.begin(), text.end())},
        {"not a message at all", "rankingPosition;coachName\n1;Ana\n"},
        {"a record of another class", [&] {
             std::string b = good;
             const size_t at = b.find(std::string(RankingCopy::RECORD_CLASS_NAME));
             // One letter is overwritten in place. The length stays the same, so the message
             // remains well formed and only the class name differs.
             b[at + 8] = 'X';
             return b;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so that the count below belongs to this one Read.
        warnings.clear();
        WriteRaw(c.bytes);
        EXPECT_FALSE(RankingCopy::Read());
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("cannot be read"), std::string::npos) << warnings[0];
    }
    // The next write replaces the damaged copy.
    ASSERT_TRUE(RankingCopy::Write(SampleRanking()));
    EXPECT_EQ(RankingCopy::Read(), SampleRanking());
}

TEST_F(RankingCopyFileTest, AFailedWriteLeavesTheOldCopyWhole) {
    ASSERT_TRUE(RankingCopy::Write(SampleRanking()));
    // A file-size limit below the new copy's size makes its write fail, also for root.
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write return an error instead.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit is lowered, to 16 bytes; the hard limit stays, so the old value can be
    // set again without special rights.
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    // Two records in swapped order, so that a copy replaced in spite of the failure could not
    // equal the sample.
    const bool written = RankingCopy::Write({SampleRanking()[1], SampleRanking()[0]}, &error);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    // The signal comes back after the limit, so no write meets the small limit with the default
    // action. Both are restored before the checks, which may themselves write output.
    std::signal(SIGXFSZ, previousSignal);
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(RankingCopy::Read(), SampleRanking());
    for (const auto& entry : fs::directory_iterator(dataFolder))
        EXPECT_NE(entry.path().extension(), platform::TEMPORARY_FILE_EXTENSION) << "no temporary file is left";
}

} // namespace
} // namespace zorbalo::testing
