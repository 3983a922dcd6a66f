// Saving and loading a game through the data manager: a save read back and written again gives the same bytes
// (new, after one and after three seasons, and the committed small saved game); damaged files are refused and
// change nothing; saves in sequence, under the same and another name, the automatic save kept apart; the names
// a saved game may have; what counts as a saved game in the folder; the free space; what a load restores
// besides the lists (the id counter, the transfer log, the names file).
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SavedGameFixture.h"
#include "foundation/ZorbaloOptions.h"
#include "platform/nrbf/Nrbf.h"
#include "world/PlayerTransferEvent.h"
#include "world/SavedClasses.h"
#include "world/SavedGameFile.h"

namespace zorbalo {
namespace {

namespace fs = std::filesystem;
using testing::WorldAging;

class SavedGameFileTest : public testing::SavedGameTest {
protected:
    // Loads the file, checks it loaded, and answers the bytes of saving it again under another name.
    std::string LoadAndSaveAgain(const fs::path& path, const std::string& asName) {
        std::string error;
        EXPECT_TRUE(dm->ReadSavedGame(path.string(), &error)) << error;
        return SaveAs(asName);
    }
};

TEST_F(SavedGameFileTest, SaveLoadSaveGivesTheSameBytesNewAndAfterOneAndThreeSeasons) {
    SmallGame();
    WorldAging aging(*dm);
    struct Stage {
        int seasonsMore;
        int daysIntoSeason;
    };
    // A new game, one season and a few days of the next, three seasons in all.
    for (const Stage stage : {Stage{0, 0}, Stage{1, 3}, Stage{2, 0}}) {
        if (stage.seasonsMore > 0) aging.PlaySeasons(stage.seasonsMore);
        if (stage.daysIntoSeason > 0) aging.PlayIntoSeason(stage.daysIntoSeason);
        const std::string name = fmt::format("Season {}", dm->properties.currentSeasonNumber);
        const std::string first = SaveAs(name);
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(LoadAndSaveAgain(SavePath(name), name + " again"), first) << name;
        EXPECT_EQ(dm->saveFileName, name + " again");
    }
    EXPECT_FALSE(dm->properties.lastWinners.Empty()) << "seasons were played: the histories are not empty";
    EXPECT_FALSE(dm->properties.playerTransferEventList.Empty());
}

// A change of a record name or of the order of a class's fields makes old saved games unreadable: this file was
// written by the game and must read and write back to itself. ZORBALO_WRITE_SAVED_GAME_FIXTURE=1 writes it anew
// (after a deliberate change of the format only).
TEST_F(SavedGameFileTest, TheCommittedSmallSavedGameReadsAndWritesBackToItself) {
    const fs::path fixture = fs::path(ZORBALO_SOURCE_DIR) / "tests/world/data/SmallSavedGame.bin";
    if (std::getenv("ZORBALO_WRITE_SAVED_GAME_FIXTURE") != nullptr) {
        // Four clubs of the nation and two foreign ones: a few hundred records.
        std::vector<BasicTeamsReader::TeamFile> few;
        int home = 0, foreign = 0;
        for (const auto& file : files) {
            const bool ours = file.text.find("\nnac:POR") != std::string::npos;
            if (ours ? home++ < 4 : foreign++ < 2) few.push_back(file);
        }
        UseClubsPerDivision(2);
        ZorbaloOptions::numDivisionsMax = 3;
        dm->BuildNewGame("POR", few);
        dm->StartUpNewGame();
        WorldAging(*dm).PlaySeasons(1);
        WorldAging(*dm).PlayIntoSeason(2);
        WriteBytes(fixture, SaveAs("fixture"));
    }
    const std::string committed = FileBytes(fixture);
    ASSERT_FALSE(committed.empty()) << fixture;
    EXPECT_EQ(LoadAndSaveAgain(fixture, "rewritten"), committed);
    EXPECT_GT(dm->allTeams->Count(), 0);
    EXPECT_FALSE(dm->properties.lastWinners.Empty());
}

// Every way the file can be damaged is found before the world is touched.
TEST_F(SavedGameFileTest, ADamagedFileIsRefusedWithItsMessageAndChangesNothing) {
    SmallGame();
    WorldAging(*dm).PlayIntoSeason(2);
    const std::string good = SaveAs("good");
    // Where each value's message starts.
    std::vector<size_t> starts;
    {
        size_t offset = 0;
        std::string version;
        platform::NrbfReader reader(SavedClasses());
        const std::span bytes(reinterpret_cast<const uint8_t*>(good.data()), good.size());
        starts.push_back(0);
        ASSERT_TRUE(reader.Read(bytes, offset, version));
        starts.push_back(offset);
        SavedGameFile::Contents contents;
        ASSERT_TRUE(SavedGameFile::Decode(bytes, contents));
        // Value 20 is the last: find its start by reading 2 to 19 again.
        GameProperties::Loaded loaded;
        GameProperties reading;
        ASSERT_TRUE(reading.DoLoad(reader, bytes, offset, version, loaded));
        starts.push_back(offset);
    }
    const size_t world = starts[2];
    auto with = [&](size_t at, uint8_t byte) {
        std::string bytes = good;
        bytes[at] = static_cast<char>(byte);
        return bytes;
    };
    auto written = [&](auto&&... values) {
        std::vector<uint8_t> out;
        platform::NrbfWriter writer(SavedClasses());
        auto one = [&](const auto& value) { EXPECT_TRUE(writer.Write(out, value).ok()); };
        (one(values), ...);
        return std::string(out.begin(), out.end());
    };
    const std::string properties = good.substr(starts[1], world - starts[1]);
    auto lists = [&](auto&&... l) { return written(std::tie(l...)); };
    std::vector<std::shared_ptr<ListOfPlayers>> strikersWithNone = dm->strikers;
    strikersWithNone.push_back(nullptr);

    struct Case {
        std::string what;
        std::string bytes;
        std::string message;
    };
    std::vector<Case> cases = {
        {"empty", "", "byte 0"},
        {"the version's record type", with(17, 0x02), "byte 17"},
        {"the version's length", with(22, 0x7f), "byte"},
        {"the version's object id", with(18, 0x00), "byte 18"},
        {"the world's first record type", with(world + 17, 0x02), "value 20"},
        {"the world's root id", with(world + 1, 0x63), "value 20"},
        {"the world's library name length", with(world + 22, 0x7f), "value 20"},
        {"a refused version", written(std::string("20190107")) + good.substr(starts[1]),
         std::string(SavedGameFile::VERSIONS_DONT_MATCH)},
        {"another program's text", written(std::string("hello")), std::string(SavedGameFile::VERSIONS_DONT_MATCH)},
        {"the players where the coaches stand",
         good.substr(0, world) + lists(dm->allPlayers, dm->allPlayers, dm->allTeams, dm->allMatches, dm->allDivisions,
                                       dm->cupTeams, dm->tradedPlayers, dm->strikers),
         "value 20"},
        {"a best-striker list that is none",
         good.substr(0, world) + lists(dm->allCoaches, dm->allPlayers, dm->allTeams, dm->allMatches, dm->allDivisions,
                                       dm->cupTeams, dm->tradedPlayers, strikersWithNone),
         "value 20"},
        {"the world missing", good.substr(0, world), "value 20"},
        {"a value too many", good + properties.substr(0, 40), "bytes follow the last value"},
    };
    // Cut short everywhere in the first values and at many points of the world.
    for (size_t cut = 1; cut < world + 64; cut += cut < 64 ? 1 : 7) cases.push_back({fmt::format("cut at {}", cut), good.substr(0, cut), "byte"});
    for (size_t cut = world + 64; cut < good.size(); cut += (good.size() - world) / 40 + 1)
        cases.push_back({fmt::format("cut at {}", cut), good.substr(0, cut), "byte"});

    dm->saveFileName = "current";
    const auto before = State();
    const fs::path damaged = saveFolder / "damaged.bin";
    for (const Case& c : cases) {
        WriteBytes(damaged, c.bytes);
        std::string error;
        EXPECT_FALSE(dm->ReadSavedGame(damaged.string(), &error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(State() == before) << c.what << ": the world changed";
    }
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "Loading " + damaged.string() + " - Savegame Versions don't match!"), 2);
    // The good file still loads after all that.
    std::string error;
    EXPECT_TRUE(dm->ReadSavedGame(SavePath("good").string(), &error)) << error;
}

TEST_F(SavedGameFileTest, SavesInSequenceKeepTheAutomaticSaveApartAndReplaceOnlyOnceWritten) {
    SmallGame();
    EXPECT_FALSE(dm->HasSavedGames());
    dm->matchesWithoutSaving = 4;
    dm->SaveGame(true, false, {}, false, {});
    EXPECT_TRUE(fs::exists(SavePath("Auto-save")));
    EXPECT_EQ(dm->saveFileName, "Auto-save");
    EXPECT_EQ(dm->matchesWithoutSaving, 0);
    EXPECT_EQ(Shown("SAVELOAD_SAVESUCCESS"), 0) << "an automatic save says nothing";
    EXPECT_TRUE(dm->HasSavedGames());

    // The automatic save of a game named "Auto-save" is that very file: it must stay.
    dm->SaveGame(true, false, {}, false, {});
    EXPECT_TRUE(fs::exists(SavePath("Auto-save")));

    int ran = 0;
    EXPECT_TRUE(dm->SaveGameAs("Alpha", false, [&] { ++ran; }, false, {}));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Shown("SAVELOAD_SAVESUCCESS"), 1);
    EXPECT_EQ(dm->saveFileName, "Alpha");
    EXPECT_FALSE(fs::exists(SavePath("Auto-save"))) << "a named save removes the automatic one";

    dm->SaveGame(true, false, {}, false, {});
    EXPECT_FALSE(fs::exists(SavePath("Auto-save"))) << "a named game's automatic save writes its own file";
    EXPECT_TRUE(fs::exists(SavePath("Alpha")));

    // Overwriting Alpha as Alpha keeps it; as gamma writes gamma and removes Alpha.
    EXPECT_TRUE(dm->SaveGameAs("Alpha", false, {}, true, SavePath("Alpha").string()));
    EXPECT_TRUE(fs::exists(SavePath("Alpha")));
    EXPECT_TRUE(dm->SaveGameAs("gamma", false, {}, true, SavePath("Alpha").string()));
    EXPECT_TRUE(fs::exists(SavePath("gamma")));
    EXPECT_FALSE(fs::exists(SavePath("Alpha")));
    EXPECT_EQ(dm->saveFileName, "gamma");
    // No temporary file stays behind a save.
    EXPECT_FALSE(fs::exists(saveFolder / "savegame.temp"));
    EXPECT_EQ(ZorbaloOptions::lastGameCoachGuids, "") << "the new game has no human coach";
}

// The save never deletes a file outside the saved-games folder, nor writes a name that could lead there.
TEST_F(SavedGameFileTest, AFileToReplaceOutsideTheFolderOrABadNameIsRefusedAndNothingChanges) {
    SmallGame();
    SaveAs("Alpha");
    const fs::path outside = dataFolder / "precious.bin";
    WriteBytes(outside, "keep me");
    for (const std::string& replaced :
         {outside.string(), (saveFolder / ".." / "precious.bin").string(), (saveFolder / "sub" / "x.bin").string(),
          (saveFolder / "Alpha.txt").string()}) {
        EXPECT_FALSE(dm->SaveGameAs("Beta", false, {}, true, replaced)) << replaced;
    }
    EXPECT_FALSE(dm->SaveGameAs("../precious", false, {}, false, {}));
    EXPECT_EQ(FileBytes(outside), "keep me");
    EXPECT_FALSE(fs::exists(SavePath("Beta")));
    EXPECT_EQ(dm->saveFileName, "Alpha") << "a refused save leaves the game's name";
    EXPECT_EQ(Shown("SAVELOAD_SAVEFAILED"), 5);
    EXPECT_EQ(CountLogged(platform::LogLevel::Error, "ERROR Saving - "), 5);
    // A folder path written with a closing separator names the same folder.
    DataManager::SAVELOAD_PATH = saveFolder.string() + "/";
    EXPECT_TRUE(dm->SaveGameAs("Beta", false, {}, true, SavePath("Alpha").string()));
    EXPECT_EQ(FileNames(), std::vector<std::string>{"Beta.bin"});
}

TEST(SavedGameNameTest, NamesASavedGameMayHave) {
    for (const std::string& bad : {std::string(), std::string("a/b"), std::string("a\\b"), std::string("c:"),
                                   std::string("*"), std::string("why?"), std::string("<x"), std::string("x>"),
                                   std::string("a|b"), std::string("say \"hi\""), std::string("tab\there"),
                                   std::string("line\nbreak"), std::string("del\x7f"), std::string(252, 'a')})
        EXPECT_FALSE(DataManager::IsValidSaveGameName(bad)) << bad;
    for (const std::string& good : {std::string("Alpha"), std::string("Época 2 - Benfica"), std::string(".."),
                                    std::string("a.b"), std::string(251, 'a')})
        EXPECT_TRUE(DataManager::IsValidSaveGameName(good)) << good;
    EXPECT_EQ(DataManager::SavedGameName("/x/SaveGames/Época.bin"), "Época");
    EXPECT_EQ(DataManager::SavedGameName("C:\\x\\beta.bin"), "beta");
}

// Only files named "*.bin" exactly whose first value is a version this build reads are saved games.
TEST_F(SavedGameFileTest, WhatCountsAsASavedGameInTheFolder) {
    SmallGame();
    EXPECT_FALSE(dm->HasSavedGames()) << "no folder";
    const std::string bytes = SaveAs("real");
    fs::remove(SavePath("real"));
    EXPECT_FALSE(dm->HasSavedGames()) << "an empty folder";
    for (const char* name : {"x.bin2", "X.BIN", "savegame.temp", "y.bin.old"})
        WriteBytes(saveFolder / name, bytes);
    fs::create_directories(saveFolder / "folder.bin");
    EXPECT_FALSE(dm->HasSavedGames());
    std::vector<uint8_t> old;
    platform::NrbfWriter writer(SavedClasses());
    ASSERT_TRUE(writer.Write(old, std::string("20190107")));
    WriteBytes(SavePath("old"), std::string(old.begin(), old.end()) + bytes.substr(old.size()));
    WriteBytes(SavePath("garbage"), "not a saved game");
    EXPECT_FALSE(dm->HasSavedGames());
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, " - Saved game Version 20190107 not compatible!"), 1);
    EXPECT_GE(CountLogged(platform::LogLevel::Error, "ERROR CheckSaveGameVersion - "), 1);
    // The other allowed versions share the layout.
    std::vector<uint8_t> older;
    ASSERT_TRUE(writer.Write(older, std::string("20190117")));
    WriteBytes(SavePath("older"), std::string(older.begin(), older.end()) + bytes.substr(older.size()));
    EXPECT_TRUE(dm->HasSavedGames());
    std::string error;
    EXPECT_TRUE(dm->ReadSavedGame(SavePath("older").string(), &error)) << error;
    EXPECT_EQ(DataManager::SavedGameFiles().size(), 3u) << "old, garbage and older";
}

TEST_F(SavedGameFileTest, TheFreeSpaceDecidesWhetherToWrite) {
    SmallGame();
    struct Case {
        int64_t freeBytes;
        bool huge;
        bool saves;
        const char* logged;
    };
    constexpr int64_t MB = 1048576;
    const Case cases[] = {
        {24 * MB + MB - 1, false, false, "FREE SPACE 24"},
        {25 * MB, false, true, "FREE SPACE 25"},
        {25 * MB, true, false, "FREE SPACE 25"},
        {250000 * MB, true, true, "FREE SPACE 250000"},
        {-1, false, true, "Error Disk Utils the free space cannot be read"},
    };
    int refused = 0;
    for (const Case& c : cases) {
        fs::remove_all(saveFolder);
        platform::DataFolder::SetFreeSpaceForTests(c.freeBytes);
        ZorbaloOptions::hugeTestFreeSpaceRequired = c.huge;
        dm->SaveGame(false, false, {}, false, {});
        dm->SaveGameAs("Alpha", false, {}, false, {});
        EXPECT_EQ(fs::exists(SavePath("Alpha")), c.saves) << c.logged;
        EXPECT_GE(CountLogged(c.freeBytes < 0 ? platform::LogLevel::Error : platform::LogLevel::Info, c.logged), 1)
            << c.logged;
        refused += c.saves ? 0 : 2;
        EXPECT_EQ(Shown("SAVEGAME_NOTENOUGHDISKSPACE"), refused) << c.logged;
    }
}

TEST_F(SavedGameFileTest, AfterALoadNewObjectsTakeIdsAboveEveryLoadedOne) {
    SmallGame();
    ZorObject::lastUsedID = 90000;
    SaveAs("counted");
    ZorObject::lastUsedID = 12;
    std::string error;
    ASSERT_TRUE(dm->ReadSavedGame(SavePath("counted").string(), &error)) << error;
    EXPECT_EQ(ZorObject::lastUsedID, 90000);
    EXPECT_EQ(ZorObject(true).ID(), 90001);

    // A file whose counter is below its own ids (written by hand, or damaged) counts on from the largest id.
    int64_t largest = 0;
    for (const auto& p : *dm->allPlayers) largest = std::max(largest, p->ID());
    ZorObject::lastUsedID = 5;
    SaveAs("low");
    ASSERT_TRUE(dm->ReadSavedGame(SavePath("low").string(), &error)) << error;
    EXPECT_GE(ZorObject::lastUsedID, largest);
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning, "id counter 5 is below its largest id"), 1);
}

// The transfer log comes back in its order with the length it had, even when that is no longer the constant.
TEST_F(SavedGameFileTest, TheTransferLogKeepsItsOrderAndItsOwnLength) {
    SmallGame();
    dm->properties.playerTransferEventList = ZorLimitedList(12);
    const auto teams = dm->allTeams;
    for (int i = 0; i < 15; ++i)
        dm->AddPlayerTransferEvent(dm->allPlayers->Get(i), teams->Get(i % 3), teams->Get(3 + i % 2), 1000 + i, 50 + i);
    ASSERT_EQ(dm->properties.playerTransferEventList.Count(), 12);
    std::vector<std::string> before;
    for (const auto& e : dm->properties.playerTransferEventList)
        before.push_back(static_cast<const PlayerTransferEvent&>(*e).ToSaveString());
    SaveAs("log");
    std::string error;
    ASSERT_TRUE(dm->ReadSavedGame(SavePath("log").string(), &error)) << error;
    const ZorLimitedList& log = dm->properties.playerTransferEventList;
    EXPECT_EQ(log.MaxLength(), 12);
    ASSERT_EQ(log.Count(), 12);
    for (int i = 0; i < 12; ++i) {
        const auto& e = static_cast<const PlayerTransferEvent&>(*log.Items()[static_cast<size_t>(i)]);
        EXPECT_EQ(e.ToSaveString(), before[static_cast<size_t>(i)]) << i;
        EXPECT_TRUE(dm->allPlayers->Contains(e.player)) << "linked to the loaded player";
    }
}

TEST_F(SavedGameFileTest, TheNamesFileIsAppliedAfterALoadAndClubsAreRelinked) {
    SmallGame();
    const auto club = dm->allTeams->Get(0);
    const std::string original = club->Name();
    SaveAs("named");
    WriteBytes(DataManager::CHANGEDNAMES_PATH,
               fmt::format("FILE-HEADER-START\nFILE TYPE:ZORBALO NAMES\nFILE VERSION:1\nFILE-HEADER-END\n"
                           "TYPE;ID;ORIGINAL;CHANGED\nTeam;{};{};Renamed FC\n",
                           club->dbTeamID, original));
    std::string error;
    ASSERT_TRUE(dm->ReadSavedGame(SavePath("named").string(), &error)) << error;
    const auto loaded = dm->allTeams->FindTeamByID(club->ID());
    ASSERT_TRUE(loaded);
    EXPECT_NE(loaded.get(), club.get());
    EXPECT_EQ(loaded->Name(), "Renamed FC");
    EXPECT_TRUE(loaded->division) << "the club's division is linked again";
    EXPECT_EQ(loaded->Coach()->MyTeam(), loaded.get());
}

} // namespace
} // namespace zorbalo
