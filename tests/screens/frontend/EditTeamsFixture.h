// What the names editor's tests share: the start menu's services (a fresh data folder with its preferences
// store and options), the names file in that folder, a small world of built-in clubs made from club files
// given as text, the editor opened through the controller, and readers of its rows, panels and pop-ups.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "StartMenuFixture.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "screens/frontend/EditTeamsView.h"
#include "world/BasicTeamsReader.h"
#include "world/ChangedNames.h"
#include "world/DataManager.h"
#include "world/WorldLists.h"

namespace zorbalo::testing {

class EditTeamsTest : public StartMenuTest {
protected:
    static constexpr const char* kScreen = "_Canvas/EditTeamsView";
    static constexpr const char* kClubRows = "_Canvas/EditTeamsView/ClubList/Viewport/Content";
    static constexpr const char* kTeamPanel = "_Canvas/EditTeamsView/TeamPanel";
    static constexpr const char* kPlayerRows = "_Canvas/EditTeamsView/TeamPanel/PlayerList/Viewport/Content";
    static constexpr const char* kNamePanel = "_Canvas/EditTeamsView/NamePanel";
    static constexpr const char* kImportPanel = "_Canvas/EditTeamsView/ImportPanel";

    void SetUp() override {
        StartMenuTest::SetUp();
        TextCulture::SetCurrent("en");
        previousNamesPath_ = DataManager::CHANGEDNAMES_PATH;
        DataManager::CHANGEDNAMES_PATH = NamesFilePath().string();
    }
    void TearDown() override {
        DataManager::CHANGEDNAMES_PATH = previousNamesPath_;
        StartMenuTest::TearDown();
    }

    // ---- The world
    // ----------------------------------------------------------------------------------------- A built-in
    // club: id `id`, its coach id*100 and its players id*100+1 ... (positions cycling 0..3).
    struct Club {
        int id;
        std::string name;
        std::string nac = "POR";
        std::vector<std::string> players = {};
    };
    static BasicTeamsReader::TeamFile ClubFile(const Club& club) {
        std::string text = "Fixture club\nversion:2019.1\nnac:" + club.nac +
                           "\nlevel:50\nteam_id:" + std::to_string(club.id) + "\nname:" + club.name +
                           "\ncoach:Coach " + std::to_string(club.id) + ";" + std::to_string(club.id * 100) +
                           "\n";
        for (size_t i = 0; i < club.players.size(); ++i)
            text += "player:" + club.players[i] + ";" +
                    std::to_string(club.id * 100 + 1 + static_cast<int>(i)) + ";" + std::to_string(i % 4) +
                    ";" + club.nac + "\n";
        return {club.name, text};
    }
    // The clubs as the world's, with the names file applied (as a game's world has it).
    bool MakeWorld(const std::vector<Club>& clubs) {
        std::vector<BasicTeamsReader::TeamFile> files;
        for (const Club& club : clubs)
            files.push_back(ClubFile(club));
        return BasicTeamsReader::LoadBasicTeams(WorldLists::Of(*dataManager), files, true, std::nullopt);
    }
    // Three clubs of one nation, out of order by name.
    bool MakeSmallWorld() {
        return MakeWorld({{3, "Vila Nova", "POR", {"Rui Costa", "Ana Paz", "Tiago Reis"}},
                          {1, "Atlético Sul", "POR", {"Bruno Lage", "Carlos Dias"}},
                          {2, "Estrela", "POR", {"Duarte Mota"}}});
    }
    std::shared_ptr<Team> ClubById(int id) const { return dataManager->allTeams->FindTeamByDBTeamID(id); }

    // ---- The names file
    // ------------------------------------------------------------------------------------
    std::filesystem::path NamesFilePath() const { return dataFolder / "ChangedNames.csv"; }
    static constexpr const char* kHeader = "FILE-HEADER-START\nFILE TYPE:ZORBALO NAMES\nFILE "
                                           "VERSION:1\nFILE-HEADER-END\nTYPE;ID;ORIGINAL;CHANGED\n";
    void WriteNamesFile(const std::string& text) const {
        std::ofstream(NamesFilePath(), std::ios::binary) << text;
    }
    std::string NamesFile() const {
        std::ifstream in(NamesFilePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // ---- The screen
    // ----------------------------------------------------------------------------------------
    EditTeamsView* Open(bool clearOnExit) {
        controller->ShowEditTeamsView(clearOnExit, [this] { ++editedRuns; });
        harness->RunFrames(SHOW_FRAMES);
        return View();
    }
    static EditTeamsView* View() {
        platform::GameObject* screen = UiHarness::Find(kScreen);
        return screen && !screen->IsDestroyed() ? screen->GetComponent<EditTeamsView>() : nullptr;
    }

    static std::vector<platform::GameObject*> Rows(const char* content) {
        std::vector<platform::GameObject*> rows;
        platform::GameObject* parent = UiHarness::Find(content);
        for (int i = 0; parent && i < parent->ChildCount(); ++i)
            if (platform::GameObject* row = parent->Child(i); !row->IsDestroyed() && row->activeSelf())
                rows.push_back(row);
        return rows;
    }
    static std::vector<std::string> RowTexts(const char* content, const char* child = "Name") {
        std::vector<std::string> texts;
        for (platform::GameObject* row : Rows(content)) {
            const platform::Text* text = Util::GetGameObjectText(row, child);
            texts.push_back(text ? text->text : "(no text)");
        }
        return texts;
    }
    void Tap(platform::GameObject* object, int frames = 4) {
        ASSERT_TRUE(object);
        harness->TapAt(UiHarness::CenterOf(object));
        harness->RunFrames(frames);
    }
    void PressClub(const std::string& name) {
        for (platform::GameObject* row : Rows(kClubRows))
            if (Util::GetGameObjectText(row, "Name")->text == name) {
                Tap(row, SHOW_FRAMES);
                return;
            }
        ADD_FAILURE() << "no club row " << name;
    }
    void PressPlayerRename(const std::string& name) {
        for (platform::GameObject* row : Rows(kPlayerRows))
            if (Util::GetGameObjectText(row, "Name")->text == name) {
                Tap(Util::GetGameObject(row, "Button"), SHOW_FRAMES);
                return;
            }
        ADD_FAILURE() << "no player row " << name;
    }
    void Press(const std::string& path, int frames = 6) {
        ASSERT_TRUE(harness->Press(path)) << path;
        harness->RunFrames(frames);
    }
    // Empties the name field and types the text as a player would.
    void TypeInto(const std::string& path, const std::string& text) {
        auto* field = UiHarness::FindComponent<platform::InputField>(path);
        ASSERT_TRUE(field) << path;
        field->SetText("");
        if (!text.empty()) {
            ASSERT_TRUE(harness->Type(path, text));
        }
    }
    // A rename through the name panel: the row's or button's panel opened first by the caller.
    void Rename(const std::string& newName) {
        TypeInto(std::string(kNamePanel) + "/Content/PlayerName", newName);
        Press(std::string(kNamePanel) + "/Content/DoneButton");
    }
    static bool Shown(const std::string& path) {
        const platform::GameObject* object = UiHarness::Find(path);
        return object && !object->IsDestroyed() && object->activeInHierarchy();
    }
    // The top pop-up (the newest), or nullptr.
    platform::GameObject* TopPopUp() const {
        for (int i = Canvas()->ChildCount() - 1; i >= 0; --i)
            if (platform::GameObject* child = Canvas()->Child(i);
                child->name == "DialogPopUpSimple" && !child->IsDestroyed())
                return child;
        return nullptr;
    }
    // The text of the top pop-up, or "" without one; `answer` presses its button ("OkButton", "YesButton",
    // "NoButton"), "" leaves it open.
    std::string PopUp(const std::string& answer = "OkButton") {
        platform::GameObject* popUp = TopPopUp();
        if (!popUp) return "";
        const platform::Text* text = Util::GetGameObjectText(popUp, "Panel/Description");
        const std::string shown = text ? text->text : "(no text)";
        if (!answer.empty()) Tap(popUp->FindPath("Panel/Buttons/" + answer), 6);
        return shown;
    }
    int Breadcrumbs(std::string_view line) const { return CountLogged(platform::LogLevel::Breadcrumb, line); }

    int editedRuns = 0;

private:
    std::string previousNamesPath_;
};

} // namespace zorbalo::testing
