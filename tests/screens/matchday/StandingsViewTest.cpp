// The standings screen through the harness: the table of a division with its order, empty positions and coach
// colours, the in-place sort of every listed division, paging with the buttons' states, and the count-down in
// frames at the harness's 1/64 s step, started from a task inside a frame as the season loop starts it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/BooleanObj.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Text.h"
#include "screens/club/PlayerListView.h"
#include "screens/matchday/MatchDayFixture.h"
#include "screens/matchday/StandingsView.h"
#include "ui/ResizeCellGroup.h"

namespace zorbalo::testing {
namespace {

constexpr const char* kScreen = "_Canvas/StandingsView";
constexpr const char* kRows = "_Canvas/StandingsView/TablePanel/Viewport/Content";

// The routine started in the frame after the call, from a task: that frame is frame 0.
platform::Task OpenInNextFrame(ScreenController* controller, std::shared_ptr<Division> shown,
                               std::shared_ptr<ListOfDivisions> list, int round, int seconds, bool* done) {
    co_await platform::NextFrame{};
    co_await controller->ShowDivisionStandingsView(std::move(shown), std::move(list), round, seconds, nullptr);
    *done = true;
}

class StandingsViewTest : public MatchDayTest {
protected:
    void TearDown() override {
        listed = nullptr;
        MatchDayTest::TearDown();
    }

    // The main divisions of the world, as a list shared with the screen.
    void MakeWorld(int count, int clubsEach) {
        MakeDivisions(count, clubsEach);
        listed = std::make_shared<ListOfDivisions>();
        for (const auto& d : divisions)
            listed->Add(d);
    }

    // Opens the screen and runs it until it shows; frame counts from the frame the routine started in.
    StandingsView* Open(const std::shared_ptr<Division>& shown, int round = 5, int seconds = 0) {
        done = false;
        platform::StartTask(Canvas(), OpenInNextFrame(controller, shown, listed, round, seconds, &done),
                            "Test.ShowDivisionStandingsView");
        harness->RunFrames(1);
        frame = 0;
        return UiHarness::FindComponent<StandingsView>(kScreen);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            harness->RunFrames(1);
            ++frame;
        }
    }

    static std::vector<platform::GameObject*> Rows() { return ListRowsAt(kRows); }
    static bool Interactable(std::string_view button) {
        const auto* b = UiHarness::FindComponent<platform::Button>(std::string(kScreen) + "/" + std::string(button));
        return b && b->interactable;
    }
    void TapRow(platform::GameObject* row) {
        const platform::PointerPosition at = UiHarness::CenterOf(row);
        const platform::PointerHandler* handler = platform::PointerInput::PressHandlerAt(at);
        ASSERT_TRUE(handler && handler->gameObject() == row) << "the row's own button does not catch the tap";
        harness->TapAt(at);
        ++frame;
    }

    std::shared_ptr<ListOfDivisions> listed;
};

TEST_F(StandingsViewTest, TheTableListsTheClubsByPositionAndEveryListedDivisionIsSortedInPlace) {
    MakeWorld(2, 4);
    // Shuffled positions with a club not placed yet (0), in both divisions; the second division is shown.
    const std::vector<int> positions = {3, 0, 1, 2};
    for (const auto& d : divisions)
        for (int c = 0; c < 4; ++c) {
            auto& s = d->teams.Get(c)->teamSeason;
            s.leaguePosition = positions[static_cast<size_t>(c)];
            s.points = 10 + c;
            s.goalsFor = 20 + c;
            s.goalsAgainst = 5 + c;
            s.matchesWon = c;
            s.matchesDrawn = 2 * c;
            s.matchesLost = 7 - c;
        }
    const auto placedFirst = divisions[1]->teams.Get(2);
    const auto notPlaced = divisions[1]->teams.Get(1);
    MakePresent(*placedFirst);
    divisions[1]->teams.Get(3)->SetCoach(nullptr);
    dataManager->properties.currentSeasonNumber = 3;

    ASSERT_TRUE(Open(divisions[1], 5));
    Step(ScreenTest::SHOW_FRAMES);

    // Both divisions' own lists are in table order now: the unplaced club first, then 1, 2, 3.
    for (const auto& d : divisions) {
        std::vector<int> order;
        for (int c = 0; c < d->teams.Count(); ++c)
            order.push_back(d->teams.Get(c)->teamSeason.leaguePosition);
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3})) << d->GetName();
    }
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/TitleBar/Title"), "League table, round 5");
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/Subtitle"), divisions[1]->GetName());
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/Season"), "Season 3");

    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(CellText(rows[0], "Team/Name"), notPlaced->Name());
    EXPECT_EQ(CellText(rows[0], "LeaguePosition"), "");
    EXPECT_EQ(CellText(rows[1], "Team/Name"), placedFirst->Name());
    EXPECT_EQ(CellText(rows[1], "LeaguePosition"), "1");
    // The club in table row 2 was club 3 of the list: its record shows in the row.
    EXPECT_EQ(CellText(rows[2], "LeaguePosition"), "2");
    EXPECT_EQ(CellText(rows[2], "Points"), "13");
    EXPECT_EQ(CellText(rows[2], "Goals/GoalsFor"), "23");
    EXPECT_EQ(CellText(rows[2], "Goals/GoalsAgainst"), "8");
    EXPECT_EQ(CellText(rows[2], "MatchesWon"), "3");
    EXPECT_EQ(CellText(rows[2], "MatchesDrawn"), "6");
    EXPECT_EQ(CellText(rows[2], "MatchesLost"), "4");
    // Name colours: the present coach's, and for the club without a coach the standard coach colour.
    ASSERT_NE(dataManager->COLOR_COACH_HUMAN, dataManager->COLOR_COACH_STANDARD);
    const auto colourOf = [](platform::GameObject* row) {
        return row->FindPath("Team/Name")->GetComponent<platform::Text>()->color;
    };
    EXPECT_EQ(colourOf(rows[1]), dataManager->COLOR_COACH_HUMAN);
    EXPECT_EQ(colourOf(rows[2]), dataManager->COLOR_COACH_STANDARD);
    EXPECT_EQ(colourOf(rows[0]), dataManager->COLOR_COACH_STANDARD);
    // The rows in view are the clubs of the division.
    EXPECT_EQ(UiHarness::FindComponent<ResizeCellGroup>(kRows)->maxElementsInView, 4);
}

TEST_F(StandingsViewTest, PagingMovesThroughTheListAndTheButtonsFollowThePosition) {
    struct Case {
        int divisionCount;
        int shown;  // index of the division asked for; -1 for one not in the list
        int round;
        int opened; // index the screen opens on
        bool previous;
        bool next;
        const char* title;
    };
    const Case cases[] = {
        {3, 0, 1, 0, false, true, "League table, round 1"},
        {3, 2, 7, 2, true, false, "League table, round 7"},
        {3, 1, 2, 1, true, true, "League table, round 2"},
        {3, -1, 0, 0, false, true, "League table"},
        {1, 0, 0, 0, false, false, "League table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.divisionCount << " divisions, asked " << c.shown);
        MakeWorld(c.divisionCount, 3);
        const auto outside = std::make_shared<Division>(9, DivisionType::Main);
        StandingsView* view = Open(c.shown < 0 ? outside : divisions[static_cast<size_t>(c.shown)], c.round);
        ASSERT_TRUE(view);
        Step(ScreenTest::SHOW_FRAMES);
        EXPECT_EQ(view->currentDivisionIndex, c.opened);
        EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/TitleBar/Title"), c.title);
        EXPECT_EQ(Interactable("PreviousButton"), c.previous);
        EXPECT_EQ(Interactable("NextButton"), c.next);
        view->BackButtonPressed();
        Step(2);
        EXPECT_TRUE(done);
        for (const auto& d : divisions)
            d->teams.Clear();
        divisions.clear();
        dataManager->allDivisions->Clear();
    }

    // Next and previous through the buttons: the table and the subtitle follow, the old rows go.
    MakeWorld(2, 4);
    divisions[1]->teams.Get(0)->SetName("Segunda Primeiro");
    ASSERT_TRUE(Open(divisions[0]));
    Step(ScreenTest::SHOW_FRAMES);
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/NextButton"));
    Step(2);
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/Subtitle"), divisions[1]->GetName());
    ASSERT_EQ(Rows().size(), 4u);
    EXPECT_EQ(CellText(Rows()[0], "Team/Name"), "Segunda Primeiro");
    EXPECT_TRUE(Interactable("PreviousButton"));
    EXPECT_FALSE(Interactable("NextButton"));
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/PreviousButton"));
    Step(2);
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/Subtitle"), divisions[0]->GetName());
    EXPECT_EQ(Rows().size(), 4u);
    EXPECT_FALSE(Interactable("PreviousButton"));
}

TEST_F(StandingsViewTest, TheCountDownSetsTheBackFlagOnTimeAndAPressStartsItAgain) {
    MakeWorld(1, 4);
    struct Case {
        int seconds;
        int tapAt;
        int endFrame;
    };
    // 64 frames a second, counted from the frame the routine started in.
    for (const Case c : {Case{10, -1, 640}, Case{3, -1, 192}, Case{10, 600, 1240}}) {
        SCOPED_TRACE(::testing::Message() << c.seconds << " s, tap at " << c.tapAt);
        ASSERT_TRUE(Open(divisions[0], 1, c.seconds));
        EXPECT_EQ(FrameOfEnd(3000, c.tapAt), c.endFrame);
        Step();
        EXPECT_EQ(UiHarness::Find(kScreen), nullptr) << "the controller destroys the screen";
    }
    // Without a count-down only the back button ends it.
    ASSERT_TRUE(Open(divisions[0], 1, 0));
    EXPECT_EQ(FrameOfEnd(2000), -1);
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/BackButton"));
    Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(UiHarness::Find(kScreen), nullptr);
}

TEST_F(StandingsViewTest, AnOpenSquadListHoldsTheCountDownAndItsClosingStartsItAgain) {
    MakeWorld(1, 4);
    StandingsView* view = Open(divisions[0], 1, 10);
    ASSERT_TRUE(view);
    Step(300);
    // While a squad list shows, the count-down holds still.
    view->pauseTimer = true;
    const float left = view->secondsTimer;
    EXPECT_EQ(FrameOfEnd(1500), -1);
    EXPECT_FLOAT_EQ(view->secondsTimer, left);
    // A row's tap opens that club's squad list, which holds the count-down while it shows; its back button
    // closes it, the hold ends and a full count-down runs from there.
    view->pauseTimer = false;
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    TapRow(rows[1]);
    auto* squad = UiHarness::FindComponent<PlayerListView>("_Canvas/PlayerListView");
    ASSERT_NE(squad, nullptr);
    EXPECT_EQ(squad->myTeam, divisions[0]->teams.Get(1));
    EXPECT_TRUE(view->pauseTimer);
    const float held = view->secondsTimer;
    EXPECT_EQ(FrameOfEnd(frame + 1500), -1);
    EXPECT_FLOAT_EQ(view->secondsTimer, held);
    ASSERT_TRUE(harness->Press("_Canvas/PlayerListView/BackButton"));
    const int closedIn = frame;
    EXPECT_FALSE(view->pauseTimer);
    EXPECT_EQ(FrameOfEnd(frame + 3000), closedIn + 640);
}

} // namespace
} // namespace zorbalo::testing
