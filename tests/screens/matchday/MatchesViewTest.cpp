// The match-day screen's rows and face: the division groups and their rows, the shading over all matches, the
// attendance colours, the group heights, the clock's colours and fill, the scroll position of the human
// coach's division, the end of matches that may end, and what a player does on the screen: a tap on a club,
// the pause button, a forced substitution handled in its minute or the next.
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "screens/matchday/MatchDayFixture.h"

namespace zorbalo::testing {
namespace {

class MatchesViewTest : public MatchDayTest {
protected:
    platform::GameObject* Content() const {
        return UiHarness::Find("_Canvas/MatchesView/GridPanel/Viewport/Content");
    }
};

TEST_F(MatchesViewTest, TheClocksColourAndFillFollowTheMinute) {
    const DataManager& dm = *dataManager;
    struct Case {
        int minute;
        Color color;
    };
    for (const Case c :
         {Case{0, dm.COLOR_CLOCK_NORMAL}, Case{40, dm.COLOR_CLOCK_NORMAL}, Case{41, dm.COLOR_CLOCK_ENDING},
          Case{44, dm.COLOR_CLOCK_ENDING}, Case{45, dm.COLOR_CLOCK_FINISHED}, Case{46, dm.COLOR_CLOCK_NORMAL},
          Case{85, dm.COLOR_CLOCK_NORMAL}, Case{86, dm.COLOR_CLOCK_ENDING}, Case{90, dm.COLOR_CLOCK_FINISHED},
          Case{91, dm.COLOR_CLOCK_NORMAL}, Case{105, dm.COLOR_CLOCK_NORMAL}, Case{115, dm.COLOR_CLOCK_NORMAL},
          Case{116, dm.COLOR_CLOCK_ENDING}, Case{120, dm.COLOR_CLOCK_FINISHED}})
        EXPECT_EQ(MatchesView::ClockColor(c.minute), c.color) << c.minute;
    ASSERT_NE(dm.COLOR_CLOCK_NORMAL, dm.COLOR_CLOCK_ENDING);
    struct Fill {
        int minute;
        float fill;
    };
    for (const Fill f : {Fill{0, 0.0f}, Fill{30, 0.5f}, Fill{44, 44.0f / 60}, Fill{45, 0.75f},
                         Fill{60, 0.25f}, Fill{90, 0.75f}, Fill{105, 0.25f}, Fill{120, 0.5f}})
        EXPECT_FLOAT_EQ(MatchesView::ClockFill(f.minute), f.fill) << f.minute;

    // The face shows them as the minutes pass.
    MakeLeagueDay(1, 2);
    StartDay();
    while (view && view->gameTime < 41)
        Step();
    EXPECT_EQ(UiHarness::ReadText("_Canvas/MatchesView/Clock/Time"), "41");
    auto* dial = UiHarness::FindComponent<platform::Image>("_Canvas/MatchesView/Clock/Dial");
    ASSERT_NE(dial, nullptr);
    EXPECT_EQ(dial->color, platform::UiColor(dm.COLOR_CLOCK_ENDING));
    EXPECT_FLOAT_EQ(dial->fillAmount, 41.0f / 60);
}

// Every minute the score cells and the event cell show each match's goals and newest printable event (a
// substitution is never the one shown).
TEST_F(MatchesViewTest, TheRowsShowTheScoresAndTheNewestPrintableEvent) {
    ZorbaloOptions::matchSpeedNoHuman = 50;
    MakeLeagueDay(2, 6);
    StartDay();
    while (view && view->gameTime < 80)
        Step();
    int withEvents = 0;
    for (const auto& m : played) {
        platform::GameObject* row = view->matchObjList.at(m.get()).Get();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(CellText(row, "HomeTeam/Goals"), m->homeTeam->GetGoalsString(*m, true, 15));
        EXPECT_EQ(CellText(row, "AwayTeam/Goals"), m->awayTeam->GetGoalsString(*m, false, 15));
        const Match::MatchEvent* last = m->GetLastPrintableEvent();
        EXPECT_EQ(CellText(row, "Event/Description"), last ? last->GetTextDescription(true, true) : "");
        if (last) {
            ++withEvents;
            EXPECT_TRUE(row->FindPath("Event/Image")->GetComponent<platform::Image>()->enabled);
        }
    }
    EXPECT_GT(withEvents, 0);
}

// One group per main division in list order, each match under its division's group, the rows shaded light,
// dark, light ... over all matches, and the groups as tall as the first division's pairs and a title.
TEST_F(MatchesViewTest, ALeagueDayHasAGroupPerDivisionWithItsRows) {
    MakeLeagueDay(3, 4);
    dataManager->allDivisions->Add(std::make_shared<Division>(9, DivisionType::Regional));
    StartDay();
    platform::GameObject* content = Content();
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(view->divisionGroupList.size(), 3u);
    int row = 0;
    for (int g = 0; g < 3; ++g) {
        platform::GameObject* group = content->Child(g);
        EXPECT_EQ(CellText(group, "Title"), divisions[static_cast<size_t>(g)]->GetName());
        ASSERT_EQ(group->ChildCount(), 3) << "the title and the division's two matches";
        for (int r = 1; r < 3; ++r, ++row) {
            platform::GameObject* matchRow = group->Child(r);
            const auto& m = played[static_cast<size_t>(row)];
            EXPECT_EQ(m->homeTeam->division, divisions[static_cast<size_t>(g)].get());
            EXPECT_EQ(CellText(matchRow, "HomeTeam/Name"), m->homeTeam->ScreenName());
            EXPECT_EQ(CellText(matchRow, "AwayTeam/Name"), m->awayTeam->ScreenName());
            auto* shade = matchRow->FindPath("DisplayBackground")->GetComponent<platform::Image>();
            EXPECT_EQ(shade->color, platform::UiColor(row % 2 ? dataManager->COLOR_OBSCURE_LIST_DARK
                                                              : dataManager->COLOR_OBSCURE_LIST_LIGHT))
                << row;
        }
    }
    auto* grid = content->GetComponent<platform::GridLayoutGroup>();
    auto* inner = content->Child(0)->GetComponent<platform::GridLayoutGroup>();
    EXPECT_FLOAT_EQ(grid->cellSize.y, inner->cellSize.y * (4 / 2 + 1));
}

TEST_F(MatchesViewTest, ACupDayHasOneUntitledGroupOfEveryMatch) {
    MakeCupDay(3);
    StartDay();
    ASSERT_EQ(view->divisionGroupList.size(), 1u);
    platform::GameObject* group = Content()->Child(0);
    EXPECT_EQ(CellText(group, "Title"), " ");
    EXPECT_EQ(group->ChildCount(), 4);
    auto* grid = Content()->GetComponent<platform::GridLayoutGroup>();
    EXPECT_FLOAT_EQ(grid->cellSize.y, group->GetComponent<platform::GridLayoutGroup>()->cellSize.y * 4);
}

// The attendance in thousands, in the full-stadium colour only when every seat is taken.
TEST_F(MatchesViewTest, TheAttendanceShowsInThousandsAndSoldOutInItsColour) {
    MakeLeagueDay(1, 6);
    struct Case {
        int64_t attendance;
        const char* shown;
        bool full;
    };
    const Case cases[] = {{23456, "23", false}, {30000, "30", true}, {999, "0", false}};
    for (size_t i = 0; i < 3; ++i) {
        played[i]->homeTeam->stadium->SetNumberSeats(30000);
        ASSERT_EQ(played[i]->homeTeam->stadium->NumberSeats(), 30000);
        played[i]->attendance = cases[i].attendance;
    }
    StartDay();
    platform::GameObject* group = Content()->Child(0);
    for (size_t i = 0; i < 3; ++i) {
        platform::GameObject* row = group->Child(static_cast<int>(i) + 1);
        EXPECT_EQ(CellText(row, "Spectators"), cases[i].shown);
        EXPECT_EQ(row->FindPath("Spectators")->GetComponent<platform::Image>()->color,
                  platform::UiColor(cases[i].full ? dataManager->COLOR_STADIUM_FULL
                                                  : dataManager->COLOR_STADIUM_EMPTY));
    }
}

TEST_F(MatchesViewTest, TheScrollPositionShowsTheHumanCoachsDivision) {
    struct Case {
        int k, n;
        float view, cell, spacing, position;
    };
    for (const Case c :
         {Case{0, 3, 400, 100, 10, 1.0f}, Case{2, 3, 400, 100, 10, 1.0f}, Case{0, 5, 300, 100, 10, 1.0f},
          Case{2, 5, 300, 100, 10, 1.0f - 220.0f / 250.0f}, Case{4, 5, 300, 100, 10, 0.0f}})
        EXPECT_FLOAT_EQ(MatchesView::GroupScrollPosition(c.k, c.n, c.view, c.cell, c.spacing), c.position)
            << c.k << " of " << c.n;

    // On the screen: the last of five divisions of four matches (taller than the list), a present coach
    // there.
    MakeLeagueDay(5, 8);
    MakePresent(*played.back()->homeTeam);
    StartDay();
    for (int i = 0; i < 8; ++i)
        Step();
    platform::ScrollRect* scroll = view->MatchesScroll();
    ASSERT_NE(scroll, nullptr);
    EXPECT_LT(scroll->normalizedPosition().y, 0.05f) << "scrolled to the bottom";
    view->ResetToTopScroll();
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f);
}

// At 90 the matches that may end leave, from the last to the first, with their rows and minute handlers; a
// level tie stays for extra time.
TEST_F(MatchesViewTest, MatchesThatMayEndLeaveWithTheirRows) {
    MakeCupDay(4);
    StartDay();
    const int scores[4][2] = {{1, 0}, {0, 0}, {2, 3}, {1, 1}};
    for (size_t i = 0; i < 4; ++i) {
        played[i]->homeTeam->teamMatch.goals = scores[i][0];
        played[i]->awayTeam->teamMatch.goals = scores[i][1];
        played[i]->minutesPlayed = 90;
    }
    std::vector<platform::ObjectRef> rows;
    for (const auto& m : played)
        rows.push_back(view->matchObjList.at(m.get()));
    view->RefreshMatches(false);
    ASSERT_EQ(dataManager->allMatches->Count(), 2);
    EXPECT_EQ(dataManager->allMatches->Get(0), played[1]);
    EXPECT_EQ(dataManager->allMatches->Get(1), played[3]);
    EXPECT_EQ(view->OnMinutePassed.Count(), 4);
    EXPECT_EQ(view->matchObjList.size(), 2u);
    Step();
    EXPECT_FALSE(rows[0].Alive());
    EXPECT_TRUE(rows[1].Alive());
    EXPECT_FALSE(rows[2].Alive());
    EXPECT_TRUE(rows[3].Alive());
    EXPECT_EQ(played[0]->matchCupRoundWinner, MatchCupRoundWinner::Home);
    EXPECT_EQ(played[2]->matchCupRoundWinner, MatchCupRoundWinner::Away);
}

// A forced substitution is handled in the forced pass of its own minute, but a flag raised at 45 waits for
// minute 46: the pass at a limit is the half-time pass.
TEST_F(MatchesViewTest, AForcedSubstitutionWaitsForTheNextOrdinaryMinute) {
    MakeLeagueDay(1, 2);
    StartDay();
    Team& club = *played[0]->homeTeam;
    const auto runTo = [&](int minute) {
        while (view && view->gameTime < minute)
            Step();
    };
    runTo(9);
    club.teamMatch.forcedSubstitution = true;
    runTo(10);
    EXPECT_FALSE(club.teamMatch.forcedSubstitution) << "handled in minute 10's pass";
    runTo(44);
    club.teamMatch.forcedSubstitution = true;
    runTo(45);
    EXPECT_TRUE(club.teamMatch.forcedSubstitution) << "no forced pass at 45";
    runTo(46);
    EXPECT_FALSE(club.teamMatch.forcedSubstitution);
}

// A present coach's forced substitution opens his line-up screen in the pass of that minute (the fixture
// leaves it at once), and the flag is cleared after it; a computer club beside him is not shown one.
TEST_F(MatchesViewTest, APresentCoachsForcedSubstitutionOpensHisLineUp) {
    MakeLeagueDay(1, 2);
    Team& human = *played[0]->awayTeam;
    MakePresent(human);
    StartDay();
    while (view && view->gameTime < 12)
        Step();
    const int before = lineUpScreens;
    human.teamMatch.forcedSubstitution = true;
    played[0]->homeTeam->teamMatch.forcedSubstitution = true;
    while (view && view->gameTime < 13)
        Step();
    // The pass ends in the frame after the screen is left.
    Step();
    EXPECT_EQ(lineUpScreens - before, 1);
    EXPECT_FALSE(human.teamMatch.forcedSubstitution);
    EXPECT_FALSE(played[0]->homeTeam->teamMatch.forcedSubstitution);
}

// A tap on a club opens its line-up and holds the clock until the screen's Done runs the play action; during a
// break a tap does nothing.
TEST_F(MatchesViewTest, ATapOnAClubOpensItsLineUpExceptDuringABreak) {
    MakeLeagueDay(1, 2);
    MakePresent(*played[0]->awayTeam);
    StartDay();
    for (int i = 0; i < 20; ++i)
        Step();
    const std::string cell = "_Canvas/MatchesView/GridPanel/Viewport/Content/DivisionGroup/MatchRow/HomeTeam";
    ASSERT_TRUE(harness->Press(cell));
    ++frame;
    EXPECT_TRUE(view->gamePaused) << "held while the line-up is open";
    Step();
    EXPECT_EQ(lineUpScreens, 1);
    EXPECT_FALSE(view->gamePaused) << "the play action ran";
    while (view && !view->pausingAfterMatch)
        Step();
    ASSERT_TRUE(harness->Press(cell));
    EXPECT_EQ(lineUpScreens, 1) << "ignored during the break";
    EXPECT_FALSE(view->gamePaused);
}

// The pause button holds the clock until the overlay's OK; the speed is computed again after it.
TEST_F(MatchesViewTest, ThePauseButtonHoldsTheClockUntilTheOverlayCloses) {
    MakeLeagueDay(1, 2);
    StartDay();
    for (int i = 0; i < 30; ++i)
        Step();
    ASSERT_TRUE(harness->Press("_Canvas/MatchesView/PauseButton"));
    EXPECT_TRUE(view->gamePaused);
    const int minute = view->gameTime;
    for (int i = 0; i < ScreenTest::SHOW_FRAMES + 30; ++i)
        Step();
    EXPECT_EQ(view->gameTime, minute);
    ASSERT_NE(UiHarness::Find("_Canvas/PauseView"), nullptr);
    ZorbaloOptions::matchSpeedNoHuman = 50;
    ASSERT_TRUE(harness->Press("_Canvas/PauseView/Panel/OKButton"));
    for (int i = 0; i < 3; ++i)
        Step();
    EXPECT_FALSE(view->gamePaused);
    EXPECT_EQ(view->activeMatchSpeed, 50);
    for (int i = 0; i < 12; ++i)
        Step();
    EXPECT_GT(view->gameTime, minute);
}

} // namespace
} // namespace zorbalo::testing
