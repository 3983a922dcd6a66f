// The pop-ups with fixed buttons, opened through the screen controller as the game opens them: which texts are
// translated, which buttons show, which action a press runs, what the check box writes back, and that a
// pop-up answered once takes no second answer. Each leaves pictures of itself at the three window sizes.
#include "ui/DialogPopUpView.h"

#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "foundation/BooleanObj.h"
#include "ui/ScreenFixture.h"

namespace zorbalo::testing {
namespace {

using platform::GameObject;

class DialogPopUpViewTest : public ScreenTest {
protected:
    using Action = std::function<void()>;

    static bool Shown(const std::string& path) {
        GameObject* object = UiHarness::Find(path);
        return object && object->activeInHierarchy();
    }
    // The pop-up on top, once it is visible.
    DialogPopUpView* Open() {
        harness->RunFrames(SHOW_FRAMES);
        return UiHarness::FindComponent<DialogPopUpView>("_Canvas/" + Canvas()->NewestChild()->name);
    }
    bool Gone(const std::string& name) {
        harness->RunFrames(1);
        return UiHarness::Find("_Canvas/" + name) == nullptr;
    }

    int yes = 0, no = 0, ok = 0, cancel = 0, moreInfo = 0;
    static Action Count(int& counter) {
        return [&counter] { ++counter; };
    }
};

TEST_F(DialogPopUpViewTest, TheYesNoPopUpTranslatesItsKeysAndRunsOnlyTheActionPressed) {
    const std::string root = "_Canvas/DialogPopUpSimple/Panel/";
    controller->ShowDialogPopUp("COACHEVENT_FIREDTITLE", "Leave the game without saving?", Count(yes), Count(no));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(UiHarness::ReadText(root + "TitleBar/Title"), "Sacked");
    EXPECT_EQ(UiHarness::ReadText(root + "Description"), "Leave the game without saving?");
    EXPECT_TRUE(Shown(root + "Buttons/YesButton") && Shown(root + "Buttons/NoButton"));
    EXPECT_FALSE(Shown(root + "Buttons/OkButton"));
    SaveAtThreeSizes("DialogPopUp_YesNo");
    ASSERT_TRUE(harness->Press(root + "Buttons/YesButton"));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_TRUE(Gone("DialogPopUpSimple"));

    controller->ShowDialogPopUp("COACHEVENT_FIREDTITLE", "Leave the game without saving?", Count(yes), Count(no));
    Open();
    ASSERT_TRUE(harness->Press(root + "Buttons/NoButton"));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
    EXPECT_TRUE(Gone("DialogPopUpSimple"));
}

TEST_F(DialogPopUpViewTest, AnInformationPopUpWithoutTitleLosesItsTitleBarAndOkRunsItsAction) {
    const std::string root = "_Canvas/DialogPopUpSimple/Panel/";
    controller->ShowInfoPopUp("The game was saved.", Count(ok));
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Shown(root + "TitleBar"));
    EXPECT_TRUE(Shown(root + "Buttons/OkButton"));
    EXPECT_FALSE(Shown(root + "Buttons/YesButton") || Shown(root + "Buttons/NoButton"));
    SaveAtThreeSizes("DialogPopUp_Info");
    ASSERT_TRUE(harness->Press(root + "Buttons/OkButton"));
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(Gone("DialogPopUpSimple"));

    controller->ShowInfoPopUp("OPTIONS_TITLE", "The options were saved.", {});
    Open();
    EXPECT_TRUE(Shown(root + "TitleBar"));
    EXPECT_EQ(UiHarness::ReadText(root + "TitleBar/Title"), "Options");
    // Without an action the press only closes the pop-up.
    ASSERT_TRUE(harness->Press(root + "Buttons/OkButton"));
    EXPECT_TRUE(Gone("DialogPopUpSimple"));
}

TEST_F(DialogPopUpViewTest, TheCheckBoxStartsAsItsHolderAndIsWrittenBackBeforeTheAction) {
    const std::string root = "_Canvas/DialogPopUpCheckBox/Panel/";
    auto dontAskAgain = std::make_shared<BooleanObj>(true);
    bool seenInAction = true;
    controller->ShowDialogPopUpCheckBox("Quit", "Do you really want to leave the game?", "Don't ask again",
                                        Count(yes), [&] { seenInAction = dontAskAgain->Value(); }, dontAskAgain);
    DialogPopUpView* popUp = Open();
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(popUp->IsChecked());
    EXPECT_EQ(UiHarness::ReadText(root + "CheckBox/Label"), "Don't ask again");
    SaveAtThreeSizes("DialogPopUp_CheckBox");
    ASSERT_TRUE(harness->Press(root + "CheckBox"));
    EXPECT_FALSE(popUp->IsChecked());
    // Only an answer writes the state: the holder still has the old one.
    EXPECT_TRUE(dontAskAgain->Value());
    ASSERT_TRUE(harness->Press(root + "Buttons/NoButton"));
    EXPECT_FALSE(dontAskAgain->Value());
    EXPECT_FALSE(seenInAction);
    EXPECT_EQ(yes, 0);
    EXPECT_TRUE(Gone("DialogPopUpCheckBox"));

    controller->ShowDialogPopUpCheckBox("Quit", "Leave now?", "Don't ask again", Count(ok), dontAskAgain);
    popUp = Open();
    EXPECT_FALSE(popUp->IsChecked());
    EXPECT_FALSE(Shown(root + "Buttons/YesButton"));
    ASSERT_TRUE(harness->Press(root + "CheckBox"));
    ASSERT_TRUE(harness->Press(root + "Buttons/OkButton"));
    EXPECT_TRUE(dontAskAgain->Value());
    EXPECT_EQ(ok, 1);
}

TEST_F(DialogPopUpViewTest, TheThreeButtonPopUpShowsItsTextsAsGivenAndCancelRunsOnlyCancel) {
    const std::string root = "_Canvas/DialogPopUpThree/Panel/";
    // A translation key is shown as it is written.
    controller->ShowThreeDialogPopUp("OPTIONS_TITLE", "OPTIONS_SAVE", {}, {}, {});
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(UiHarness::ReadText(root + "TitleBar/Title"), "OPTIONS_TITLE");
    EXPECT_EQ(UiHarness::ReadText(root + "Description"), "OPTIONS_SAVE");
    platform::GameObject::Destroy(Canvas()->NewestChild());

    controller->ShowThreeDialogPopUp("Leave the game", "Save the game before you leave?", Count(yes), Count(no),
                                     Count(cancel));
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Shown(root + "TitleBar/MoreInfoButton"));
    EXPECT_TRUE(Shown(root + "Buttons/CancelButton"));
    SaveAtThreeSizes("DialogPopUp_Three");
    ASSERT_TRUE(harness->Press(root + "Buttons/CancelButton"));
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(yes + no, 0);
    EXPECT_TRUE(Gone("DialogPopUpThree"));
}

TEST_F(DialogPopUpViewTest, TheRankingConsentKeepsItsPopUpOpenForMoreInformation) {
    const std::string root = "_Canvas/DialogPopUpThree/Panel/";
    controller->ShowThreeDialogPopUpRanking("World ranking", "Send your points to the world ranking?", Count(yes),
                                            Count(moreInfo));
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Shown(root + "TitleBar/MoreInfoButton"));
    EXPECT_FALSE(Shown(root + "Buttons/CancelButton"));
    SaveAtThreeSizes("DialogPopUp_RankingPermission");
    ASSERT_TRUE(harness->Press(root + "TitleBar/MoreInfoButton"));
    EXPECT_EQ(moreInfo, 1);
    EXPECT_FALSE(Gone("DialogPopUpThree"));
    ASSERT_TRUE(harness->Press(root + "Buttons/YesButton"));
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(Gone("DialogPopUpThree"));
}

TEST_F(DialogPopUpViewTest, AnAnsweredPopUpTakesNoSecondAnswer) {
    controller->ShowDialogPopUp("Sell", "Sell the player?", Count(yes), Count(no));
    Open();
    auto* yesButton = UiHarness::FindComponent<platform::Button>("_Canvas/DialogPopUpSimple/Panel/Buttons/YesButton");
    auto* noButton = UiHarness::FindComponent<platform::Button>("_Canvas/DialogPopUpSimple/Panel/Buttons/NoButton");
    ASSERT_TRUE(yesButton && noButton);
    // Clicks of the same frame, before the pop-up is freed at its end.
    yesButton->Press();
    yesButton->Press();
    noButton->Press();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_TRUE(Gone("DialogPopUpSimple"));
}

} // namespace
} // namespace zorbalo::testing
