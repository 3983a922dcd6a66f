// A clean world for each test: a headless engine with the shipped resources, a preferences store in a fresh data
// folder, the options and the shared generator at their start values, the process-wide economy back at 50 and
// 0, and the log lines kept for the test to look at.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "foundation/Util.h"
#include "foundation/ZorObject.h"
#include "foundation/ZorbaloOptions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"
#include "world/DataManager.h"
#include "world/GameProperties.h"

namespace zorbalo::testing {

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Init({.headless = true});
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataFolder = std::filesystem::temp_directory_path() /
                     ("zorbalo-world-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        platform::Prefs::Open(dataFolder / platform::Prefs::FILE_NAME);
        // The data manager reads the shipped style configuration as it is made.
        platform::Resources::SetRoot(ZORBALO_RESOURCES_DIR);
        ZorbaloOptions::ResetToStartValues();
        Util::ResetState(1234);
        GameProperties::SetEconomy(static_cast<double>(DataManager::PRICE_LEVEL_INIT), 0.0);
        GameProperties::numDivisionsByType = {};
        previousListener_ =
            platform::Log::SetListener([this](platform::LogLevel level, std::string_view line) {
                logged.emplace_back(level, std::string(line));
            });
    }

    void TearDown() override {
        platform::Engine::Shutdown();
        platform::Prefs::Close();
        platform::Resources::Clear();
        std::filesystem::remove_all(dataFolder);
        ZorbaloOptions::ResetToStartValues();
        Util::ResetState(0);
        GameProperties::SetEconomy(static_cast<double>(DataManager::PRICE_LEVEL_INIT), 0.0);
        GameProperties::numDivisionsByType = {};
        GameProperties::localYearClock = &GameProperties::SystemLocalYear;
        platform::Log::SetListener(std::move(previousListener_));
    }

    // A data manager on an object of its own; it is the instance when it is the first.
    static DataManager* MakeDataManager() {
        return platform::GameObject::Create("DataManager")->AddComponent<DataManager>();
    }

    int CountLogged(platform::LogLevel level, std::string_view part = {}) const {
        int count = 0;
        for (const auto& [l, line] : logged)
            if (l == level && line.find(part) != std::string::npos) ++count;
        return count;
    }

    std::filesystem::path dataFolder;
    std::vector<std::pair<platform::LogLevel, std::string>> logged;

private:
    platform::Log::Listener previousListener_;
};

} // namespace zorbalo::testing
