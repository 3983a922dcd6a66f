// Pictures of the cup draw as a coach sees it from the club screen, at a portrait phone's, a landscape phone's
// and a desktop window's size: a national round of eight ties with five clubs skipping it. It also checks that
// nothing of the screen lies outside its canvas.
#include <gtest/gtest.h>

#include "screens/matchday/CupDrawView.h"
#include "screens/matchday/MatchDayFixture.h"

namespace zorbalo::testing {
namespace {

class CupDrawViewPicturesTest : public MatchDayTest {};

TEST_F(CupDrawViewPicturesTest, ARoundWithByes) {
    MakeDivisions(1, 21);
    const auto national = static_cast<size_t>(CompetitionType::NationalCup);
    for (int c = 0; c < 21; ++c) {
        const auto club = divisions[0]->teams.Get(c);
        dataManager->allTeams->Add(club);
        club->teamSeason.isInCup[national] = c < 16 ? IsInCup::Playing : IsInCup::SkipNext;
        club->teamSeason.cupOrder[national] = (c * 7) % 16;
    }
    controller->ShowCupDrawView(divisions[0]->teams.Get(3));
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    auto* view = UiHarness::FindComponent<CupDrawView>("_Canvas/CupDrawView");
    ASSERT_TRUE(view);
    EXPECT_EQ(UiHarness::GeometryErrors(view->gameObject()), std::vector<std::string>{});
    SaveAtThreeSizes("cupdraw");
}

} // namespace
} // namespace zorbalo::testing
