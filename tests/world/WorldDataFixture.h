// A world for the tests of the built-in data and its readers: the world fixture with a data manager as the
// instance, the English culture, the names file inside the test's own data folder, and helpers that read a
// club file given as text or the shipped club files.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/LanguageController.h"
#include "foundation/TextCulture.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/resources/Resources.h"
#include "world/BasicTeamsReader.h"
#include "world/ChangedNames.h"
#include "world/DataManager.h"
#include "world/WorldFixture.h"
#include "world/WorldLists.h"

namespace zorbalo::testing {

class WorldDataTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        TextCulture::SetCurrent("en");
        platform::Resources::SetRoot(ZORBALO_RESOURCES_DIR);
        previousNamesPath_ = DataManager::CHANGEDNAMES_PATH;
        dm = MakeDataManager();
        // After the data manager, which moves the path into the data folder when it is made.
        DataManager::CHANGEDNAMES_PATH = NamesFilePath().string();
    }

    void TearDown() override {
        DataManager::CHANGEDNAMES_PATH = previousNamesPath_;
        ChangedNames::showInformation = nullptr;
        WorldTest::TearDown();
        LanguageController::activeLanguage = std::string();
    }

    std::filesystem::path NamesFilePath() const { return dataFolder / "ChangedNames.csv"; }

    void WriteNamesFile(std::string_view text) const {
        std::ofstream(NamesFilePath(), std::ios::binary) << text;
    }

    WorldLists World() const { return WorldLists::Of(*dm); }

    // ProcessTeamFile over a file given as text.
    bool Read(std::string_view text, bool fullLoad = true, bool loadPlayers = true,
              std::optional<std::string> excludeNac = std::nullopt) {
        const auto lines = BasicTeamsReader::SplitLines(text);
        lastNac.reset();
        return BasicTeamsReader::ProcessTeamFile(World(), "fixture", lines, fullLoad, loadPlayers, excludeNac,
                                                 lastNac, lastLevel);
    }

    // A complete club file: the title line, then the lines given.
    static std::string ClubFile(std::string_view body) { return "Fixture club\n" + std::string(body); }

    // A club file of a nation and level with one coach and one player, ids from `id`.
    static BasicTeamsReader::TeamFile MakeFile(const std::string& name, const std::string& nac, int level,
                                               int id) {
        return {name,
                ClubFile("version:2019.1\nnac:" + nac + "\nlevel:" + std::to_string(level) + "\nname:Club " +
                         std::to_string(id) + "\nteam_id:" + std::to_string(id) + "\ncoach:Coach " +
                         std::to_string(id) + ";" + std::to_string(id * 100) + "\nplayer:Player " +
                         std::to_string(id) + ";" + std::to_string(id * 100 + 1) + ";2;" + nac + "\n")};
    }

    bool WorldIsEmpty() const {
        return dm->allTeams->Empty() && dm->allPlayers->Empty() && dm->allCoaches->Empty();
    }

    DataManager* dm = nullptr;
    std::optional<std::string> lastNac;
    int lastLevel = 0;

private:
    std::string previousNamesPath_;
};

} // namespace zorbalo::testing
