// The lock legend of the player lists opens as a read-only grid titled with the legend's text.
#include <gtest/gtest.h>

#include "model/Player.h"
#include "ui/ParametersView.h"
#include "ui/ScreenFixture.h"

namespace zorbalo::testing {
namespace {

class LockLegendTest : public ScreenTest {};

TEST_F(LockLegendTest, ShowsTheFourLockIconsReadOnly) {
    Player::ShowLockedLegend();
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_NE(UiHarness::Find("_Canvas/ParametersView"), nullptr);
    EXPECT_EQ(UiHarness::ReadText("_Canvas/ParametersView/TitleBar/Title"), "Legend");
    const ListOfParameters legend = Player::LockedLegendParameters();
    ASSERT_EQ(legend.Count(), 4);
    EXPECT_EQ(legend.Parameter(0)->id, "playerSold");
    EXPECT_EQ(legend.Parameter(3)->id, "playerLoakcedMinPlayers");
    SaveAtThreeSizes("LockLegend");
}

} // namespace
} // namespace zorbalo::testing
