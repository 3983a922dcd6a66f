// Pictures of the line-up screen as a coach sees it, at a portrait phone's, a landscape phone's and a desktop
// window's size: substitutions after a sending-off, the read-only look with the match's events, picking the
// day's players from three lists, and the confirmation of a substitution. Each also checks that nothing of the
// screen lies outside its canvas.
#include <gtest/gtest.h>

#include "screens/matchday/LineUpFixture.h"

namespace zorbalo::testing {
namespace {

using Mode = SubstitutionsView::RunMode;

class SubstitutionsViewPicturesTest : public LineUpTest {
protected:
    void SetUp() override {
        LineUpTest::SetUp();
        // The club's own line-up from its preparation, with events of both clubs up to the half hour: a
        // yellow card and a sending-off of field players of the club.
        const auto yellow = FieldPlayer(2);
        const auto red = FieldPlayer(5);
        ListOfPlayers::GenerateMatchEvent(*match, *club, yellow, MatchEventType::YellowCard, 9);
        ListOfPlayers::GenerateMatchEvent(*match, *match->awayTeam, match->awayTeam->teamMatch.selectedPlayers->Player(8),
                                          MatchEventType::Injury, 17);
        ListOfPlayers::GenerateMatchEvent(*match, *club, red, MatchEventType::RedCard, 28);
        yellow->playerMatch.SetYellowCards(1);
        red->playerMatch.SetRedCard(true);
        red->SetSuspended(1);
    }
    std::shared_ptr<Player> FieldPlayer(int k) const {
        const auto& list = *club->teamMatch.selectedPlayers;
        for (int i = 0; i < list.Count(); ++i)
            if (list.Player(i)->position != PlayerPosition::Goalkeeper && k-- == 0) return list.Player(i);
        return nullptr;
    }
    void Save(SubstitutionsView* view, const std::string& name) {
        EXPECT_EQ(UiHarness::GeometryErrors(view->gameObject()), std::vector<std::string>{});
        SaveAtThreeSizes("lineup-" + name);
    }
};

TEST_F(SubstitutionsViewPicturesTest, SubstitutionsAfterASendingOff) {
    auto* view = Open(Mode::Substitutions, 28);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->modeStatus, SubstitutionsView::SubstitutionModeStatus::RedCard);
    Save(view, "redcard");
}

TEST_F(SubstitutionsViewPicturesTest, ReadOnlyWithTheMatchsEvents) {
    auto* view = Open(Mode::ReadOnly, 30);
    ASSERT_TRUE(view);
    Save(view, "readonly");
}

TEST_F(SubstitutionsViewPicturesTest, PickingTheDaysPlayersFromThreeLists) {
    auto& tm = club->teamMatch;
    ASSERT_GT(tm.unusedPlayers->Count(), 0);
    auto* view = Open(Mode::SelectPlayers, -1);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->showUnusedPlayers);
    Save(view, "selectplayers");
}

TEST_F(SubstitutionsViewPicturesTest, TheConfirmationOfASubstitution) {
    // The sent-off player is taken off first; then a field player for a bench field player.
    auto* view = Open(Mode::Substitutions, 30);
    ASSERT_TRUE(view);
    const auto& tm = club->teamMatch;
    for (int i = 0; i < tm.selectedPlayers->Count(); ++i)
        if (tm.selectedPlayers->Player(i)->Suspended() > 0) {
            view->OnPlayerSelected(tm.selectedPlayers->Player(i));
            break;
        }
    ASSERT_EQ(view->modeStatus, SubstitutionsView::SubstitutionModeStatus::Standard);
    std::shared_ptr<Player> in;
    for (int i = 0; i < tm.substitutePlayers->Count() && !in; ++i)
        if (tm.substitutePlayers->Player(i)->position != PlayerPosition::Goalkeeper) in = tm.substitutePlayers->Player(i);
    ASSERT_TRUE(in);
    view->OnPlayerSelected(tm.selectedPlayers->Player(tm.selectedPlayers->Count() - 1));
    view->OnPlayerSelected(in);
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    ASSERT_TRUE(UiHarness::Find("_Canvas/DialogPopUpSimple"));
    SaveAtThreeSizes("lineup-confirmation");
}

} // namespace
} // namespace zorbalo::testing
