// The world ranking's pop-ups as the data manager opens them through the real screen controller: the consent
// question, its explaining text, and the outcome of a send of points from the menu, each in the shipped English
// texts and in pictures at the three window sizes.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "foundation/LanguageController.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "online/OnlineTestSettings.h"
#include "online/RunFramesUntil.h"
#include "online/ZorbaloUrlManager.h"
#include "platform/net/HttpClient.h"
#include "support/LoopbackCommandServer.h"
#include "ui/ScreenFixture.h"
#include "world/DataManager.h"

namespace zorbalo::testing {
namespace {

// Each test has the data manager raise a pop-up, runs frames until it is visible, reads its texts
// by object path and saves the pictures. The consent test needs no network. The two send tests
// share MenuSendOfOneCoach, which starts the send, and OutcomeShown, which waits for its result;
// they differ in what answers, unreachable hosts or a server on the loopback. That choice has to
// be made before the send starts.
class RankingPopUpsPicturesTest : public ScreenTest {
protected:
    // The HTTP client stops before the screens are taken down, so that no send is still running
    // while the objects that would show its outcome go away.
    void TearDown() override {
        platform::net::HttpClient::Shutdown();
        ScreenTest::TearDown();
    }
    // False for a path that does not exist as well as for an object that is inactive itself or
    // through a parent.
    static bool Shown(const std::string& path) {
        const platform::GameObject* object = UiHarness::Find(path);
        return object && object->activeInHierarchy();
    }
    // A human coach of a club, whose points a send from the menu carries.
    std::shared_ptr<Coach> MenuSendOfOneCoach() {
        auto coach = std::make_shared<Coach>("Ana Lima", 100, 50, true, "guid-ana");
        dataManager->allCoaches->Add(coach);
        club = std::make_shared<Team>(7, "Clube Azul", std::nullopt, "255,255,255", "0,0,0", 50,
                                      std::make_shared<ListOfPlayers>(), "POR");
        club->SetCoach(coach);
        dataManager->allTeams->Add(club);
        ZorbaloOptions::playWorldRanking = true;
        // Coach, club and option are in place before this call because the send starts inside it:
        // the loading overlay is up before another frame runs.
        dataManager->UpdateCoachPointsInServer(false, true, true);
        return coach;
    }
    // Frames until the outcome's pop-up is up and visible.
    bool OutcomeShown() {
        // The pop-up object exists before it is fully visible, so further frames follow the wait.
        // They also run when the wait gives up, and the result then tells the test.
        const bool up = RunFramesUntil([] { return UiHarness::Find("_Canvas/DialogPopUpSimple") != nullptr; });
        harness->RunFrames(SHOW_FRAMES);
        return up;
    }

    // Being a member, it is destroyed after TearDown, and so after the HTTP client has stopped.
    OnlineTestSettings settings;
    std::shared_ptr<Team> club;
};

TEST_F(RankingPopUpsPicturesTest, TheConsentQuestionAndItsExplanation) {
    dataManager->CheckRankingPermission();
    harness->RunFrames(SHOW_FRAMES);
    const std::string root = "_Canvas/DialogPopUpThree/Panel/";
    EXPECT_EQ(UiHarness::ReadText(root + "TitleBar/Title"), "World ranking");
    EXPECT_EQ(UiHarness::ReadText(root + "Description"), LanguageController::Translate("COACH_RANKING_CONFIRM"));
    // The comparison above would also hold if both sides gave the bare key; these words occur only
    // in a real text.
    EXPECT_NE(UiHarness::ReadText(root + "Description").find("world ranking"), std::string::npos);
    EXPECT_TRUE(Shown(root + "TitleBar/MoreInfoButton"));
    SaveAtThreeSizes("RankingConsent");

    ASSERT_TRUE(harness->Press(root + "TitleBar/MoreInfoButton"));
    harness->RunFrames(SHOW_FRAMES);
    const std::string text = "_Canvas/ScrollableTextView/";
    EXPECT_EQ(UiHarness::ReadText(text + "TitleBar/Title"), "World ranking");
    const std::string description = UiHarness::ReadText(text + "ScrollView/Viewport/Content/Text");
    EXPECT_EQ(description, LanguageController::Translate("COACH_WORLD_RANKING_DESCRIPTION"));
    // Looks for a real line break, which a backslash and an "n" left in the text would not
    // satisfy.
    EXPECT_NE(description.find('\n'), std::string::npos) << "its paragraphs are lines of their own";
    SaveAtThreeSizes("RankingConsentMoreInfo");
    // Opening the explanation is no answer to the question, so the option must still be off.
    EXPECT_FALSE(ZorbaloOptions::playWorldRanking);
}

TEST_F(RankingPopUpsPicturesTest, ASendFromTheMenuThatFailsSaysSo) {
    // The shipped hosts are unreachable by design: the send fails.
    platform::net::OnlineSettings::ResetForTests();
    auto coach = MenuSendOfOneCoach();
    EXPECT_NE(UiHarness::Find("_Canvas/LoadingView"), nullptr) << "the overlay while the send runs";
    ASSERT_TRUE(OutcomeShown());
    const std::string root = "_Canvas/DialogPopUpSimple/Panel/";
    EXPECT_EQ(UiHarness::ReadText(root + "TitleBar/Title"), LanguageController::Translate("MENU_SEND_RANKING_POINTS"));
    EXPECT_EQ(UiHarness::ReadText(root + "Description"), LanguageController::Translate("RANKING_ERROR_SEND_POINTS"));
    EXPECT_TRUE(Shown(root + "Buttons/OkButton"));
    // The failure is also kept on the coach, not only told in the pop-up.
    EXPECT_TRUE(coach->errorSendingPoints);
    SaveAtThreeSizes("RankingSendPointsFailed");
}

TEST_F(RankingPopUpsPicturesTest, ASendFromTheMenuThatArrivesSaysSo) {
    LoopbackCommandServer server;
    // Installed before the send is started, so that the request goes to this server.
    ASSERT_TRUE(server.Install());
    auto coach = MenuSendOfOneCoach();
    ASSERT_TRUE(OutcomeShown());
    const std::string root = "_Canvas/DialogPopUpSimple/Panel/";
    EXPECT_EQ(UiHarness::ReadText(root + "TitleBar/Title"), "Points sent");
    EXPECT_EQ(UiHarness::ReadText(root + "Description"),
              LanguageController::Translate("RANKING_SEND_POINTS_SUCESS_DESC"));
    EXPECT_FALSE(coach->errorSendingPoints);
    // The pop-up alone would not prove delivery; the server must have received exactly the one
    // coach.
    EXPECT_EQ(server.Coaches().size(), 1u);
    SaveAtThreeSizes("RankingSendPointsSent");
}

} // namespace
} // namespace zorbalo::testing
