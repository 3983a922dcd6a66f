// What the save and load screen's tests share: the screen fixture with the game's screens and the game scene
// registered, a saved-games folder of the test's own, the committed small saved game loaded as the
// running game and copied into the folder under the names a test wants, and readers of the screen's rows and
// of the pop-up shown.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/StartUpScenes.h"
#include "foundation/TextCulture.h"
#include "foundation/Util.h"
#include "platform/ui/Text.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "screens/RegisterScreens.h"
#include "screens/frontend/SaveLoadView.h"
#include "ui/ScreenFixture.h"
#include "world/DataManager.h"

namespace zorbalo::testing {

// Common ground for the save and load screen's tests. SetUp points DataManager's two static paths
// into this test's folder and TearDown puts them back, so no test touches the saved games of
// another. A test usually calls Files first, then Open, then the row, name and pop-up helpers, and
// finally looks at the folder, at dataManager or at the two counters.
class SaveLoadTest : public ScreenTest {
protected:
    static constexpr const char* kScreen = "_Canvas/SaveLoadView";
    static constexpr const char* kRows = "_Canvas/SaveLoadView/ListPanel/Viewport/Content";
    static constexpr const char* kPanel = "_Canvas/SaveLoadView/NamePanel";
    // Ends in a slash, unlike the paths above: a child's name is appended to it directly, while
    // the others need "/" first.
    static constexpr const char* kPopUp = "_Canvas/DialogPopUpSimple/Panel/";

    // The base SetUp comes first because the last step needs dataManager. The saved game is read
    // only after both paths have been redirected.
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterScreens();
        platform::Engine::RegisterScene(std::string(DataManager::GAME_SCENE), &StartUpScenes::BuildGameScene);
        TextCulture::SetCurrent("en");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name plus process id, so tests running at once in several processes don't share a
        // folder. In process 4321 the overwrite test gets
        // "zorbalo-saveload-OverwritingUnderTheSameOrAnotherName-4321".
        folder = std::filesystem::temp_directory_path() /
                 ("zorbalo-saveload-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        // Clears what a broken-off run with the same process id may have left.
        std::filesystem::remove_all(folder);
        // The paths are static and outlive the test, so the old values must be kept before the
        // next lines replace them.
        previousSavePath_ = DataManager::SAVELOAD_PATH;
        previousNamesPath_ = DataManager::CHANGEDNAMES_PATH;
        // Sets the path without making the folder. Files makes it, so a test can also start with
        // no saved-games folder at all.
        DataManager::SAVELOAD_PATH = (folder / "SaveGames").string();
        DataManager::CHANGEDNAMES_PATH = (folder / "ChangedNames.csv").string();
        // Claims 2 to the 40th (1,099,511,627,776) of free space, so the result of a save doesn't
        // hang on the real disk. The shift needs the 64-bit type, as it would overflow a 32-bit
        // int. TearDown takes the value away again.
        platform::DataFolder::SetFreeSpaceForTests(int64_t{1} << 40);
        fixture = std::filesystem::path(ZORBALO_SOURCE_DIR) / "tests/world/data/SmallSavedGame.bin";
        std::string error;
        // A failure here is fatal, so GoogleTest skips the test body but still runs TearDown.
        ASSERT_TRUE(dataManager->ReadSavedGame(fixture.string(), &error)) << error;
    }
    void TearDown() override {
        platform::DataFolder::SetFreeSpaceForTests(std::nullopt);
        DataManager::SAVELOAD_PATH = previousSavePath_;
        DataManager::CHANGEDNAMES_PATH = previousNamesPath_;
        ScreenTest::TearDown();
        std::filesystem::remove_all(folder);
    }

    // Adds ".bin" to the name instead of replacing an extension, so "a.b" becomes "a.b.bin".
    std::filesystem::path SavePath(const std::string& name) const {
        return std::filesystem::path(DataManager::SAVELOAD_PATH) / (name + ".bin");
    }
    // Reads in binary mode so that no byte is translated. A file that can't be opened gives an
    // empty string, not an error.
    static std::string Bytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Copies of the committed saved game under these file names ("beta.bin", "x.bin2" ...).
    void Files(const std::vector<std::string>& names) {
        // Does nothing when the folder exists, so Files can be called repeatedly in one test.
        std::filesystem::create_directories(DataManager::SAVELOAD_PATH);
        for (const std::string& name : names)
            std::filesystem::copy_file(fixture, std::filesystem::path(DataManager::SAVELOAD_PATH) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    // Opens the screen through the controller, with callbacks that only count. The result is null
    // when no view is found, which is why callers that use the screen further assert it.
    SaveLoadView* Open(bool saveMode) {
        controller->ShowSaveLoadView(saveMode, [this] { ++saved; }, [this] { ++backs; });
        harness->RunFrames(SHOW_FRAMES);
        return UiHarness::FindComponent<SaveLoadView>(kScreen);
    }
    // A found object may already be marked destroyed, so finding it isn't enough to call the
    // screen open.
    static bool ScreenOpen() {
        const platform::GameObject* screen = UiHarness::Find(kScreen);
        return screen && !screen->IsDestroyed();
    }
    static bool PanelShown() {
        const platform::GameObject* panel = UiHarness::Find(kPanel);
        return panel && panel->activeInHierarchy();
    }

    // The live rows, in order.
    static std::vector<platform::GameObject*> Rows() {
        std::vector<platform::GameObject*> rows;
        platform::GameObject* content = UiHarness::Find(kRows);
        // Without a content object the loop ends at once and the list is empty. Destroyed and
        // inactive children are skipped, so an index into the result can differ from the child
        // index.
        for (int i = 0; content && i < content->ChildCount(); ++i)
            if (platform::GameObject* row = content->Child(i); !row->IsDestroyed() && row->activeSelf())
                rows.push_back(row);
        return rows;
    }
    static std::vector<std::string> RowTexts() {
        std::vector<std::string> texts;
        for (platform::GameObject* row : Rows()) {
            const platform::Text* text = Util::GetGameObjectText(row, "Text");
            texts.push_back(text ? text->text : "(no text)");
        }
        return texts;
    }
    // The index counts live rows from 0. A failed assertion leaves only this helper and the
    // calling test goes on, so tests check the outcome themselves, for example with PanelShown.
    void PressRow(size_t index) {
        const auto rows = Rows();
        ASSERT_LT(index, rows.size());
        harness->TapAt(UiHarness::CenterOf(rows[index]));
        harness->RunFrames(4);
    }
    // Empties the field, then types the name as a player would.
    void TypeName(const std::string& name) {
        const std::string path = std::string(kPanel) + "/Dialog/InputField";
        auto* field = UiHarness::FindComponent<platform::InputField>(path);
        ASSERT_TRUE(field);
        field->SetText("");
        // An empty name stops after the clearing above, which is how a test saves with an empty
        // field.
        if (!name.empty()) {
            ASSERT_TRUE(harness->Type(path, name));
        }
    }
    void PressSave() {
        ASSERT_TRUE(harness->Press(std::string(kPanel) + "/Dialog/SaveButton"));
        harness->RunFrames(6);
    }

    // The text of the pop-up shown (the first, when several are), or "" without one; `close` presses its OK.
    std::string PopUp(bool close = true) {
        // The text is read before OK is pressed, since the press closes the pop-up.
        const platform::GameObject* popUp = UiHarness::Find("_Canvas/DialogPopUpSimple");
        if (!popUp || popUp->IsDestroyed()) return "";
        const std::string text = UiHarness::ReadText(std::string(kPopUp) + "Description");
        if (close) {
            harness->Press(std::string(kPopUp) + "Buttons/OkButton");
            harness->RunFrames(4);
        }
        return text;
    }

    std::filesystem::path folder;
    std::filesystem::path fixture;
    // Calls of the save and back callbacks. They add up over every Open in one test and start at 0
    // in the next, because GoogleTest builds a new fixture object for each.
    int saved = 0;
    int backs = 0;

private:
    std::string previousSavePath_;
    std::string previousNamesPath_;
};

} // namespace zorbalo::testing
