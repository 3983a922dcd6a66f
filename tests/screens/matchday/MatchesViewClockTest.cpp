// The match-day clock as the season loop runs it, frame by frame at the 1/64 s step: the frames at which the
// minutes pass and the day ends at each speed, the limits of a shorter match duration, the breaks and passes
// of a present coach, extra time, and what opening and closing the screen do with the day's lists.
#include <gtest/gtest.h>

#include "screens/matchday/MatchDayFixture.h"
#include "support/MatchDayDriver.h"

namespace zorbalo::testing {
namespace {

using Flag = ZorbaloOptions::SimulationFlag;

class MatchesViewClockTest : public MatchDayTest {};

// The frames the clock is known by: a minute takes the frames the accumulator needs to reach 1, then one
// frame for the pass and one of its own.
struct SpeedFrames {
    int speed;
    int minute1, minute45, minute90, finished;
};
class MatchesViewFramesTest : public MatchDayTest, public ::testing::WithParamInterface<SpeedFrames> {};

TEST_P(MatchesViewFramesTest, MinutesPassAtTheFramesTheSpeedGives) {
    const SpeedFrames c = GetParam();
    ZorbaloOptions::matchSpeedNoHuman = c.speed;
    MakeLeagueDay();
    StartDay();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->activeMatchSpeed, c.speed);
    RunDayToEnd();
    EXPECT_EQ(minuteFrames[1], c.minute1);
    EXPECT_EQ(minuteFrames[45], c.minute45);
    EXPECT_EQ(minuteFrames[90], c.minute90);
    EXPECT_EQ(finishedFrame, c.finished);
    EXPECT_EQ(minuteFrames[91], 0) << "a league day has no extra time";
    EXPECT_TRUE(dataManager->allMatches->Empty());
}
INSTANTIATE_TEST_SUITE_P(Speeds, MatchesViewFramesTest,
                         ::testing::Values(SpeedFrames{15, 4, 268, 538, 539},
                                           SpeedFrames{50, 1, 133, 268, 269}));

TEST_F(MatchesViewClockTest, ALevelTieToTheEndOfExtraTimeFinishesAtFrame719) {
    ZorbaloOptions::goalFrequency = 0;
    MakeCupDay(1);
    StartDay();
    RunDayToEnd();
    EXPECT_EQ(minuteFrames[90], 538);
    EXPECT_EQ(minuteFrames[91], 544);
    EXPECT_EQ(minuteFrames[120], 718);
    EXPECT_EQ(finishedFrame, 719);
    // Nobody present and shoot-outs not always shown: the model decides the tie at once, without kicks.
    EXPECT_NE(played[0]->matchCupRoundWinner, MatchCupRoundWinner::None);
    EXPECT_EQ(played[0]->homeTeam->teamMatch.penaltiesShot, 0);
    EXPECT_EQ(played[0]->minutesPlayed, 120);
}

TEST_F(MatchesViewClockTest, OpeningRecordsTheDayAndClosingDestroysTheScreen) {
    MakeLeagueDay();
    dataManager->recordedMatches->Add(std::make_shared<Match>(forReading));
    StartDay();
    ASSERT_TRUE(view);
    EXPECT_EQ(CountLogged(platform::LogLevel::Breadcrumb, "MATCHES START"), 1);
    ASSERT_EQ(dataManager->recordedMatches->Count(), static_cast<int>(played.size()));
    for (int i = 0; i < dataManager->recordedMatches->Count(); ++i)
        EXPECT_EQ(dataManager->recordedMatches->Get(i), played[static_cast<size_t>(i)]) << "the same objects";
    EXPECT_EQ(view->matches, dataManager->allMatches) << "the day's list itself";
    EXPECT_EQ(view->matchObjList.size(), played.size());
    EXPECT_EQ(view->OnMinutePassed.Count(), 2 * static_cast<int>(played.size()));
    EXPECT_EQ(UiHarness::ReadText("_Canvas/MatchesView/Clock/Time"), "0");
    EXPECT_NE(UiHarness::ReadText("_Canvas/MatchesView/TitleBar/Title").find("1 - "), std::string::npos);

    RunDayToEnd();
    for (int i = 0; i < 3 && !dayEnded; ++i)
        Step();
    EXPECT_TRUE(dayEnded);
    EXPECT_FALSE(view) << "destroyed";
    EXPECT_EQ(CountLogged(platform::LogLevel::Breadcrumb, "MATCHES CLOSE"), 1);
    EXPECT_EQ(dataManager->recordedMatches->Count(), static_cast<int>(played.size()))
        << "kept for the summary";
    for (const auto& m : played)
        EXPECT_EQ(m->minutesPlayed, 90);
}

TEST_F(MatchesViewClockTest, AnEmptyDayIsFinishedAtOnce) {
    MakeDivisions(1, 2);
    MakeEntry(MatchType::League, CompetitionType::League);
    StartDay();
    EXPECT_TRUE(dayEnded || (view && view->allMatchesFinished));
    for (int i = 0; i < 3 && !dayEnded; ++i)
        Step();
    EXPECT_TRUE(dayEnded);
}

// A shorter match duration ends the day at its minute, with every tie decided there; below 45 there is no
// break, and at 45 the break comes without a half-time pass after it.
struct ShortDay {
    int duration;
    bool breakAt45;
    int halfTimeScreens;
};
class MatchesViewDurationTest : public MatchDayTest, public ::testing::WithParamInterface<ShortDay> {};

TEST_P(MatchesViewDurationTest, AShorterMatchDurationEndsTheDayAtItsMinute) {
    const ShortDay c = GetParam();
    ZorbaloOptions::matchDuration = c.duration;
    MakeCupDay(2);
    MakePresent(*played[0]->homeTeam);
    StartDay();
    bool sawBreak = false;
    int lastMinute = 0;
    while (view && !view->allMatchesFinished && frame < 5000) {
        Step();
        if (!view) break;
        sawBreak = sawBreak || view->pausingAfterMatch;
        lastMinute = view->gameTime;
    }
    EXPECT_EQ(lastMinute, c.duration);
    EXPECT_EQ(sawBreak, c.breakAt45);
    EXPECT_EQ(lineUpScreens, c.halfTimeScreens);
    EXPECT_TRUE(dataManager->allMatches->Empty());
    for (const auto& m : played) {
        EXPECT_EQ(m->minutesPlayed, c.duration);
        EXPECT_NE(m->matchCupRoundWinner, MatchCupRoundWinner::None);
    }
}
INSTANTIATE_TEST_SUITE_P(Durations, MatchesViewDurationTest,
                         ::testing::Values(ShortDay{60, true, 1}, ShortDay{45, true, 0},
                                           ShortDay{30, false, 0}));

// A present coach: speed 5, breaks of 4 / (1/64 x 5) / 60 s at 45 and 90 (55 frames at the 1/64 s step), the
// half-time line-up screen at 45 for him only, every match over at 90.
TEST_F(MatchesViewClockTest, APresentCoachGetsBreaksAndTheHalfTimeScreen) {
    MakeLeagueDay();
    MakePresent(*played[1]->awayTeam);
    StartDay();
    EXPECT_EQ(view->activeMatchSpeed, ZorbaloOptions::matchSpeedHuman);
    int breakFrames = 0;
    int screensAt45 = -1;
    while (view && !view->allMatchesFinished && frame < 5000) {
        Step();
        if (!view) break;
        if (view->pausingAfterMatch) ++breakFrames;
        if (view->gameTime == 46 && screensAt45 < 0)
            screensAt45 = lineUpScreens;
    }
    // 0.8533 s is 54.6 frames: the wait ends in the 55th frame after the one it began in.
    EXPECT_EQ(breakFrames, 2 * 55);
    EXPECT_EQ(screensAt45, 1);
    EXPECT_TRUE(dataManager->allMatches->Empty());
}

// Simulated matches run at the simulation speed whoever coaches; without a present coach at the no-human
// speed, with no screen.
struct SpeedCase {
    bool present;
    bool simulated;
    int speed;
};
class MatchesViewSpeedTest : public MatchDayTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(MatchesViewSpeedTest, TheSpeedFollowsTheCoachesAndTheSimulation) {
    const SpeedCase c = GetParam();
    if (c.simulated) ZorbaloOptions::simulationMode = ZorbaloOptions::SimulationMode::Total;
    MakeLeagueDay(1, 2);
    if (c.present) MakePresent(*played[0]->homeTeam);
    StartDay();
    EXPECT_EQ(view->activeMatchSpeed, c.speed);
    RunDayToEnd();
    EXPECT_TRUE(dataManager->allMatches->Empty());
    EXPECT_EQ(lineUpScreens,
              c.present && !c.simulated ? 1 : 0);
}
INSTANTIATE_TEST_SUITE_P(Coaches, MatchesViewSpeedTest,
                         ::testing::Values(SpeedCase{false, false, 15}, SpeedCase{true, false, 5},
                                           SpeedCase{true, true, 9}, SpeedCase{false, true, 9}));

// One seed, one day: the same events and scores twice through the screen and once through the headless
// driver, which plays the screen's own steps; another seed gives another day.
TEST_F(MatchesViewClockTest, TheSameSeedPlaysTheSameDayThroughTheScreenAndTheDriver) {
    const auto playOnce = [this](bool onScreen, uint64_t seed) {
        TearDown();
        SetUp();
        Util::ResetState(seed);
        platform::Random::Seed(seed);
        MakeLeagueDay(2, 6);
        if (onScreen) {
            StartDay();
            RunDayToEnd();
        } else {
            MatchDayDriver(*dataManager->allMatches).Play();
        }
        EXPECT_TRUE(dataManager->allMatches->Empty());
        return Results();
    };
    const auto screen = playOnce(true, 77);
    EXPECT_EQ(playOnce(true, 77), screen);
    EXPECT_EQ(playOnce(false, 77), screen);
    EXPECT_NE(playOnce(true, 78), screen);
}

} // namespace
} // namespace zorbalo::testing
