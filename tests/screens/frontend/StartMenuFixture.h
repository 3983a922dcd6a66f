// What the start menu's and the coaches screen's tests share: the screen tests' services, a fresh data folder
// with its preferences store, the sound service, the start menu's scene registered as the game registers it,
// and helpers to open the menu, to reach the league picker and to read what is shown.
#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/StartUpScenes.h"
#include "foundation/SoundManager.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "foundation/TextCulture.h"
#include "platform/prefs/Prefs.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Image.h"
#include "screens/RegisterScreens.h"
#include "screens/frontend/CoachesView.h"
#include "screens/frontend/MenuManager.h"
#include "ui/ScreenFixture.h"

namespace zorbalo::testing {

class StartMenuTest : public ScreenTest {
protected:
    void SetUp() override {
        // A fresh data folder before the data manager places its saved games and names file in it.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataFolder = std::filesystem::temp_directory_path() /
                     ("zorbalo-menu-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataFolder);
        ASSERT_TRUE(platform::DataFolder::Init(dataFolder));
        ScreenTest::SetUp();
        RegisterScreens();
        platform::Prefs::Open(dataFolder / platform::Prefs::FILE_NAME);
        ZorbaloOptions::ResetToStartValues();
        ZorbaloOptions::ReadOptions();
        platform::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        Util::ResetState(27);
        // The data manager's start reads every option: it comes before a test sets its own.
        harness->RunFrames(1);
    }
    void TearDown() override {
        ScreenTest::TearDown();
        platform::Prefs::Close();
        std::filesystem::remove_all(dataFolder);
        ZorbaloOptions::ResetToStartValues();
        Util::ResetState(0);
    }

    // The start menu as the splash opens it, laid out and visible.
    MenuManager* OpenMenu() {
        platform::Engine::RegisterScene(std::string(ScreenController::MAIN_MENU_SCENE), &StartUpScenes::BuildMainMenuScene);
        controller->ShowMainMenu();
        harness->RunFrames(SHOW_FRAMES);
        return UiHarness::FindComponent<MenuManager>("Canvas");
    }
    // Play without a saved game, and the frames until the league pop-up shows.
    void OpenLeaguePicker() {
        ASSERT_TRUE(harness->Press("Canvas/MenuGroup/Play/Button"));
        harness->RunFrames(SHOW_FRAMES);
        ASSERT_TRUE(UiHarness::Find("Canvas/LeaguePanel")->activeSelf());
    }
    static bool Shown(std::string_view path) {
        const platform::GameObject* object = UiHarness::Find(path);
        return object && object->activeInHierarchy();
    }

    std::filesystem::path dataFolder;
};

} // namespace zorbalo::testing
