// The coach score of a social game, with the flag set by the test (nothing in play sets it): the routine ends at
// once in any other game and in a social game without a human coach; otherwise the first human coach's name and
// scores, as plain digits, until the close button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/ListOfCoaches.h"
#include "screens/club/FinanceScreensFixture.h"
#include "screens/club/ScoreView.h"

namespace zorbalo::testing {
namespace {

constexpr const char* kScreen = "_Canvas/ScoreView";

class ScoreViewTest : public FinanceScreensTest {};

TEST_F(ScoreViewTest, OnlyASocialGameWithAHumanCoachShowsTheScore) {
    auto computer = std::make_shared<Coach>("Máquina", 31, 50);
    dataManager->allCoaches->Add(computer);
    struct Case {
        bool social;
        const char* why;
    };
    for (const Case& c : {Case{false, "not a social game"}, Case{true, "a social game without a human coach"}}) {
        dataManager->properties.isSocialGame = c.social;
        const platform::TaskRef routine = platform::StartTask(Canvas(), controller->ShowCoachScoreView());
        EXPECT_TRUE(routine.IsDone()) << c.why;
        EXPECT_EQ(LiveScreens(), 0) << c.why;
    }
}

TEST_F(ScoreViewTest, TheFirstHumanCoachsScoresShowUntilTheCloseButton) {
    dataManager->allCoaches->Add(std::make_shared<Coach>("Máquina", 31, 50));
    club = MakeHumanClub("Clube Alvorada", 20000, 0);
    const auto coach = club->Coach();
    coach->totalSocialPoints = 123456;
    coach->coachSeason.seasonPoints = -2500;
    auto second = std::make_shared<Coach>("Outro Humano", 32, 50, true);
    second->totalSocialPoints = 99;
    dataManager->allCoaches->Add(second);
    dataManager->properties.isSocialGame = true;

    const platform::TaskRef routine = platform::StartTask(Canvas(), controller->ShowCoachScoreView());
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    EXPECT_FALSE(routine.IsDone());
    const std::string block = std::string(kScreen) + "/Coach/";
    EXPECT_EQ(UiHarness::ReadText(block + "Name"), "Rui Tavares");
    EXPECT_EQ(UiHarness::ReadText(block + "CurrentScore"), "Points so far: 123456");
    EXPECT_EQ(UiHarness::ReadText(block + "SeasonScore"), "Points this season: -2500");
    EXPECT_EQ(UiHarness::ReadText(block + "NewScore"), "New total: 120956");

    harness->RunFrames(60);
    EXPECT_FALSE(routine.IsDone()) << "it waits for the player";
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/CloseButton"));
    harness->RunFrames(2);
    EXPECT_TRUE(routine.IsDone());
    EXPECT_EQ(LiveScreens(), 0);
}

} // namespace
} // namespace zorbalo::testing
