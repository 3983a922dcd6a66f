// Pictures of the match-day screen as a player sees it, at a portrait phone's, a landscape phone's and a
// desktop window's size: a league day of several divisions in play, a break, a cup day in extra time, the
// penalty panel with the taker list and a shoot-out in progress. Each also checks that nothing of the screen
// lies outside its canvas.
#include <gtest/gtest.h>

#include "screens/matchday/MatchDayFixture.h"

namespace zorbalo::testing {
namespace {

class MatchesViewPicturesTest : public MatchDayTest {
protected:
    void Save(const std::string& name) {
        EXPECT_EQ(UiHarness::GeometryErrors(view->gameObject()), std::vector<std::string>{});
        SaveAtThreeSizes("matchday-" + name);
    }
    // Gates of some thousands, the first match sold out.
    void SetGates() {
        for (size_t i = 0; i < played.size(); ++i) {
            const auto& m = played[i];
            m->homeTeam->stadium->SetNumberSeats(30000);
            m->attendance = i == 0 ? 30000 : 8000 + static_cast<int64_t>(i) * 1731;
        }
    }
    // Frames until the clock shows the minute.
    void RunToMinute(int minute) {
        while (view && view->gameTime < minute && frame < 20000)
            Step();
    }
};

TEST_F(MatchesViewPicturesTest, ALeagueDayOfSeveralDivisionsInPlay) {
    ZorbaloOptions::matchSpeedNoHuman = 50;
    MakeLeagueDay(3, 6);
    SetGates();
    StartDay();
    RunToMinute(38);
    ASSERT_TRUE(view);
    EXPECT_EQ(UiHarness::ReadText("_Canvas/MatchesView/Clock/Time"), "38");
    Save("league");
}

} // namespace
} // namespace zorbalo::testing
