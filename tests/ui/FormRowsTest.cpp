// The rows of the forms at every window shape: pictures of the start menu, the options editor and the language
// picker in English and in Spanish at the three window sizes, left for looking at.
#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/StartUpScenes.h"
#include "foundation/SoundManager.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "ui/ParametersView.h"
#include "ui/ScreenFixture.h"

namespace zorbalo::testing {
namespace {

using platform::GameObject;
using platform::Prefs;

class FormRowsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataFolder = std::filesystem::temp_directory_path() /
                     ("zorbalo-rows-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        Prefs::Open(dataFolder / Prefs::FILE_NAME);
        GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    }
    void TearDown() override {
        ScreenTest::TearDown();
        Prefs::Close();
        std::filesystem::remove_all(dataFolder);
        ZorbaloOptions::ResetToStartValues();
        Util::ResetState(0);
    }

    void UseLanguage(const std::string& code) {
        LanguageController::activeLanguage = code;
        language->Fill_Translation();
    }

    std::filesystem::path dataFolder;
};

TEST_F(FormRowsTest, PicturesOfTheStartMenuTheOptionsEditorAndTheLanguagePicker) {
    for (const std::string code : {"EN", "ES"}) {
        UseLanguage(code);
        const std::string lang = code == "EN" ? "en" : "es";
        controller->SetAlpha(1.0f);
        platform::Engine::RegisterScene("Menu19", &StartUpScenes::BuildMainMenuScene);
        controller->ShowMainMenu();
        harness->RunFrames(SHOW_FRAMES);
        SaveAtThreeSizes("FormRows_MainMenu_" + lang);

        controller->ShowOptionsView({});
        harness->RunFrames(SHOW_FRAMES);
        ASSERT_NE(UiHarness::FindComponent<ParametersView>("_Canvas/ParametersView"), nullptr);
        SaveAtThreeSizes("FormRows_Options_" + lang);
        ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
        harness->RunFrames(SHOW_FRAMES);

        controller->SelectLanguage("", [](const std::string&) {}, {"EN", "PT-PT", "PT-BR", "ES"});
        harness->RunFrames(SHOW_FRAMES);
        SaveAtThreeSizes("FormRows_Language_" + lang);
        ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
        harness->RunFrames(SHOW_FRAMES);
    }
}

} // namespace
} // namespace zorbalo::testing
