// Pictures of the standings as a coach sees them after a league day, at a portrait phone's, a landscape
// phone's and a desktop window's size: a full division of 20 clubs with a present coach's club, and a short
// second division with a club not placed yet. Each also checks that nothing of the screen lies outside its
// canvas.
#include <gtest/gtest.h>

#include <memory>

#include "screens/matchday/MatchDayFixture.h"
#include "screens/matchday/StandingsView.h"

namespace zorbalo::testing {
namespace {

class StandingsViewPicturesTest : public MatchDayTest {
protected:
    void Show(const std::shared_ptr<Division>& shown, const std::string& name) {
        auto listed = std::make_shared<ListOfDivisions>();
        for (const auto& d : divisions)
            listed->Add(d);
        platform::StartTask(Canvas(), controller->ShowDivisionStandingsView(shown, listed, 12, 0, nullptr),
                            "Test.ShowDivisionStandingsView");
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        auto* view = UiHarness::FindComponent<StandingsView>("_Canvas/StandingsView");
        ASSERT_TRUE(view);
        EXPECT_EQ(UiHarness::GeometryErrors(view->gameObject()), std::vector<std::string>{});
        SaveAtThreeSizes("standings-" + name);
    }
};

TEST_F(StandingsViewPicturesTest, AFullDivisionAndAShortOne) {
    MakeDivisions(1, 20);
    MakeDivisions(1, 6);
    for (int c = 0; c < 20; ++c) {
        auto& s = divisions[0]->teams.Get(c)->teamSeason;
        s.matchesWon = (20 - c) / 2;
        s.matchesDrawn = c % 4;
        s.matchesLost = 11 - s.matchesWon - s.matchesDrawn / 2;
        s.points = 3 * s.matchesWon + s.matchesDrawn;
        s.goalsFor = 30 - c;
        s.goalsAgainst = 8 + c;
    }
    MakePresent(*divisions[0]->teams.Get(4));
    divisions[1]->teams.Get(5)->teamSeason.leaguePosition = 0;
    Show(divisions[0], "full");
    controller->gameObject()->FindPath("StandingsView")->GetComponent<StandingsView>()->BackButtonPressed();
    harness->RunFrames(2);
    Show(divisions[1], "short");
}

} // namespace
} // namespace zorbalo::testing
