// Substitutions on a line-up list: the player moves and the match records a PlayerIn or PlayerOut event of his
// club with no score and the club's home flag; a squad's owner is not told about a line-up change.
#include <gtest/gtest.h>

#include "model/MatchFixture.h"

namespace zorbalo {
namespace {

class LineUpEventsTest : public testing::MatchTest {};

TEST_F(LineUpEventsTest, AddAndRemoveWithEventRecordTheSubstitution) {
    MakeMatch();
    ListOfPlayers lineUp;
    auto player = away->Players()->Player(0);
    ASSERT_NE(player, nullptr);
    const size_t before = match->eventList.size();

    lineUp.AddWithEvent(*match, *away, player, 61);
    ASSERT_EQ(lineUp.Count(), 1);
    ASSERT_EQ(match->eventList.size(), before + 1);
    const Match::MatchEvent& in = match->eventList.back();
    EXPECT_EQ(in.eventType, MatchEventType::PlayerIn);
    EXPECT_EQ(in.gameTime, 61);
    EXPECT_EQ(in.player, player);
    EXPECT_EQ(in.goalsHome, -1);
    EXPECT_EQ(in.goalsAway, -1);
    EXPECT_FALSE(in.isHome);

    EXPECT_TRUE(lineUp.RemoveWithEvent(*match, *away, player, 75));
    EXPECT_EQ(lineUp.Count(), 0);
    EXPECT_EQ(match->eventList.back().eventType, MatchEventType::PlayerOut);
    EXPECT_EQ(match->eventList.back().gameTime, 75);

    // A player who is not there still gets his event, and the answer says he was not in the list.
    EXPECT_FALSE(lineUp.RemoveWithEvent(*match, *away, player, 80));
    EXPECT_EQ(match->eventList.size(), before + 3);

    ListOfPlayers::GenerateMatchEvent(*match, *home, home->Players()->Player(0), MatchEventType::Injury, 12);
    EXPECT_TRUE(match->eventList.back().isHome);
    EXPECT_EQ(match->eventList.back().eventType, MatchEventType::Injury);
}

TEST_F(LineUpEventsTest, RemovingWithEventFromASquadLeavesItsCountsAlone) {
    MakeMatch();
    auto player = home->Players()->Player(0);
    const int total = home->NumPlayersTotal();
    EXPECT_TRUE(home->Players()->RemoveWithEvent(*match, *home, player, 30));
    EXPECT_EQ(home->NumPlayersTotal(), total);
}

} // namespace
} // namespace zorbalo
