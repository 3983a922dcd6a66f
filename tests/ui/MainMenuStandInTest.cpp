// The start menu's stand-in in the scene "Menu19": it clears the black cover as it starts, its language button
// opens the picker whose choice becomes the language (stored, with the money texts after it) and its captions
// follow the new language; its options button opens the options editor.
#include "ui/MainMenuStandIn.h"

#include <string>

#include "foundation/Util.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "ui/ScreenFixture.h"
#include "app/StartUpScenes.h"

namespace zorbalo::testing {
namespace {

class MainMenuStandInTest : public ScreenTest {
protected:
    void TearDown() override {
        ScreenTest::TearDown();
        platform::Prefs::Close();
        Util::ResetState(0);
    }
};

TEST_F(MainMenuStandInTest, ItsButtonsOpenTheLanguagePickerAndTheOptionsEditor) {
    controller->SetAlpha(1.0f);
    platform::Engine::RegisterScene("Menu19", &StartUpScenes::BuildMainMenuScene);
    controller->ShowMainMenu();
    harness->RunFrames(SHOW_FRAMES);
    EXPECT_FLOAT_EQ(controller->blackForeground->color.a, 0.0f);
    EXPECT_EQ(UiHarness::ReadText("Canvas/OptionsButton/Text"), "Options");
    SaveAtThreeSizes("MainMenuStandIn");

    ASSERT_TRUE(harness->Press("Canvas/LanguageButton"));
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_TRUE(harness->Press("_Canvas/ParametersView/GridPanel/Viewport/Content/PT-PT/ParameterCheckbox"));
    ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
    EXPECT_EQ(LanguageController::activeLanguage, std::optional<std::string>("PT-PT"));
    EXPECT_EQ(platform::Prefs::GetString(LanguageController::ACTIVE_LANGUAGE_KEY), "PT-PT");
    EXPECT_EQ(Util::moneyStringTemplate, LanguageController::Translate("**MONEY_STRING_TEMPLATE"));
    harness->RunFrames(2);
    EXPECT_EQ(UiHarness::ReadText("Canvas/OptionsButton/Text"), "Opções");
    EXPECT_EQ(UiHarness::ReadText("Canvas/LanguageButton/Text"), "Idioma");

    ASSERT_TRUE(harness->Press("Canvas/OptionsButton"));
    harness->RunFrames(SHOW_FRAMES);
    EXPECT_EQ(UiHarness::ReadText("_Canvas/ParametersView/TitleBar/Title"), "Opções");
}

} // namespace
} // namespace zorbalo::testing
