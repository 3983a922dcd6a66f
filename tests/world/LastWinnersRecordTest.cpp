// The last winners' save strings: empty and filled slots, reading them back against the world, and the parts
// a damaged saved game may hold.
#include <memory>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "LeagueFixture.h"
#include "world/LastWinnersRecord.h"

namespace zorbalo {
namespace {

using platform::LogLevel;

class LastWinnersRecordTest : public testing::LeagueTest {};

TEST_F(LastWinnersRecordTest, EmptyAndFilledRecordsRoundTrip) {
    const LastWinnersRecord empty;
    EXPECT_EQ(empty.ToSaveString(), "null#null#null#null");
    const LastWinnersRecord readEmpty("null#null#null#null");
    for (const auto& slot : readEmpty.winnersData)
        EXPECT_FALSE(slot.has_value());

    const auto league = AddClub("POR", 80);
    const auto cup = AddClub("POR", 70);
    LastWinnersRecord record;
    record.SetLastWinner(CompetitionType::League, league, league->Coach());
    const std::string leagueOnly = fmt::format("null#null#2;{};{}#null", league->ID(), league->Coach()->ID());
    EXPECT_EQ(record.ToSaveString(), leagueOnly);
    record.SetLastWinner(CompetitionType::NationalCup, cup, nullptr);
    const std::string both =
        fmt::format("0;{};-1#null#2;{};{}#null", cup->ID(), league->ID(), league->Coach()->ID());
    EXPECT_EQ(record.ToSaveString(), both);

    const LastWinnersRecord read(both);
    ASSERT_TRUE(read.winnersData[0] && read.winnersData[2]);
    EXPECT_EQ(read.winnersData[0]->first, cup);
    EXPECT_EQ(read.winnersData[0]->second, nullptr);
    EXPECT_EQ(read.winnersData[2]->first, league);
    EXPECT_EQ(read.winnersData[2]->second, league->Coach());
    EXPECT_FALSE(read.winnersData[1] || read.winnersData[3]);
    EXPECT_EQ(read.ToSaveString(), both);
    EXPECT_EQ(CountLogged(LogLevel::Warning), 0);
}

TEST_F(LastWinnersRecordTest, DamagedPartsAreSkippedWithOneWarningEach) {
    const auto club = AddClub("POR", 80);
    // A type outside 0..3, a type that is not a number, a club id that is not a number, a club id with two
    // signs; then a part whose club is not in the world and a part missing its coach.
    const std::string text =
        fmt::format("7;{0};1#x;{0};1#1;abc;1#0;+-{0};1#2;999999;-1#3;{0}", club->ID());
    const LastWinnersRecord read(text);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Last winners"), 4);
    EXPECT_FALSE(read.winnersData[0] || read.winnersData[1]);
    ASSERT_TRUE(read.winnersData[2] && read.winnersData[3]);
    EXPECT_EQ(read.winnersData[2]->first, nullptr) << "a club not found";
    EXPECT_EQ(read.winnersData[3]->first, club);
    EXPECT_EQ(read.winnersData[3]->second, nullptr) << "a missing field reads as -1";
    EXPECT_EQ(read.ToSaveString(), fmt::format("null#null#2;-1;-1#3;{};-1", club->ID()));
}

TEST_F(LastWinnersRecordTest, IdsBeyondThirtyTwoBitsAreReadBack) {
    const int64_t savedCounter = ZorObject::lastUsedID;
    ZorObject::lastUsedID = 5000000000;
    const auto club = AddClub("POR", 80);
    ZorObject::lastUsedID = savedCounter;
    ASSERT_GT(club->ID(), 4294967296);
    LastWinnersRecord record;
    record.SetLastWinner(CompetitionType::InternationalCup, club, club->Coach());
    const LastWinnersRecord read(record.ToSaveString());
    ASSERT_TRUE(read.winnersData[1]);
    EXPECT_EQ(read.winnersData[1]->first, club);
    EXPECT_EQ(read.winnersData[1]->second, club->Coach());
}

} // namespace
} // namespace zorbalo
