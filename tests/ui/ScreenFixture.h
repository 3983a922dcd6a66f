// What the screen tests of the dialogs and the screen controller share: the headless harness at a phone's
// portrait size, the template types registered, a data manager (which parses the shipped style configuration)
// and the controller made from its shipped template, and the log lines kept for the test to read.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/LanguageController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Template.h"
#include "support/UiHarness.h"
#include "ui/RegisterUiComponents.h"
#include "ui/ScreenController.h"
#include "ui/ZorButton.h"
#include "world/DataManager.h"

namespace zorbalo::testing {

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<UiHarness>(540, 960);
        RegisterUiComponents();
        ZorButton::ResetSharedColors();
        previousListener_ = platform::Log::SetListener([this](platform::LogLevel level, std::string_view line) {
            logged.emplace_back(level, std::string(line));
        });
        // The shipped translations in English, as a player sees the screens.
        language = platform::GameObject::Create("LanguageController")->AddComponent<LanguageController>();
        LanguageController::activeLanguage = std::string(LanguageController::DEFAULT_LANGUAGE);
        language->Fill_Translation();
        dataManager = platform::GameObject::Create("DataManager")->AddComponent<DataManager>();
        platform::Template::Instantiate("ScreenController", nullptr);
        controller = ScreenController::instance;
        ASSERT_NE(controller, nullptr);
    }

    void TearDown() override {
        harness.reset();
        LanguageController::activeLanguage = std::string();
        DataManager::configDictionary.clear();
        ZorButton::ResetSharedColors();
        platform::Log::SetListener(std::move(previousListener_));
    }

    // Frames enough for a new screen to pass its 0.2 s of transparency and its first layout passes.
    static constexpr int SHOW_FRAMES = 16;

    // Pictures of the screen as it is at a portrait phone's, a landscape phone's and a desktop window's size
    // (NAME_540x960.png ...), then back to the portrait phone. `atEachSize` runs after each picture, with the
    // size's name ("960x540"), for the checks a test makes at every size.
    void SaveAtThreeSizes(const std::string& name,
                          const std::function<void(const std::string& size)>& atEachSize = {}) {
        const int sizes[3][2] = {{540, 960}, {960, 540}, {1280, 800}};
        for (const auto& size : sizes) {
            harness->SetScreenSize(size[0], size[1]);
            harness->RunFrames(4);
            const std::string sizeName = std::to_string(size[0]) + "x" + std::to_string(size[1]);
            harness->SavePicture(name + "_" + sizeName);
            if (atEachSize) atEachSize(sizeName);
        }
        harness->SetScreenSize(540, 960);
        harness->RunFrames(4);
    }

    // The shipped translations in another language ("ES"), as a player who chose it sees the screens.
    void UseLanguage(const std::string& code) {
        LanguageController::activeLanguage = code;
        language->Fill_Translation();
    }

    platform::GameObject* Canvas() const { return controller->gameObject(); }
    // The screens on the controller's canvas that are not being destroyed, after the black cover.
    int LiveScreens() const {
        int count = 0;
        for (int i = 0; i < Canvas()->ChildCount(); ++i) {
            const platform::GameObject* child = Canvas()->Child(i);
            if (child->name != "BlackForeground" && !child->IsDestroyed()) ++count;
        }
        return count;
    }

    int CountLogged(platform::LogLevel level, std::string_view part = {}) const {
        int count = 0;
        for (const auto& [l, line] : logged)
            if (l == level && line.find(part) != std::string::npos) ++count;
        return count;
    }

    std::unique_ptr<UiHarness> harness;
    LanguageController* language = nullptr;
    DataManager* dataManager = nullptr;
    ScreenController* controller = nullptr;
    std::vector<std::pair<platform::LogLevel, std::string>> logged;

private:
    platform::Log::Listener previousListener_;
};

} // namespace zorbalo::testing
