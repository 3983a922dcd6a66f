// The end-of-season screen through the harness: its places filled (an absent third club and an absent cup
// winner hidden, a club without a coach with an empty coach name in the standard colour), and its count-down
// in frames at the harness's 1/64 s step, started from a task inside a frame as the season loop starts it:
// it presses the screen's own back button, every touch gives the full time again, and 0 s waits for the button;
// and a change of language while it shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/BooleanObj.h"
#include "platform/ui/Text.h"
#include "screens/matchday/EndOfSeasonView.h"
#include "screens/matchday/MatchDayFixture.h"

namespace zorbalo::testing {
namespace {

constexpr const char* kScreen = "_Canvas/EndOfSeasonView";

struct Winners {
    std::shared_ptr<Team> first, second, third, national, international, bestAttack;
};

// The routine started in the frame after the call, from a task: that frame is frame 0.
platform::Task OpenInNextFrame(ScreenController* controller, Winners w, float seconds, bool* done) {
    co_await platform::NextFrame{};
    co_await controller->ShowEndSeasonView(w.first, w.second, w.third, w.national, w.international, w.bestAttack,
                                           seconds);
    *done = true;
}

class EndOfSeasonViewTest : public MatchDayTest {
protected:
    void SetUp() override {
        MatchDayTest::SetUp();
        MakeDivisions(1, 6);
        for (int c = 0; c < 6; ++c)
            club[c] = divisions[0]->teams.Get(c);
    }

    // Opens the screen and runs it one frame; frame counts from the frame the routine started in.
    EndOfSeasonView* Open(const Winners& w, float seconds) {
        done = false;
        platform::StartTask(Canvas(), OpenInNextFrame(controller, w, seconds, &done), "Test.ShowEndSeasonView");
        harness->RunFrames(1);
        frame = 0;
        return UiHarness::FindComponent<EndOfSeasonView>(kScreen);
    }
    Winners AllSix() const { return {club[0], club[1], club[2], club[3], club[4], club[5]}; }


    static std::string Read(std::string_view part) {
        return UiHarness::ReadText(std::string(kScreen) + "/" + std::string(part));
    }
    static bool Shown(std::string_view part) {
        const platform::GameObject* o = UiHarness::Find(std::string(kScreen) + "/" + std::string(part));
        return o && o->activeInHierarchy();
    }
    static platform::UiColor ColourOf(std::string_view part) {
        return UiHarness::FindComponent<platform::Text>(std::string(kScreen) + "/" + std::string(part))->color;
    }

    std::shared_ptr<Team> club[6];
};

TEST_F(EndOfSeasonViewTest, ThePlacesAreFilledAndAnAbsentThirdClubOrCupWinnerIsHidden) {
    MakePresent(*club[0]);
    club[1]->SetCoach(nullptr);
    club[5]->teamSeason.goalsFor = 71;
    struct Case {
        bool third;
        bool national;
        bool international;
    };
    for (const Case c : {Case{true, true, true}, Case{false, true, true}, Case{true, true, false},
                         Case{false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "third " << c.third << ", national " << c.national
                                          << ", international " << c.international);
        Winners w = AllSix();
        if (!c.third) w.third = nullptr;
        if (!c.national) w.national = nullptr;
        if (!c.international) w.international = nullptr;
        // Visible at once, filled, without waiting for a layout pass.
        ASSERT_TRUE(Open(w, 0.0f));
        EXPECT_TRUE(UiHarness::Find(kScreen)->activeSelf());

        EXPECT_EQ(Read("LeaguePanel/First/Team"), club[0]->Name());
        EXPECT_EQ(Read("LeaguePanel/First/Coach"), "Ana");
        EXPECT_EQ(ColourOf("LeaguePanel/First/Coach"), dataManager->COLOR_COACH_HUMAN);
        // The runner-up has no coach: an empty name in the standard coach colour, the club still shown.
        EXPECT_EQ(Read("LeaguePanel/Second/Team"), club[1]->Name());
        EXPECT_EQ(Read("LeaguePanel/Second/Coach"), "");
        EXPECT_EQ(ColourOf("LeaguePanel/Second/Coach"), dataManager->COLOR_COACH_STANDARD);
        EXPECT_TRUE(Shown("LeaguePanel/Second/Shirt"));
        for (const char* part : {"LeaguePanel/Third/Team", "LeaguePanel/Third/Coach", "LeaguePanel/Third/Shirt"})
            EXPECT_EQ(Shown(part), c.third) << part;
        if (c.third) {
            EXPECT_EQ(Read("LeaguePanel/Third/Team"), club[2]->Name());
            EXPECT_EQ(Read("LeaguePanel/Third/Coach"), club[2]->Coach()->Name());
            EXPECT_EQ(ColourOf("LeaguePanel/Third/Coach"), dataManager->COLOR_COACH_STANDARD);
        }
        EXPECT_EQ(Shown("NationalCupPanel"), c.national);
        if (c.national) {
            EXPECT_EQ(Read("NationalCupPanel/Team"), club[3]->Name());
            EXPECT_EQ(Read("NationalCupPanel/Coach"), club[3]->Coach()->Name());
        }
        EXPECT_EQ(Shown("InternationalCupPanel"), c.international);
        if (c.international) {
            EXPECT_EQ(Read("InternationalCupPanel/Team"), club[4]->Name());
        }
        EXPECT_EQ(Read("BestAttackPanel/Team"), club[5]->Name());
        EXPECT_EQ(Read("BestAttackPanel/Goals"), "71");

        ASSERT_TRUE(harness->Press(std::string(kScreen) + "/BackButton"));
        harness->RunFrames(1);
        EXPECT_TRUE(done);
        EXPECT_EQ(UiHarness::Find(kScreen), nullptr);
    }
    EXPECT_EQ(CountLogged(platform::LogLevel::Breadcrumb, "ENDOFSEASON START"), 4);
    EXPECT_EQ(CountLogged(platform::LogLevel::Breadcrumb, "ENDOFSEASON CLOSE"), 4);
}

// A change of language while the screen is open translates its captions again; the places stay filled.
TEST_F(EndOfSeasonViewTest, ALanguageChangeTranslatesTheCaptionsAgain) {
    ASSERT_TRUE(Open(AllSix(), 0.0f));
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    EXPECT_EQ(Read("LeaguePanel/First/Caption"), "Champions");
    UseLanguage("ES");
    harness->RunFrames(2);
    EXPECT_EQ(Read("TitleBar/Title"), "Fin de temporada");
    EXPECT_EQ(Read("LeaguePanel/First/Caption"), "Campeón");
    EXPECT_EQ(Read("BestAttackPanel/Caption"), "Mejor ataque");
    EXPECT_EQ(Read("LeaguePanel/First/Team"), club[0]->Name());
    EXPECT_EQ(Read("BestAttackPanel/Goals"), std::to_string(club[5]->teamSeason.goalsFor));
}

TEST_F(EndOfSeasonViewTest, TheCountDownPressesTheBackButtonOnTimeAndATouchStartsItAgain) {
    struct Case {
        float seconds;
        int tapAt;
        int endFrame;
    };
    // 64 frames a second, counted from the frame the routine started in.
    for (const Case c : {Case{3.0f, -1, 192}, Case{3.0f, 150, 342}, Case{10.0f, -1, 640}}) {
        SCOPED_TRACE(::testing::Message() << c.seconds << " s, tap at " << c.tapAt);
        EndOfSeasonView* view = Open(AllSix(), c.seconds);
        ASSERT_TRUE(view);
        const std::shared_ptr<BooleanObj> back = view->backPressed;
        EXPECT_EQ(FrameOfEnd(2000, c.tapAt), c.endFrame);
        // The screen pressed its own back button: the flag the wait saw is set, and the screen closed itself.
        EXPECT_TRUE(back->Value());
        harness->RunFrames(1);
        EXPECT_EQ(UiHarness::Find(kScreen), nullptr);
    }
    EXPECT_EQ(CountLogged(platform::LogLevel::Breadcrumb, "ENDOFSEASON CLOSE"), 3);

    // Without a count-down only the back button ends it.
    ASSERT_TRUE(Open(AllSix(), 0.0f));
    EXPECT_EQ(FrameOfEnd(1500), -1);
    ASSERT_TRUE(UiHarness::Find(kScreen));
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/BackButton"));
    harness->RunFrames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(UiHarness::Find(kScreen), nullptr);
    EXPECT_EQ(CountLogged(platform::LogLevel::Breadcrumb, "ENDOFSEASON CLOSE"), 4);
}

} // namespace
} // namespace zorbalo::testing
