// The match-day screen's penalties: shoot-outs after extra time, kick by kick, with their turn lengths in
// frames at the 1/64 s step, the switch of the interval once the present coach's tie is decided, and the
// always-shown option; the in-match penalty staged on the penalty panel (nothing in play raises its flag, so
// the tests raise it by hand), for a computer club and for a present coach who picks the taker.
#include <map>

#include <gtest/gtest.h>

#include "foundation/LanguageController.h"
#include "screens/matchday/MatchDayFixture.h"

namespace zorbalo::testing {
namespace {

class MatchesViewPenaltiesTest : public MatchDayTest {
protected:
    void SetUp() override {
        MatchDayTest::SetUp();
        ZorbaloOptions::goalFrequency = 0; // every tie level
        ZorbaloOptions::matchSpeedHuman = 50;
        ZorbaloOptions::matchSpeedNoHuman = 50;
    }

    // The frame of every shoot-out call (a taker announced) of each match, in order.
    struct Call {
        int frame;
        bool home;
        bool firstDecided;
    };
    std::map<const Match*, std::vector<Call>> RunShootouts() {
        std::map<const Match*, size_t> seen;
        std::map<const Match*, std::vector<Call>> calls;
        while (view && !view->allMatchesFinished && frame < 20000) {
            Step();
            for (const auto& m : played) {
                const size_t n = m->eventList.size();
                if (n > seen[m.get()] && m->eventList.back().eventType == MatchEventType::PenaltyPlayer)
                    calls[m.get()].push_back({frame, m->eventList.back().isHome,
                                              played[0]->matchCupRoundWinner != MatchCupRoundWinner::None});
                seen[m.get()] = n;
            }
        }
        if (!view || view->allMatchesFinished) finishedFrame = frame;
        return calls;
    }

    platform::GameObject* Panel() const { return UiHarness::Find("_Canvas/MatchesView/PenaltyPanel"); }

    void RunToMinute(int minute) {
        while (view && view->gameTime < minute && frame < 20000)
            Step();
    }
};

// One tie with a present coach: T = 3.0 s, so a side's turn takes T/2 + T + T/2 = 6 s, 384 frames; home and
// away alternate; the line-up screen opens once for him before the kicks, and the day ends T after the last.
TEST_F(MatchesViewPenaltiesTest, AShootoutWithAPresentCoachTakesSixSecondsATurn) {
    MakeCupDay(1);
    MakePresent(*played[0]->homeTeam);
    StartDay();
    RunToMinute(120);
    const int screensBefore = lineUpScreens;
    const auto calls = RunShootouts();
    EXPECT_TRUE(!view || view->allMatchesFinished);
    EXPECT_EQ(lineUpScreens - screensBefore, 1)
        << "the present coach's screen before the kicks";
    const auto& c = calls.at(played[0].get());
    ASSERT_GE(c.size(), 6u) << "at least three kicks each";
    for (size_t i = 1; i < c.size(); ++i) {
        EXPECT_EQ(c[i].frame - c[i - 1].frame, 384) << i;
        EXPECT_NE(c[i].home, c[i - 1].home) << "home and away alternate";
    }
    const auto& h = played[0]->homeTeam->teamMatch;
    const auto& a = played[0]->awayTeam->teamMatch;
    EXPECT_EQ(static_cast<size_t>(h.penaltiesShot + a.penaltiesShot), c.size());
    EXPECT_NE(h.penaltyShootoutGoals, a.penaltyShootoutGoals);
    EXPECT_NE(played[0]->matchCupRoundWinner, MatchCupRoundWinner::None);
    // After the last kick: its T/2, then the final wait T (2 x 96 + 192 frames after the last call's T/2).
    EXPECT_EQ(finishedFrame - c.back().frame, 96 + 192 + 96 + 192);
    EXPECT_TRUE(dataManager->allMatches->Empty());
    if (h.penaltiesShot > 5) {
        EXPECT_EQ(h.penaltiesShot, a.penaltiesShot) << "sudden death ends after equal kicks";
    }
}

// Two ties, the present coach in the first: once his tie is decided the interval becomes the not-present one
// (T = 2.1 s: 68 + 135 + 68 frames a turn), and the decided tie shows no more events.
TEST_F(MatchesViewPenaltiesTest, TheIntervalSwitchesOnceThePresentCoachsTieIsDecided) {
    bool sawSwitch = false;
    for (uint64_t seed = 1; seed < 12 && !sawSwitch; ++seed) {
        SCOPED_TRACE(seed);
        TearDown();
        SetUp();
        Util::ResetState(seed);
        platform::Random::Seed(seed);
        MakeCupDay(2);
        MakePresent(*played[0]->awayTeam);
        StartDay();
        RunToMinute(120);
        const auto calls = RunShootouts();
        const auto& first = calls.at(played[0].get());
        const auto& second = calls.at(played[1].get());
        if (second.size() <= first.size()) continue;
        sawSwitch = true;
        for (size_t i = 1; i < second.size(); ++i) {
            const int expected = second[i - 1].firstDecided ? 68 + 135 + 68 : 384;
            EXPECT_EQ(second[i].frame - second[i - 1].frame, expected) << i;
        }
        EXPECT_TRUE(played[0]->skipDisplayEvents) << "a decided tie shows no more events";
    }
    EXPECT_TRUE(sawSwitch) << "no seed decided the present coach's tie first";
}

// Nobody present but shoot-outs always shown: T = 2.1 s and no line-up screen.
TEST_F(MatchesViewPenaltiesTest, AlwaysShownShootoutsRunAtTheNotPresentInterval) {
    ZorbaloOptions::penaltiesShootoutAlwaysView = true;
    MakeCupDay(1);
    StartDay();
    RunToMinute(120);
    const auto calls = RunShootouts();
    const auto& c = calls.at(played[0].get());
    ASSERT_GE(c.size(), 2u);
    EXPECT_EQ(c[1].frame - c[0].frame, 68 + 135 + 68);
    EXPECT_EQ(lineUpScreens, 0);
    EXPECT_NE(played[0]->matchCupRoundWinner, MatchCupRoundWinner::None);
}

// A computer club's in-match penalty in a match with a present coach: the panel shows, the taker is drawn at
// once, the call and the result stay 3 s each, and the clock waits meanwhile.
TEST_F(MatchesViewPenaltiesTest, AComputerClubsInMatchPenaltyIsStagedOnThePanel) {
    MakeLeagueDay(1, 2);
    MakePresent(*played[0]->homeTeam);
    StartDay();
    RunToMinute(10);
    played[0]->awayTeam->teamMatch.waitingForInMatchPenalty = true;
    RunToMinute(11);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->activeSelf());
    EXPECT_EQ(UiHarness::ReadText("_Canvas/MatchesView/PenaltyPanel/PenaltyHomeTeam/Name"),
              played[0]->homeTeam->Name());
    Step(); // the panel's frame
    EXPECT_FALSE(Panel()->FindPath("PlayersPanel")->activeSelf()) << "no pick for a computer club";
    const std::string call = UiHarness::ReadText("_Canvas/MatchesView/PenaltyPanel/Status/Text");
    EXPECT_NE(call.find("takes the penalty"), std::string::npos) << call;
    for (int i = 0; i < 192; ++i)
        Step();
    const std::string result = UiHarness::ReadText("_Canvas/MatchesView/PenaltyPanel/Status/Text");
    EXPECT_NE(result, call);
    EXPECT_EQ(view->gameTime, 11) << "the clock waits for the penalty";
    for (int i = 0; i < 192; ++i)
        Step();
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_FALSE(played[0]->awayTeam->teamMatch.waitingForInMatchPenalty);
    RunToMinute(12);
    EXPECT_EQ(view->gameTime, 12);
}

// The present coach's own penalty: the taker list of his playing players, his pick by a tap, the call with
// the picked player's plain name.
TEST_F(MatchesViewPenaltiesTest, APresentCoachPicksHisTakerFromTheList) {
    MakeLeagueDay(1, 2);
    Team& club = *played[0]->homeTeam;
    MakePresent(club);
    StartDay();
    RunToMinute(20);
    club.teamMatch.waitingForInMatchPenalty = true;
    RunToMinute(21);
    for (int i = 0; i < ScreenTest::SHOW_FRAMES; ++i)
        Step();
    platform::GameObject* list = Panel()->FindPath("PlayersPanel/List/Viewport/Content");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(Panel()->FindPath("PlayersPanel")->activeSelf());
    EXPECT_EQ(list->ChildCount(), club.teamMatch.selectedPlayers->Count());
    const auto picked = club.teamMatch.selectedPlayers->Player(2);
    EXPECT_EQ(list->Child(2)->FindPath("Name")->GetComponent<platform::Text>()->text, picked->GetName());
    for (int i = 0; i < 60; ++i)
        Step();
    EXPECT_EQ(view->gameTime, 21) << "waiting for the pick";
    ASSERT_TRUE(harness->Press("_Canvas/MatchesView/PenaltyPanel/PlayersPanel/List/Viewport/Content/"
                               "PenaltyPlayerRow/Select"));
    Step();
    EXPECT_EQ(view->humanTeamPenaltyPlayer, club.teamMatch.selectedPlayers->Player(0));
    EXPECT_FALSE(Panel()->FindPath("PlayersPanel")->activeSelf());
    const std::string call = UiHarness::ReadText("_Canvas/MatchesView/PenaltyPanel/Status/Text");
    EXPECT_EQ(call, LanguageController::Translate("MATCHES_PENALTYSHOOTER",
                                                  club.teamMatch.selectedPlayers->Player(0)->Name()));
}

// Without a present coach in the match the kick is taken at once: no panel, and the clock goes on.
TEST_F(MatchesViewPenaltiesTest, WithoutAPresentCoachThePenaltyIsTakenAtOnce) {
    MakeLeagueDay(1, 2);
    StartDay();
    RunToMinute(30);
    played[0]->homeTeam->teamMatch.waitingForInMatchPenalty = true;
    RunToMinute(31);
    EXPECT_FALSE(played[0]->homeTeam->teamMatch.waitingForInMatchPenalty);
    EXPECT_FALSE(Panel()->activeSelf());
    RunToMinute(32);
}

TEST_F(MatchesViewPenaltiesTest, TheResultTextsAreTheEventTranslations) {
    EXPECT_EQ(MatchesView::PenaltyResultText(MatchEventType::PenaltyGoalInMatch),
              LanguageController::Translate("MATCHEVENT_PENALTYGOALINMATCH"));
    EXPECT_EQ(MatchesView::PenaltyResultText(MatchEventType::PenaltyPost), "Off the post!");
}

} // namespace
} // namespace zorbalo::testing
