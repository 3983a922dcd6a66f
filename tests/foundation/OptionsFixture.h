// A clean start for the tests of the translation service and the options: a headless engine, an empty
// in-memory preferences store, every option and the active language at their process-start values, and a
// record of what is logged.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/LanguageController.h"
#include "foundation/SoundManager.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"

namespace zorbalo::testing {

class OptionsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Init({.headless = true});
        ResetProcessState();
        previousListener_ = platform::Log::SetListener([this](platform::LogLevel level, std::string_view line) {
            logged.emplace_back(level, std::string(line));
        });
    }

    void TearDown() override {
        platform::Log::SetListener(std::move(previousListener_));
        platform::Engine::Shutdown();
        platform::AudioSystem::Close();
        ResetProcessState();
    }

    static void ResetProcessState() {
        platform::Prefs::Close();
        LanguageController::activeLanguage = std::string();
        ZorbaloOptions::ResetToStartValues();
        Util::ResetState();
    }

    // A translation service reading the given table text (or, with none, the table resource).
    static LanguageController* MakeLanguageController(std::optional<std::string> table) {
        auto* controller = platform::GameObject::Create("Language")->AddComponent<LanguageController>();
        controller->translationText = std::move(table);
        return controller;
    }
    static LanguageController* WithLanguage(std::string table, std::string_view language) {
        LanguageController* controller = MakeLanguageController(std::move(table));
        LanguageController::activeLanguage = std::string(language);
        controller->Fill_Translation();
        return controller;
    }
    static SoundManager* MakeSoundManager() {
        return platform::GameObject::Create("Sound")->AddComponent<SoundManager>();
    }

    int CountLogged(platform::LogLevel level, std::string_view part = {}) const {
        int count = 0;
        for (const auto& [l, line] : logged)
            if (l == level && line.find(part) != std::string::npos) ++count;
        return count;
    }

    std::vector<std::pair<platform::LogLevel, std::string>> logged;

private:
    platform::Log::Listener previousListener_;
};

} // namespace zorbalo::testing
