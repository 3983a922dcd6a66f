// The about screen through the harness: its texts (the product's name, the version, the year of the local clock
// as a test holds it), the two links, and the icon: a tap below one second opens the system information, a
// release from one second on changes nothing, and the hold ends at three seconds in the one-time gift or the
// news that it is gone. At the harness's 1/64 s step the timer's sums are exact, so the edges are frame counts.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "foundation/LanguageController.h"
#include "foundation/ListOfParameters.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Clock.h"
#include "platform/services/Device.h"
#include "screens/club/AboutView.h"
#include "screens/club/FinanceScreensFixture.h"
#include "ui/ParametersView.h"

namespace zorbalo::testing {
namespace {

constexpr const char* kScreen = "_Canvas/AboutView";
constexpr const char* kPopUp = "_Canvas/DialogPopUpSimple";

class AboutViewTest : public FinanceScreensTest {
protected:
    void TearDown() override {
        platform::SetWallClockForTests(std::nullopt);
        FinanceScreensTest::TearDown();
    }
    AboutView* Open() {
        controller->ShowAboutView();
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        return UiHarness::FindComponent<AboutView>(kScreen);
    }
    static ParametersView* SystemInfo() { return UiHarness::FindComponent<ParametersView>("_Canvas/ParametersView"); }
    static std::string PopUpTitle() { return UiHarness::ReadText(std::string(kPopUp) + "/Panel/TitleBar/Title"); }
    static std::string PopUpText() { return UiHarness::ReadText(std::string(kPopUp) + "/Panel/Description"); }
    // Frames, each adding one frame time to a held icon's timer.
    void Frames(int n) { harness->RunFrames(n); }
};

TEST_F(AboutViewTest, TheTextsNameTheProductTheVersionAndTheLocalYear) {
    // Mid-year, so that no time zone moves it into another year.
    platform::SetWallClockForTests(std::chrono::sys_days{std::chrono::year{2031} / 6 / 15});
    ASSERT_TRUE(Open());
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/TitleBar/Title"), "Zorbalo");
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/Version"), "Version " + dataManager->GetGameVersion());
    const std::string notice = UiHarness::ReadText(std::string(kScreen) + "/LowerText");
    EXPECT_TRUE(notice.starts_with("\u00a9 2031 ")) << notice;
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/SiteButton/Text"), "Official site");
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/CommentsButton/Text"), "Comments and ideas");

    // Without a connection (no address manager here) each page ends in the "no connection" pop-up.
    for (const char* button : {"/SiteButton", "/CommentsButton"}) {
        ASSERT_TRUE(harness->Press(std::string(kScreen) + button));
        harness->RunFrames(SHOW_FRAMES);
        EXPECT_EQ(UiHarness::ReadText("_Canvas/DialogPopUpSimple/Panel/Description"),
                  LanguageController::Translate("CONNECTION_FAILED"));
        ASSERT_TRUE(harness->Press("_Canvas/DialogPopUpSimple/Panel/Buttons/OkButton"));
        harness->RunFrames(2);
    }
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "DataManager.OpenPageAppl(\"zbm-spl\")"), 1);
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "DataManager.OpenPageAppl(\"zbm-full\")"), 1);
}

TEST_F(AboutViewTest, ATapShowsTheSystemInformationAndAReleaseFromOneSecondOnDoesNot) {
    AboutView* view = Open();
    ASSERT_TRUE(view);
    // 63 frame times: still a tap.
    view->IconPressing();
    Frames(63);
    EXPECT_EQ(view->pressedTimer, 63.0f / 64.0f);
    view->IconPressed();
    EXPECT_FALSE(view->isPressing);
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    ParametersView* info = SystemInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->ViewMode(), GridViewMode::Enlarged);
    EXPECT_EQ(info->titleText->text, "System information");
    const ListOfParameters rows = AboutView::SystemInfoParameters();
    ASSERT_EQ(rows.Count(), 4);
    EXPECT_EQ(rows.Get(0)->type, ZorParameterType::SectionTitle);
    EXPECT_EQ(rows.Get(0)->displayName, "System information");
    const std::string labels[] = {"Device name", "Device type", "Device model"};
    const std::string values[] = {platform::DeviceName(), "Desktop", platform::DeviceModel()};
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(rows.Get(i)->displayName, labels[i - 1]);
        EXPECT_EQ(std::get<std::string>(rows.Get(i)->value), values[i - 1]);
        EXPECT_EQ(rows.Get(i)->type, ZorParameterType::ReadOnly);
        EXPECT_EQ(rows.Get(i)->alignment, TextAlignment::MiddleRight);
    }
    info->Close();
    harness->RunFrames(2);

    // 64 frame times make exactly one second: the release is no tap, and the hold counts on.
    view->IconPressing();
    Frames(64);
    EXPECT_EQ(view->pressedTimer, 1.0f);
    view->IconPressed();
    EXPECT_TRUE(view->isPressing);
    harness->RunFrames(1);
    EXPECT_FALSE(SystemInfo());
    EXPECT_EQ(ZorbaloOptions::totalCoins, 0);
}

TEST_F(AboutViewTest, AThreeSecondHoldGivesTheGiftOnceAndTheNextIsSorry) {
    ZorbaloOptions::totalCoins = 7;
    AboutView* view = Open();
    ASSERT_TRUE(view);
    view->IconPressing();
    Frames(100);
    view->IconPressed(); // between one and three seconds: the count goes on
    Frames(91);
    EXPECT_EQ(view->pressedTimer, 191.0f / 64.0f);
    EXPECT_FALSE(UiHarness::Find(kPopUp));
    EXPECT_EQ(ZorbaloOptions::totalCoins, 7);
    Frames(1); // the 192nd frame time: exactly three seconds
    EXPECT_FALSE(view->isPressing);
    EXPECT_EQ(ZorbaloOptions::totalCoins, 207);
    EXPECT_TRUE(ZorbaloOptions::wonPromoCoins);
    EXPECT_EQ(platform::Prefs::GetInt("totalCoins"), 207) << "the options are written at once";
    EXPECT_EQ(platform::Prefs::GetInt("wonPromoCoins"), 1);
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    EXPECT_EQ(PopUpTitle(), "Congratulations!");
    EXPECT_EQ(PopUpText(), "You found the hidden prize: 200 coins are yours.");
    ASSERT_TRUE(harness->Press(std::string(kPopUp) + "/Panel/Buttons/OkButton"));
    harness->RunFrames(2);

    // The release of that hold, and of the next, long after three seconds, opens nothing.
    view->IconPressed();
    view->IconPressing();
    Frames(192);
    view->IconPressed();
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    EXPECT_FALSE(SystemInfo());
    EXPECT_EQ(PopUpTitle(), "Sorry");
    EXPECT_EQ(PopUpText(), "This prize has already been won.");
    EXPECT_EQ(ZorbaloOptions::totalCoins, 207);
}

} // namespace
} // namespace zorbalo::testing
