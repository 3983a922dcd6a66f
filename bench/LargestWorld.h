// The largest shipped world for the benchmarks: the nation with the most club files and its 50 foreign clubs,
// eight clubs per division and the most divisions, built headless from the club files read once. Build()
// makes a new game of it (through the confirmation of the coaches); the engine is shut down at the end.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/ZorbaloOptions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "world/BasicTeamsReader.h"
#include "world/DataManager.h"

namespace zorbalo::bench {

struct LargestWorld {
    LargestWorld() {
        platform::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() / "resources");
        platform::Log::SetStderrLevel(platform::LogLevel::Error);
        platform::Engine::Init({.headless = true});
        dm = platform::GameObject::Create("DataManager")->AddComponent<DataManager>();
        // No names file, so that none is applied.
        DataManager::CHANGEDNAMES_PATH =
            (std::filesystem::temp_directory_path() / "zorbalo-bench-no-names-file.csv").string();
        files = BasicTeamsReader::ReadTeamFiles();
        std::map<std::string, int> clubs;
        for (const auto& file : files) {
            const size_t at = file.text.find("\nnac:");
            if (at != std::string::npos) ++clubs[file.text.substr(at + 5, 3)];
        }
        for (const auto& [code, count] : clubs)
            if (count > clubs[nation]) nation = code;
        dm->properties.divisionConfigurationIndex = 3;
        ZorbaloOptions::numDivisionsMax = ZorbaloOptions::NUM_DIVISIONS_MAX;
    }
    ~LargestWorld() { platform::Engine::Shutdown(); }
    LargestWorld(const LargestWorld&) = delete;
    LargestWorld& operator=(const LargestWorld&) = delete;

    void Build() {
        dm->BuildNewGame(nation, files);
        dm->StartUpNewGame();
    }

    DataManager* dm = nullptr;
    std::vector<BasicTeamsReader::TeamFile> files;
    std::string nation;
};

} // namespace zorbalo::bench
