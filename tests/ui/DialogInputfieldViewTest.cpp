// The one-line text pop-up: its translated texts, a blank answer refused with the error pop-up, an answer
// handed on exactly as typed, and its no button. Typed through the harness as a player types.
#include "ui/DialogInputfieldView.h"

#include <optional>
#include <string>

#include "ui/ScreenFixture.h"

namespace zorbalo::testing {
namespace {

class DialogInputfieldViewTest : public ScreenTest {
protected:
    void Open() {
        controller->ShowDialogInputfieldPopUp("COACHEVENT_INVITEDTITLE", "Your name in the world ranking",
                                              "Coach name", [this](const std::string& text) { entered = text; },
                                              [this] { ++noPressed; });
        harness->RunFrames(SHOW_FRAMES);
    }
    const std::string root = "_Canvas/DialogInputfieldView/Panel/";
    std::optional<std::string> entered;
    int noPressed = 0;
};

TEST_F(DialogInputfieldViewTest, AnAnswerReachesTheYesActionExactlyAsTyped) {
    Open();
    EXPECT_EQ(UiHarness::ReadText(root + "TitleBar/Header"), "Job offer");
    EXPECT_EQ(UiHarness::ReadText(root + "Question"), "Your name in the world ranking");
    EXPECT_EQ(UiHarness::ReadText(root + "InputField/Placeholder"), "Coach name");
    SaveAtThreeSizes("DialogInputfield_Empty");
    ASSERT_TRUE(harness->Type(root + "InputField", " Ana Coach "));
    SaveAtThreeSizes("DialogInputfield_Typed");
    ASSERT_TRUE(harness->Press(root + "Buttons/YesButton"));
    EXPECT_EQ(entered, " Ana Coach ");
    harness->RunFrames(1);
    EXPECT_EQ(UiHarness::Find("_Canvas/DialogInputfieldView"), nullptr);
}

TEST_F(DialogInputfieldViewTest, ABlankAnswerIsRefusedWithTheErrorPopUp) {
    Open();
    ASSERT_TRUE(harness->Type(root + "InputField", "  \t "));
    ASSERT_TRUE(harness->Press(root + "Buttons/YesButton"));
    EXPECT_FALSE(entered.has_value());
    harness->RunFrames(SHOW_FRAMES);
    EXPECT_EQ(UiHarness::Find("_Canvas/DialogInputfieldView"), nullptr);
    ASSERT_NE(UiHarness::Find("_Canvas/DialogPopUpSimple"), nullptr);
    EXPECT_EQ(UiHarness::ReadText("_Canvas/DialogPopUpSimple/Panel/TitleBar/Title"), "Error");
    EXPECT_EQ(UiHarness::ReadText("_Canvas/DialogPopUpSimple/Panel/Description"), "Please type a name.");
    SaveAtThreeSizes("DialogInputfield_Refused");
}

TEST_F(DialogInputfieldViewTest, NoRunsItsActionAndCloses) {
    Open();
    ASSERT_TRUE(harness->Type(root + "InputField", "Ana"));
    ASSERT_TRUE(harness->Press(root + "Buttons/NoButton"));
    EXPECT_EQ(noPressed, 1);
    EXPECT_FALSE(entered.has_value());
    harness->RunFrames(1);
    EXPECT_EQ(UiHarness::Find("_Canvas/DialogInputfieldView"), nullptr);
}

} // namespace
} // namespace zorbalo::testing
