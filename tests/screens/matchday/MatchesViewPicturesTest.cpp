// Pictures of the match-day screen as a player sees it, at a portrait phone's, a landscape phone's and a
// desktop window's size: a league day of several divisions in play, a break, a cup day in extra time, the
// penalty panel with the taker list and a shoot-out in progress. Each also checks that nothing of the screen
// lies outside its canvas.
#include <gtest/gtest.h>

#include "platform/ui/TextLayout.h"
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

TEST_F(MatchesViewPicturesTest, TheBreakAtHalfTime) {
    ZorbaloOptions::matchSpeedHuman = 50;
    MakeLeagueDay(2, 6);
    SetGates();
    MakePresent(*played[4]->homeTeam);
    StartDay();
    while (view && !view->pausingAfterMatch && frame < 5000)
        Step();
    ASSERT_TRUE(view && view->pausingAfterMatch);
    EXPECT_EQ(view->gameTime, 45);
    Save("break");
}

TEST_F(MatchesViewPicturesTest, ACupDayInExtraTime) {
    ZorbaloOptions::matchSpeedNoHuman = 50;
    ZorbaloOptions::goalFrequency = 0;
    MakeCupDay(3);
    SetGates();
    StartDay();
    RunToMinute(112);
    ASSERT_TRUE(view);
    EXPECT_EQ(dataManager->allMatches->Count(), 3);
    Save("extratime");
}

TEST_F(MatchesViewPicturesTest, ACupSecondLegShowsTheFirstLegsGoalsSmallBesideTheScore) {
    ZorbaloOptions::matchSpeedNoHuman = 50;
    ZorbaloOptions::goalFrequency = 0;
    ZorbaloOptions::playNationalCupFirstLeg = true;
    MakeCupDay(3, MatchType::CupSecondLeg);
    for (const auto& m : played) {
        m->homeTeam->teamSeason.goalsFirstLeg[0] = 2;
        m->awayTeam->teamSeason.goalsFirstLeg[0] = 1;
    }
    SetGates();
    StartDay();
    RunToMinute(30);
    ASSERT_TRUE(view);
    platform::GameObject* row = view->matchObjList.at(played[0].get()).Get();
    ASSERT_NE(row, nullptr);
    // The first leg's goals are a sized, coloured run of the score text, never its tags.
    EXPECT_EQ(platform::TextLayout::PlainText(CellText(row, "HomeTeam/Goals"), true), "2  0");
    EXPECT_EQ(platform::TextLayout::PlainText(CellText(row, "AwayTeam/Goals"), true), "0  1");
    const auto runs = platform::TextLayout::Parse(CellText(row, "HomeTeam/Goals"), true);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_GT(runs[0].size, 0);
    EXPECT_TRUE(runs[0].colored);
    Save("secondleg");
}

TEST_F(MatchesViewPicturesTest, ThePenaltyPanelWithTheTakerList) {
    MakeLeagueDay(1, 4);
    SetGates();
    MakePresent(*played[0]->homeTeam);
    StartDay();
    RunToMinute(20);
    played[0]->homeTeam->teamMatch.waitingForInMatchPenalty = true;
    RunToMinute(21);
    for (int i = 0; i < ScreenTest::SHOW_FRAMES; ++i)
        Step();
    ASSERT_TRUE(UiHarness::Find("_Canvas/MatchesView/PenaltyPanel/PlayersPanel")->activeSelf());
    Save("penaltypanel");
    ASSERT_TRUE(harness->Press("_Canvas/MatchesView/PenaltyPanel/PlayersPanel/List/Viewport/Content/"
                               "PenaltyPlayerRow/Select"));
    for (int i = 0; i < 8; ++i)
        Step();
    Save("penaltycall");
}

TEST_F(MatchesViewPicturesTest, AShootoutInProgress) {
    ZorbaloOptions::matchSpeedNoHuman = 50;
    ZorbaloOptions::goalFrequency = 0;
    ZorbaloOptions::penaltiesShootoutAlwaysView = true;
    MakeCupDay(3);
    SetGates();
    StartDay();
    RunToMinute(120);
    // Three kicks each and a call.
    int calls = 0;
    size_t seen = played[0]->eventList.size();
    while (view && calls < 7 && frame < 20000) {
        Step();
        if (played[0]->eventList.size() != seen) {
            seen = played[0]->eventList.size();
            if (played[0]->eventList.back().eventType == MatchEventType::PenaltyPlayer) ++calls;
        }
    }
    for (int i = 0; i < 20; ++i)
        Step();
    ASSERT_TRUE(view);
    Save("shootout");
}

} // namespace
} // namespace zorbalo::testing
