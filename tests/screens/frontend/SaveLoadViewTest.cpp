// The save and load screen as a player uses it: what each mode lists and in which order, load mode with nothing
// to offer, a new save under a typed name, overwriting under the same and another name, refused names, a load
// that starts the game and one that fails and leaves everything as it was, and cancel.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SaveLoadFixture.h"
#include "foundation/LanguageController.h"
#include "model/ListOfTeams.h"
#include "model/season/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/nrbf/Nrbf.h"
#include "world/GameProperties.h"
#include "world/SavedClasses.h"

namespace zorbalo::testing {
namespace {

namespace fs = std::filesystem;

// Expected texts go through the same translation as the screen's, so a test names a key and
// survives a change of wording.
std::string T(std::string_view key) {
    return LanguageController::Translate(key);
}

// A ".bin" of a version this build does not read.
void OldVersionFile(const fs::path& path) {
    // The file holds a single serialized string and no game after it. The folder must exist
    // already, since an output stream creates the file but not its directories.
    std::vector<uint8_t> bytes;
    platform::NrbfWriter writer(SavedClasses());
    ASSERT_TRUE(writer.Write(bytes, std::string("20190107")));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Culture order puts "beta" before "Zeta" (bytes would not); the automatic save comes first in load mode only,
// files that are not saved games of this build are left out, and rows alternate light and dark.
TEST_F(SaveLoadTest, EachModeListsTheSavedGamesInTheCulturesOrder) {
    // Of these six files and "old", four are listed in load mode. "x.bin2" drops out by its
    // extension, "Y.BIN" by its upper case and "old" by its content.
    Files({"Auto-save.bin", "beta.bin", "Alpha.bin", "Zeta.bin", "x.bin2", "Y.BIN"});
    OldVersionFile(SavePath("old"));
    ASSERT_TRUE(Open(false));
    // The automatic save shows a translated label, not its file name "Auto-save".
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{T("LABELS_AUTOSAVE_FILE_NAME"), "Alpha", "beta", "Zeta"}));
    const auto rows = Rows();
    // Rows 0 and 2 must be light, rows 1 and 3 dark.
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto* background = rows[i]->FindPath("DisplayBackground")->GetComponent<platform::Image>();
        EXPECT_EQ(background->color, i % 2 == 0 ? dataManager->COLOR_OBSCURE_LIST_LIGHT
                                                : dataManager->COLOR_OBSCURE_LIST_DARK)
            << i;
    }
    EXPECT_EQ(UiHarness::ReadText("_Canvas/SaveLoadView/TitleBar/Title"), T("SAVELOAD_TITLELOAD"));
    ASSERT_TRUE(harness->Press("_Canvas/SaveLoadView/CancelButton"));
    harness->RunFrames(2);
    EXPECT_FALSE(ScreenOpen());
    EXPECT_EQ(backs, 1);

    // Save mode also shows four rows, but row 0 is now the entry for a new save and the automatic
    // save is gone. Existing games therefore start at row 1 here.
    ASSERT_TRUE(Open(true));
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{T("SAVELOAD_EMPTYFILE"), "Alpha", "beta", "Zeta"}));
    EXPECT_EQ(UiHarness::ReadText("_Canvas/SaveLoadView/TitleBar/Title"), T("SAVELOAD_TITLESAVE"));
}

TEST_F(SaveLoadTest, LoadModeWithNothingToOfferSaysSoAndCloses) {
    struct Case {
        const char* what;
        std::vector<std::string> files;
    };
    // In the second case "x.bin2" must stand before "old": the folder has just been removed, Files
    // makes it again, and OldVersionFile can't.
    for (const Case& c : {Case{"no folder", {}}, Case{"no saved game of this build", {"x.bin2", "old"}}}) {
        fs::remove_all(DataManager::SAVELOAD_PATH);
        for (const std::string& f : c.files) {
            if (f == "old") OldVersionFile(SavePath("old"));
            else Files({f});
        }
        // The returned view is ignored, as this mode ends in a pop-up and a closed screen.
        Open(false);
        EXPECT_EQ(PopUp(), T("SAVELOAD_NOSAVESFOUND")) << c.what;
        EXPECT_FALSE(ScreenOpen()) << c.what;
        EXPECT_TRUE(fs::is_directory(DataManager::SAVELOAD_PATH)) << c.what << ": the folder is made";
    }
    // Save mode offers the new save even in an empty folder.
    fs::remove_all(DataManager::SAVELOAD_PATH);
    ASSERT_TRUE(Open(true));
    EXPECT_EQ(RowTexts(), std::vector<std::string>{T("SAVELOAD_EMPTYFILE")});
}

TEST_F(SaveLoadTest, ANewSaveTakesTheTrimmedNameAndARefusedOneChangesNothing) {
    Files({"beta.bin"});
    // A known value, so the loop can see that a refused name leaves it alone.
    dataManager->saveFileName = "current";
    struct Refused {
        const char* typed;
        const char* popUp;
    };
    // Three blanks trim to nothing, "../escape" would leave the saved-games folder, "a:b" contains
    // a colon, and " beta " trims to the name of an existing game, so it gets the other message.
    for (const Refused& r : {Refused{"   ", "SAVELOAD_INVALIDNAME"}, Refused{"../escape", "SAVELOAD_INVALIDNAME"},
                             Refused{"a:b", "SAVELOAD_INVALIDNAME"}, Refused{" beta ", "SAVELOAD_ALREADYEXISTS"}}) {
        ASSERT_TRUE(Open(true)) << r.typed;
        PressRow(0);
        ASSERT_TRUE(PanelShown()) << r.typed;
        EXPECT_EQ(UiHarness::ReadText(std::string(kPanel) + "/Dialog/TitleBar/Title"), T("SAVELOAD_EMPTYFILE"));
        TypeName(r.typed);
        PressSave();
        EXPECT_EQ(PopUp(), T(r.popUp)) << r.typed;
        EXPECT_TRUE(ScreenOpen()) << r.typed << ": the player may type another name";
        EXPECT_EQ(dataManager->saveFileName, "current") << r.typed;
        // Two cancels are needed: the first closes only the name panel, the second the screen, so
        // the next round can open it afresh.
        ASSERT_TRUE(harness->Press("_Canvas/SaveLoadView/CancelButton"));
        harness->RunFrames(2);
        EXPECT_FALSE(PanelShown()) << "cancel closes the panel first";
        ASSERT_TRUE(harness->Press("_Canvas/SaveLoadView/CancelButton"));
        harness->RunFrames(2);
    }
    // SaveGames/../escape.bin would resolve to this path, directly in the test's folder.
    EXPECT_FALSE(fs::exists(folder / "escape.bin"));
    EXPECT_EQ(saved, 0);

    ASSERT_TRUE(Open(true));
    PressRow(0);
    // Only the outer blanks go; the one inside "Época 2" stays, and the accented letter must
    // survive into the file name.
    TypeName("  Época 2  ");
    PressSave();
    EXPECT_EQ(PopUp(), T("SAVELOAD_SAVESUCCESS"));
    EXPECT_TRUE(fs::exists(SavePath("Época 2")));
    EXPECT_EQ(dataManager->saveFileName, "Época 2");
    EXPECT_EQ(saved, 1) << "the caller's action runs after the save";
    EXPECT_FALSE(ScreenOpen());
}

TEST_F(SaveLoadTest, OverwritingUnderTheSameOrAnotherName) {
    Files({"Alpha.bin", "beta.bin"});
    ASSERT_TRUE(Open(true));
    // Row 0 is the new save, so row 1 is Alpha.
    PressRow(1);
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(UiHarness::ReadText(std::string(kPanel) + "/Dialog/TitleBar/Title"), T("SAVELOAD_REPLACEFILE"));
    EXPECT_EQ(UiHarness::ReadText(std::string(kPanel) + "/Dialog/InputField/Text"), "Alpha");
    // Replacing Alpha doesn't permit taking beta's name. The panel stays open after each refusal,
    // so the next name is typed without opening the screen again.
    TypeName("beta");
    PressSave();
    EXPECT_EQ(PopUp(), T("SAVELOAD_ALREADYEXISTS"));
    TypeName("");
    PressSave();
    EXPECT_EQ(PopUp(), T("SAVELOAD_INVALIDNAME"));

    const std::string before = Bytes(SavePath("Alpha"));
    // Alpha.bin is a copy of the very game that is running. Changing the season number makes the
    // two differ, so the new bytes show that a save took place.
    dataManager->properties.currentSeasonNumber += 1;
    TypeName("Alpha");
    PressSave();
    EXPECT_EQ(PopUp(), T("SAVELOAD_SAVESUCCESS"));
    EXPECT_NE(Bytes(SavePath("Alpha")), before) << "Alpha replaced by the running game";

    ASSERT_TRUE(Open(true));
    PressRow(1);
    // Saving Alpha's row under a free name moves the game: gamma appears, Alpha is removed and
    // beta stays.
    TypeName(" gamma ");
    PressSave();
    EXPECT_EQ(PopUp(), T("SAVELOAD_SAVESUCCESS"));
    EXPECT_TRUE(fs::exists(SavePath("gamma")));
    EXPECT_FALSE(fs::exists(SavePath("Alpha")));
    EXPECT_TRUE(fs::exists(SavePath("beta")));
    EXPECT_EQ(dataManager->saveFileName, "gamma");
}

TEST_F(SaveLoadTest, ALoadStartsTheGameAndAFailedOneLeavesEverythingAsItWas) {
    Files({"Alpha.bin", "beta.bin"});
    // beta is cut short: the world must not notice.
    fs::resize_file(SavePath("beta"), fs::file_size(SavePath("beta")) / 2);
    dataManager->saveFileName = "current";
    // Kept for two comparisons: equal after the failed load, different after the good one.
    const auto teams = dataManager->allTeams;
    ASSERT_TRUE(Open(false));
    // Load mode has no new-save row and this folder no automatic save, so row 0 is Alpha and row 1
    // the shortened beta.
    PressRow(1);
    harness->RunFrames(2);
    const std::string shown = PopUp();
    // A search that may match only at position 0 is a test for the beginning. Just the first 20
    // bytes of the translation are compared, because the shown message carries details such as the
    // "byte " looked for next.
    EXPECT_EQ(shown.rfind(T("SAVELOAD_ERRORLOADING").substr(0, 20), 0), 0u) << shown;
    EXPECT_NE(shown.find("byte "), std::string::npos) << shown;
    EXPECT_EQ(CountLogged(platform::LogLevel::Error, "ERROR Loading - "), 1);
    EXPECT_TRUE(ScreenOpen()) << "the player can choose another saved game";
    EXPECT_EQ(dataManager->allTeams, teams);
    EXPECT_EQ(dataManager->saveFileName, "current");

    // Emptied so that the sum checked below can come only from the coming load, not from the one
    // in SetUp.
    GameProperties::numDivisionsByType = {};
    // The screen is still open after the failure, so Alpha is pressed without another Open.
    PressRow(0);
    harness->RunFrames(4);
    EXPECT_EQ(platform::Engine::ActiveSceneName(), DataManager::GAME_SCENE);
    EXPECT_FALSE(ScreenOpen());
    // Stops the test on null, because the next line dereferences the instance.
    ASSERT_NE(GameManager::instance, nullptr) << "the season loop resumes the loaded game";
    EXPECT_FALSE(GameManager::instance->seasonLoop.IsDone());
    EXPECT_EQ(dataManager->saveFileName, "Alpha");
    EXPECT_NE(dataManager->allTeams, teams);
    int divisions = 0;
    for (int32_t count : GameProperties::numDivisionsByType) divisions += count;
    EXPECT_EQ(divisions, dataManager->allDivisions->Count()) << "the fix-up recounts the divisions";
    // SetUp's load and Alpha's each log this once; the failed beta adds none.
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "last id "), 2) << "the fixture's load and this one";
}

} // namespace
} // namespace zorbalo::testing
