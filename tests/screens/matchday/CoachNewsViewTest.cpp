// The coach news screen through the harness: news of every kind as rows (two for a firing followed by a
// hiring or an invitation, the firing first), the game's news list emptied when the screen closes by its
// count-down or its back button, the count-down in frames at the harness's 1/64 s step started from a task
// inside a frame as the season loop starts it, a press starting it again, its pause flag, and a screen taken
// away.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "foundation/BooleanObj.h"
#include "model/ListOfCoaches.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/matchday/CoachNewsView.h"
#include "screens/matchday/ListScreenChecks.h"
#include "screens/matchday/MatchDayFixture.h"
#include "world/GameConstants.h"

namespace zorbalo::testing {
namespace {

constexpr const char* kScreen = "_Canvas/CoachNewsView";
constexpr const char* kRows = "_Canvas/CoachNewsView/NewsPanel/Viewport/Content";

// The routine started in the frame after the call, from a task: that frame is frame 0.
platform::Task OpenInNextFrame(ScreenController* controller, float seconds, bool* done) {
    co_await platform::NextFrame{};
    co_await controller->ShowCoachNews(seconds);
    *done = true;
}

class CoachNewsViewTest : public MatchDayTest {
protected:
    void SetUp() override {
        MatchDayTest::SetUp();
        MakeDivisions(1, 6);
        unemployed = std::make_shared<Coach>("Sem Clube", 700, 40);
    }
    void TearDown() override {
        news().Clear();
        unemployed = nullptr;
        MatchDayTest::TearDown();
    }

    ZorLimitedList& news() const { return dataManager->properties.coachEventNews; }
    std::shared_ptr<Team> Club(int i) const { return divisions[0]->teams.Get(i); }
    void AddNews(std::shared_ptr<Coach> fired, std::shared_ptr<Team> firedClub,
                 std::shared_ptr<Coach> invited, std::shared_ptr<Team> invitedClub,
                 std::shared_ptr<Coach> hired, bool resigned = false) {
        news().Add(std::make_shared<Coach::CoachEventNews>(std::move(fired), std::move(firedClub),
                                                           std::move(invited), std::move(invitedClub),
                                                           std::move(hired), resigned));
    }
    // One item that needs one row: a firing.
    void AddOneFiring() { AddNews(Club(0)->Coach(), Club(0), nullptr, nullptr, nullptr); }

    // Starts the game's news with the seconds and runs the frame the routine starts in (frame 0).
    CoachNewsView* Open(float seconds) {
        done = false;
        platform::StartTask(Canvas(), OpenInNextFrame(controller, seconds, &done), "Test.ShowCoachNews");
        harness->RunFrames(1);
        frame = 0;
        return UiHarness::FindComponent<CoachNewsView>(kScreen);
    }

    std::shared_ptr<Coach> unemployed;
};

TEST_F(CoachNewsViewTest, EveryKindOfNewsShowsItsRowsInOrderAndClosingEmptiesTheGamesList) {
    // One item of each kind, in the order in which they happened.
    AddNews(Club(0)->Coach(), Club(0), nullptr, nullptr, nullptr, true);    // resigned
    AddNews(Club(1)->Coach(), Club(1), nullptr, nullptr, nullptr);          // fired
    AddNews(nullptr, Club(2), Club(3)->Coach(), Club(3), nullptr);          // invited
    AddNews(nullptr, nullptr, nullptr, Club(4), unemployed);                // hired
    AddNews(Club(5)->Coach(), Club(5), nullptr, nullptr, unemployed);       // fired, then hired
    AddNews(Club(4)->Coach(), Club(4), Club(1)->Coach(), Club(1), nullptr); // fired, then invited
    const auto& icons = *controller;
    struct Row {
        std::string coach;
        std::string club1;
        std::string club2;  // empty: no second panel
        std::string action; // empty: no action word
        std::shared_ptr<platform::Sprite> icon;
    };
    const auto upper = [](const std::shared_ptr<Team>& club) {
        std::string name = club->Name();
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return name;
    };
    const std::vector<Row> expected = {
        {Club(0)->Coach()->Name(), upper(Club(0)), "", "RESIGNED", icons.coachResignedIcon},
        {Club(1)->Coach()->Name(), upper(Club(1)), "", "SACKED", icons.coachFiredIcon},
        {Club(3)->Coach()->Name(), upper(Club(2)), upper(Club(3)), "", icons.coachInvitedIcon},
        {"Sem Clube", upper(Club(4)), "", "HIRED", icons.coachHiredIcon},
        {Club(5)->Coach()->Name(), upper(Club(5)), "", "SACKED", icons.coachFiredIcon},
        {"Sem Clube", upper(Club(5)), "", "HIRED", icons.coachHiredIcon},
        {Club(4)->Coach()->Name(), upper(Club(4)), "", "SACKED", icons.coachFiredIcon},
        {Club(1)->Coach()->Name(), upper(Club(4)), upper(Club(1)), "", icons.coachInvitedIcon},
    };
    ASSERT_TRUE(icons.coachFiredIcon && icons.coachHiredIcon && icons.coachInvitedIcon &&
                icons.coachResignedIcon);

    ASSERT_TRUE(Open(GameConstants::COACH_NEWS_WAIT_TIME));
    FrameOfEnd(ScreenTest::SHOW_FRAMES);
    const auto rows = ListRowsAt(kRows);
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "row " << i);
        const Row& e = expected[i];
        EXPECT_EQ(CellText(rows[i], "Coach/Text"), e.coach);
        EXPECT_EQ(CellText(rows[i], "Panel1/TeamName"), e.club1);
        EXPECT_EQ(rows[i]->FindPath("Panel2")->activeSelf(), !e.club2.empty());
        if (!e.club2.empty()) {
            EXPECT_EQ(CellText(rows[i], "Panel2/TeamName"), e.club2);
        }
        EXPECT_EQ(rows[i]->FindPath("TxtAction")->activeSelf(), !e.action.empty());
        if (!e.action.empty()) {
            EXPECT_EQ(CellText(rows[i], "TxtAction/Text"), e.action);
        }
        EXPECT_EQ(rows[i]->FindPath("ImgAction")->GetComponent<platform::Image>()->sprite, e.icon);
    }
    // Rows alternate light and dark, the first light, through the rows of one item too.
    ExpectListShading(rows);
    EXPECT_EQ(news().Count(), 6) << "the news stay while they are shown";

    // Closed by its count-down: the game's news are gone, and so is the screen.
    EXPECT_EQ(FrameOfEnd(2000), 640);
    EXPECT_EQ(news().Count(), 0);
    harness->RunFrames(1);
    EXPECT_EQ(UiHarness::Find(kScreen), nullptr);

    // Closed by its back button, without a count-down.
    AddOneFiring();
    ASSERT_TRUE(Open(0.0f));
    EXPECT_EQ(FrameOfEnd(1000), -1);
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/BackButton"));
    harness->RunFrames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(news().Count(), 0);
    EXPECT_EQ(UiHarness::Find(kScreen), nullptr);
}

TEST_F(CoachNewsViewTest, TheCountDownClosesOnTimeAndAPressStartsItAgain) {
    struct Case {
        float seconds;
        int tapAt;
        int endFrame;
    };
    // 64 frames a second, counted from the frame the routine started in.
    for (const Case c : {Case{GameConstants::COACH_NEWS_WAIT_TIME, -1, 640}, Case{3.0f, -1, 192},
                         Case{GameConstants::COACH_NEWS_WAIT_TIME, 600, 1240}}) {
        SCOPED_TRACE(::testing::Message() << c.seconds << " s, tap at " << c.tapAt);
        AddOneFiring();
        ASSERT_TRUE(Open(c.seconds));
        EXPECT_EQ(FrameOfEnd(3000, c.tapAt), c.endFrame);
        EXPECT_EQ(news().Count(), 0);
        harness->RunFrames(1);
        EXPECT_EQ(UiHarness::Find(kScreen), nullptr);
    }
}

TEST_F(CoachNewsViewTest, WhilePausedTheCountDownHoldsStillAFrameAtATime) {
    AddOneFiring();
    CoachNewsView* view = Open(GameConstants::COACH_NEWS_WAIT_TIME);
    ASSERT_TRUE(view);
    FrameOfEnd(100);
    view->pauseTimer = true;
    const float left = view->secondsTimer;
    // The frames go on (a paused count-down that kept the frame would never reach here) and the time stays.
    EXPECT_EQ(FrameOfEnd(1500), -1);
    EXPECT_EQ(frame, 1500);
    EXPECT_FLOAT_EQ(view->secondsTimer, left);
    EXPECT_EQ(news().Count(), 1);
    // Released, it closes after what was left: 540 frames.
    view->pauseTimer = false;
    EXPECT_EQ(FrameOfEnd(3000), 1500 + 540);
    EXPECT_EQ(news().Count(), 0);
}

TEST_F(CoachNewsViewTest, AScreenTakenAwayEndsTheWaitAndLeavesTheNews) {
    // A screen destroyed by someone else never sets its flag: the wait ends when it is gone, and the news
    // that were not closed stay.
    AddOneFiring();
    CoachNewsView* view = Open(0.0f);
    ASSERT_TRUE(view);
    platform::GameObject::Destroy(view->gameObject());
    harness->RunFrames(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(news().Count(), 1);
}

TEST_F(CoachNewsViewTest, AFillAsksForFourFramesOfLayoutAndSoDoesALayoutWithNoneLeft) {
    AddOneFiring();
    CoachNewsView* view = Open(0.0f);
    ASSERT_TRUE(view);
    FrameOfEnd(ScreenTest::SHOW_FRAMES);
    ASSERT_TRUE(view->listFilled);
    ASSERT_EQ(view->ForceRearrange(), 0) << "the pass of the first fill is over";
    view->LoadNews();
    EXPECT_EQ(view->ForceRearrange(), CoachNewsView::REARRANGE_FRAMES);
    FrameOfEnd(ScreenTest::SHOW_FRAMES * 2);
    ASSERT_EQ(view->ForceRearrange(), 0);
    view->ApplyLayouts();
    EXPECT_EQ(view->ForceRearrange(), CoachNewsView::REARRANGE_FRAMES);
    EXPECT_EQ(ListRowsAt(kRows).size(), 1u) << "a new fill replaces the rows";
}

TEST_F(CoachNewsViewTest, TheDevelopersSampleShowsWithoutACountDownAndLeavesTheGamesNews) {
    for (int c = 0; c < divisions[0]->teams.Count(); ++c) {
        dataManager->allTeams->Add(Club(c));
        dataManager->allCoaches->Add(Club(c)->Coach());
    }
    dataManager->allCoaches->Add(unemployed);
    AddOneFiring();
    done = false;
    platform::TaskRef sample =
        platform::StartTask(Canvas(), controller->ShowSimulatedCoachNews(), "Test.Sample");
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    // Three rounds of a resignation, a firing, a firing followed by an invitation and a hiring: 15 rows.
    EXPECT_EQ(ListRowsAt(kRows).size(), 15u);
    harness->RunFrames(1000);
    EXPECT_FALSE(sample.IsDone());
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/BackButton"));
    harness->RunFrames(1);
    EXPECT_TRUE(sample.IsDone());
    EXPECT_EQ(news().Count(), 1);
    dataManager->allTeams->Clear();
    dataManager->allCoaches->Clear();
}

} // namespace
} // namespace zorbalo::testing
