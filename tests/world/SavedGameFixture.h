// A shipped new game with a saved-games folder of its own, and the small readers the saved-game tests share:
// a file's bytes, the state a failed load must leave alone, the pop-ups the data manager showed (without a
// screen they are logged as "Information: ...").
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ShippedNewGameFixture.h"
#include "foundation/LanguageController.h"
#include "foundation/ZorObject.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfMatches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "platform/storage/DataFolder.h"
#include "support/WorldAging.h"
#include "world/DataManager.h"
#include "world/ListOfDivisions.h"

namespace zorbalo::testing {

class SavedGameTest : public ShippedNewGameTest {
protected:
    void SetUp() override {
        ShippedNewGameTest::SetUp();
        previousSavePath_ = DataManager::SAVELOAD_PATH;
        saveFolder = dataFolder / "SaveGames";
        DataManager::SAVELOAD_PATH = saveFolder.string();
        platform::DataFolder::SetFreeSpaceForTests(int64_t{1} << 40);
        lastUsedIdBefore_ = ZorObject::lastUsedID;
    }
    void TearDown() override {
        platform::DataFolder::SetFreeSpaceForTests(std::nullopt);
        DataManager::SAVELOAD_PATH = previousSavePath_;
        ZorObject::lastUsedID = lastUsedIdBefore_;
        ShippedNewGameTest::TearDown();
    }

    // A small game: two main divisions of four clubs besides the foreign ones.
    void SmallGame() { NewGame("POR", 4, 3); }

    static std::string FileBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::filesystem::path SavePath(const std::string& name) const { return saveFolder / (name + ".bin"); }
    // The names in the saved-games folder, sorted.
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(saveFolder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Saves under the name as the save screen does; the file's bytes.
    std::string SaveAs(const std::string& name) {
        EXPECT_TRUE(dm->SaveGameAs(name, false, {}, false, {})) << name;
        return FileBytes(SavePath(name));
    }

    // The pop-ups shown so far, translated.
    int Shown(std::string_view key) const {
        return CountLogged(platform::LogLevel::Info, "Information: " + LanguageController::Translate(key));
    }

    // What a load may change, for comparing before and after a refused one.
    struct WorldState {
        std::vector<const void*> lists;
        double priceLevel, inflation;
        std::array<int32_t, 3> divisionsByType;
        int64_t lastUsedID;
        std::optional<std::string> saveFileName;
        int32_t season, day;
        int teams;
        bool operator==(const WorldState&) const = default;
    };
    WorldState State() const {
        std::vector<const void*> lists = {dm->allCoaches.get(),   dm->allPlayers.get(),   dm->allTeams.get(),
                                          dm->allMatches.get(),   dm->allDivisions.get(), dm->cupTeams[0].get(),
                                          dm->cupTeams[1].get(),  dm->tradedPlayers.get()};
        for (const auto& s : dm->strikers) lists.push_back(s.get());
        return {lists,
                GameProperties::PriceLevel(),
                GameProperties::Inflation(),
                GameProperties::numDivisionsByType,
                ZorObject::lastUsedID,
                dm->saveFileName,
                dm->properties.currentSeasonNumber,
                dm->properties.gameDay.currentCalendarDay,
                dm->allTeams->Count()};
    }

    std::filesystem::path saveFolder;

private:
    std::string previousSavePath_;
    int64_t lastUsedIdBefore_ = 0;
};

} // namespace zorbalo::testing
