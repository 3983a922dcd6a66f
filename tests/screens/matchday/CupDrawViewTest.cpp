// The cup draw through the harness: a round with byes (ties in draw order, then the skipping clubs by name with
// the shading started again, eliminated and absent clubs left out), switching to the international cup and a
// world without one, the round after the final, no club in either cup, and taps in sale and normal mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Text.h"
#include "screens/club/PlayerListView.h"
#include "screens/matchday/CupDrawView.h"
#include "screens/matchday/MatchDayFixture.h"

namespace zorbalo::testing {
namespace {

constexpr const char* kScreen = "_Canvas/CupDrawView";
constexpr const char* kList = "_Canvas/CupDrawView/ListPanel/Viewport/Content";

constexpr auto kNational = static_cast<size_t>(CompetitionType::NationalCup);
constexpr auto kInternational = static_cast<size_t>(CompetitionType::InternationalCup);

class CupDrawViewTest : public MatchDayTest {
protected:
    // Clubs of one main division, every one in the world's club list, none in either cup yet.
    void MakeWorld(int clubs) {
        MakeDivisions(1, clubs);
        for (int c = 0; c < clubs; ++c)
            dataManager->allTeams->Add(Club(c));
    }
    std::shared_ptr<Team> Club(int c) const { return divisions[0]->teams.Get(c); }
    void InCup(int c, size_t cup, IsInCup state, int order = -1) const {
        Club(c)->teamSeason.isInCup[cup] = state;
        Club(c)->teamSeason.cupOrder[cup] = order;
    }
    void AddInternationalDivision() {
        dataManager->allDivisions->Add(std::make_shared<Division>(2, DivisionType::International));
    }
    CupDrawView* Open(std::shared_ptr<Team> base = nullptr) {
        controller->ShowCupDrawView(std::move(base));
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        return UiHarness::FindComponent<CupDrawView>(kScreen);
    }
    static std::vector<platform::GameObject*> Rows() { return ListRowsAt(kList); }
    // The list as lines: "title:TEXT", "tie:NAME1|NAME2", "club:NAME".
    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (auto* row : Rows()) {
            if (row->FindPath("Team1Prefab"))
                lines.push_back("tie:" + CellText(row, "Team1Prefab/Name") + "|" + CellText(row, "Team2Prefab/Name"));
            else if (row->FindPath("Name"))
                lines.push_back("club:" + CellText(row, "Name"));
            else
                lines.push_back("title:" + CellText(row, "Text"));
        }
        return lines;
    }
    static platform::UiColor Shade(platform::GameObject* row) {
        return row->FindPath("DisplayBackground")->GetComponent<platform::Image>()->color;
    }
    static bool Interactable(std::string_view button) {
        const auto* b = UiHarness::FindComponent<platform::Button>(std::string(kScreen) + "/" + std::string(button));
        return b && b->interactable;
    }
    static std::string Title() { return UiHarness::ReadText(std::string(kScreen) + "/Title/Text"); }
    void TapOn(platform::GameObject* panel) {
        platform::GameObject* select = panel->FindPath("Select");
        ASSERT_TRUE(select);
        const platform::PointerPosition at = UiHarness::CenterOf(select);
        ASSERT_EQ(platform::PointerInput::TargetAt(at), select);
        harness->TapAt(at);
    }
};

TEST_F(CupDrawViewTest, TiesInDrawOrderThenTheSkippingClubsByNameWithTheShadingStartedAgain) {
    MakeWorld(10);
    // Ties from the draw order 0..3: clubs 5 and 2, then 7 and 0. Skipping: clubs 9, 4 and 6, renamed so that
    // their names sort against world order. Club 1 is out, club 3 and club 8 never entered.
    InCup(5, kNational, IsInCup::Playing, 0);
    InCup(2, kNational, IsInCup::Playing, 1);
    InCup(7, kNational, IsInCup::Playing, 2);
    InCup(0, kNational, IsInCup::Playing, 3);
    Club(9)->SetName("Alfama");
    Club(4)->SetName("Zebreiros");
    Club(6)->SetName("Mirandela");
    for (int c : {9, 4, 6})
        InCup(c, kNational, IsInCup::SkipNext);
    InCup(1, kNational, IsInCup::Eliminated);

    ASSERT_TRUE(Open());
    EXPECT_EQ(Title(), "National Cup");
    const std::vector<std::string> expected = {
        "title:Cup matches",
        "tie:" + Club(5)->Name() + "|" + Club(2)->Name(),
        "tie:" + Club(7)->Name() + "|" + Club(0)->Name(),
        "title:Skipping next round",
        "club:Alfama",
        "club:Mirandela",
        "club:Zebreiros",
    };
    EXPECT_EQ(Lines(), expected);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), expected.size());
    EXPECT_NE(Shade(rows[1]), Shade(rows[2]));
    EXPECT_EQ(Shade(rows[4]), Shade(rows[1])) << "the skipping clubs start light again";
    EXPECT_EQ(Shade(rows[5]), Shade(rows[2]));
    // No international division: the next button never lets the international cup be shown.
    EXPECT_FALSE(Interactable("PreviousButton"));
    EXPECT_FALSE(Interactable("NextButton"));
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/BackButton"));
    harness->RunFrames(1);
    EXPECT_EQ(UiHarness::Find(kScreen), nullptr);
}

TEST_F(CupDrawViewTest, TheButtonsSwitchBetweenTheTwoCupsOnlyWhenBothHaveClubs) {
    MakeWorld(6);
    InCup(0, kNational, IsInCup::Playing, 0);
    InCup(1, kNational, IsInCup::Playing, 1);
    // An international division, but nobody in its cup yet: the next button stays disabled.
    AddInternationalDivision();
    CupDrawView* view = Open();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->internationalCupTeams.Count() == 0);
    EXPECT_FALSE(Interactable("NextButton"));
    view->Close();
    harness->RunFrames(1);

    InCup(4, kInternational, IsInCup::Playing, 1);
    InCup(5, kInternational, IsInCup::Playing, 0);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Interactable("NextButton"));
    EXPECT_FALSE(Interactable("PreviousButton"));
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/NextButton"));
    harness->RunFrames(4);
    EXPECT_EQ(Title(), "International Cup");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"title:Cup matches", "tie:" + Club(5)->Name() + "|" + Club(4)->Name()}));
    EXPECT_FALSE(Interactable("NextButton"));
    EXPECT_TRUE(Interactable("PreviousButton"));
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/PreviousButton"));
    harness->RunFrames(4);
    EXPECT_EQ(Title(), "National Cup");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"title:Cup matches", "tie:" + Club(0)->Name() + "|" + Club(1)->Name()}));
    EXPECT_TRUE(Interactable("NextButton"));
    EXPECT_FALSE(Interactable("PreviousButton"));
    UiHarness::FindComponent<CupDrawView>(kScreen)->Close();
    harness->RunFrames(1);

    // Only the international cup has clubs: it is shown at once, both buttons disabled.
    for (int c : {0, 1})
        InCup(c, kNational, IsInCup::Eliminated);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Title(), "International Cup");
    EXPECT_FALSE(Interactable("NextButton"));
    EXPECT_FALSE(Interactable("PreviousButton"));
}

TEST_F(CupDrawViewTest, AfterTheFinalAndWithNoClubAtAllTheScreenStillShowsAndCloses) {
    MakeWorld(4);
    // After the final: the winner alone is still Playing; its tie's second half stays as the template has it.
    InCup(2, kNational, IsInCup::Playing, 0);
    InCup(1, kNational, IsInCup::Eliminated);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"title:Cup matches", "tie:" + Club(2)->Name() + "|"}));
    UiHarness::FindComponent<CupDrawView>(kScreen)->Close();
    harness->RunFrames(1);

    // Nobody in either cup: the national cup's title over an empty list, visible, its back button working.
    InCup(2, kNational, IsInCup::Eliminated);
    AddInternationalDivision();
    CupDrawView* view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(), "National Cup");
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(Interactable("NextButton"));
    EXPECT_FALSE(Interactable("PreviousButton"));
    EXPECT_FLOAT_EQ(view->gameObject()->GetComponent<platform::CanvasGroup>()->alpha, 1.0f);
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/BackButton"));
    harness->RunFrames(1);
    EXPECT_EQ(UiHarness::Find(kScreen), nullptr);
}

TEST_F(CupDrawViewTest, InSaleModeEveryClubOpensItsSquadListAndInNormalModeNone) {
    MakeWorld(4);
    InCup(0, kNational, IsInCup::Playing, 0);
    InCup(1, kNational, IsInCup::Playing, 1);
    InCup(3, kNational, IsInCup::SkipNext);
    for (const bool sale : {false, true}) {
        SCOPED_TRACE(sale ? "sale mode" : "normal mode");
        logged.clear();
        CupDrawView* view = Open(sale ? Club(2) : nullptr);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->viewMode, sale ? CupDrawView::CupDrawViewMode::Sale : CupDrawView::CupDrawViewMode::Normal);
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), 4u);
        TapOn(rows[1]->FindPath("Team1Prefab"));
        TapOn(rows[1]->FindPath("Team2Prefab"));
        TapOn(rows[3]);
        // Each tap opened a squad list on behalf of the base club.
        std::vector<PlayerListView*> lists;
        for (int i = 0; i < Canvas()->ChildCount(); ++i)
            if (auto* list = Canvas()->Child(i)->GetComponent<PlayerListView>(); list && !list->IsClosed())
                lists.push_back(list);
        ASSERT_EQ(lists.size(), sale ? 3u : 0u);
        for (PlayerListView* list : lists) {
            EXPECT_EQ(list->baseTeam, Club(2));
            list->Close();
        }
        view->Close();
        harness->RunFrames(1);
    }
}

} // namespace
} // namespace zorbalo::testing
