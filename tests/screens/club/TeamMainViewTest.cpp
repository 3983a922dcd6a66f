// The club screen's turn: its opening, panels, squad rows and the ends of the turn.
#include <string>

#include <gtest/gtest.h>

#include "TeamMainFixture.h"
#include "foundation/Util.h"
#include "platform/ui/CanvasGroup.h"

namespace zorbalo::testing {
namespace {

using Answer = ClubTurn::Answer;

TEST_F(TeamMainTest, OpensWithTheSquadAndPlaysTheTurnWithTheBestLineUp) {
    MakeWorld();
    TeamMainView* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->playerObjList.size(), 25u);
    auto* group = screen->gameObject()->GetComponent<platform::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(screen->gameObject()->parent(), Canvas());
    const int frames = ClubTurn::PlayTurn(*harness, screen);
    EXPECT_GT(frames, 0);
    EXPECT_TRUE(human->teamMatch.Prepared());
    harness->RunFrames(2);
    EXPECT_TRUE(ClubTurn::ClubScreens().empty());
}

} // namespace
} // namespace zorbalo::testing
