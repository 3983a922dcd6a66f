// The save and load screen: the list of saved games, the name panel, the save and load tasks and the fix-up of
// a loaded world. Every path it writes, replaces or deletes comes from the saved-games folder's own listing or
// from a name DataManager::IsValidSaveGameName accepts, so it is always a direct child of that folder.
#include "screens/frontend/SaveLoadView.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "foundation/CompositeFormat.h"
#include "foundation/LanguageController.h"
#include "foundation/TextCulture.h"
#include "foundation/Util.h"
#include "model/ListOfTeams.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "screens/matchday/ListRows.h"
#include "ui/ScreenController.h"
#include "world/DataManager.h"
#include "world/Division.h"
#include "world/GameProperties.h"
#include "world/ListOfDivisions.h"

namespace zorbalo {

using platform::GameObject;
namespace fs = std::filesystem;

namespace {

// Without a screen controller the text only reaches the log. The callers do not wait for an
// answer: they return or close right after the call.
void PopUp(const std::string& text) {
    if (ScreenController* controller = ScreenController::instance) controller->ShowInfoPopUp(text, {});
    else platform::Log::Infof("Information: {}", text);
}

void SetText(const platform::ComponentRef<platform::Text>& ref, const std::string& text) {
    if (platform::Text* t = ref.Get()) t->text = text;
}

// The error_code form does not throw, and a check that fails counts as "no such file". Callers
// check the name with IsValidSaveGameName first, since the name becomes part of a path here.
bool SavedGameExists(const std::string& name) {
    std::error_code ec;
    return fs::exists(DataManager::SavedGamePath(name), ec);
}

} // namespace

void SaveLoadView::Awake() {
    RegisterHandler("OnGridChanged", [this] { OnGridChanged(); });
    RegisterHandler("CancelPressed", [this] { CancelPressed(); });
}

// ---- Opening ---------------------------------------------------------------------------------------------

void SaveLoadView::Initialize(bool saveMode, Action onSaveAction, Action onBackAction) {
    // The view stays transparent until FillSavedGames has built its rows and starts the coroutine
    // that shows it.
    SetViewTransparent(true);
    isSaveMode = saveMode;
    initialized_ = true;
    onSave = std::move(onSaveAction);
    onBack = std::move(onBackAction);
    // The panel is laid out with the rest, then hidden until a row asks for it.
    if (GameObject* panel = newSavePanel.Get()) panel->SetActive(true);
    // The mode must already be set, because the title depends on it. This also loads the texts
    // that the rows and pop-ups use later, so it has to come before the first fill.
    ResetView();
    ApplyLayouts();
    if (GameObject* panel = newSavePanel.Get()) panel->SetActive(false);
}

// Reads the texts again in the current language. Row labels are copies made by FillSavedGames, so
// loading new texts into these fields does not change the label of a row already built.
void SaveLoadView::ResetView() {
    ZorView::ResetView();
    SetText(txtTitle, LanguageController::Translate(isSaveMode ? "SAVELOAD_TITLESAVE" : "SAVELOAD_TITLELOAD"));
    noSavesText = LanguageController::Translate("SAVELOAD_NOSAVESFOUND");
    fileAlreadyExists = LanguageController::Translate("SAVELOAD_ALREADYEXISTS");
    emptySaveFile = LanguageController::Translate("SAVELOAD_EMPTYFILE");
    autoSaveFileDesc = LanguageController::Translate("LABELS_AUTOSAVE_FILE_NAME");
    errorLoadingMsgTemplate = LanguageController::Translate("SAVELOAD_ERRORLOADING");
}

// The grid may report its size more than once, but listFilled lets only one complete fill through.
// A fill that stopped early, for instance because the data manager was not there yet, leaves the
// flag false, so the next report tries again.
void SaveLoadView::OnGridChanged() {
    CheckCurrentLayoutGroup();
    if (initialized_ && !listFilled) FillSavedGames();
}

// ---- The list --------------------------------------------------------------------------------------------

void SaveLoadView::NothingToLoad() {
    PopUp(noSavesText);
    Close();
}

void SaveLoadView::FillSavedGames() {
    DataManager* dm = DataManager::instance;
    if (!savedGamesGroup || !dm) return;
    savedGamesList.clear();
    // The rows go under the list's own grid.
    ListRows rows(*this, saveFileGroupParent.Get(), savedGameRowPrefab19.Get());
    if (!rows.Ready()) return;

    std::error_code ec;
    // In save mode a missing folder is not an obstacle: it is created and the list goes on to
    // offer the new-save row. The error_code forms keep a failure on disk from throwing out of the
    // fill.
    if (!fs::is_directory(DataManager::SAVELOAD_PATH, ec)) {
        fs::create_directories(DataManager::SAVELOAD_PATH, ec);
        if (!isSaveMode) {
            NothingToLoad();
            return;
        }
    }
    std::vector<std::string> paths = DataManager::SavedGameFiles();
    if (!isSaveMode && paths.empty()) {
        NothingToLoad();
        return;
    }

    // Builds one row and returns null when none could be made, so the caller can leave it out of
    // savedGamesList. The action is moved into the button's closure, which owns it from then on.
    auto addRow = [&](const std::string& text, Action onChosen) {
        GameObject* row = rows.NewRow();
        if (!row) return row;
        if (platform::Text* label = Util::GetGameObjectText(row, "Text")) label->text = text;
        if (auto* button = row->GetComponent<platform::Button>()) {
            button->handlerName.clear();
            button->onClick = [this, onChosen = std::move(onChosen)] { RunIfOpen("SaveLoadView row", onChosen); };
        }
        return row;
    };
    if (isSaveMode) addRow(emptySaveFile, [this] { NewSavePressed(); });

    // Sorting comes before the automatic save is taken out, so the other games keep their order.
    // With A, B and the automatic save on disk, load mode lists the automatic save, A, B, and save
    // mode lists A, B.
    std::sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) { return TextCulture::Less(a, b); });
    const auto autoSave = std::find_if(paths.begin(), paths.end(), [](const std::string& p) {
        return DataManager::SavedGameName(p) == DataManager::AUTOSAVE_DEFAULT_NAME;
    });
    std::optional<std::string> autoSavePath;
    if (autoSave != paths.end()) {
        // The path is copied before the erase, which invalidates the iterator. The copy also tells
        // the loop below which row gets the translated label instead of its file name.
        autoSavePath = *autoSave;
        paths.erase(autoSave);
        // The automatic save cannot be chosen for saving over.
        if (!isSaveMode) paths.insert(paths.begin(), *autoSavePath);
    }
    for (const std::string& path : paths) {
        // A game that fails the version check gets no row, yet its name stays taken:
        // SavedGameExists looks at the folder, not at this list.
        if (!dm->CheckSaveGameVersion(path)) continue;
        const bool isAutoSave = autoSavePath && path == *autoSavePath;
        // The closure holds its own copy of the path, because the vector it comes from is gone
        // once this method returns.
        if (GameObject* row = addRow(isAutoSave ? autoSaveFileDesc : DataManager::SavedGameName(path),
                                     [this, path] { SavedGamePressed(path); }))
            savedGamesList.push_back(row->Ref());
    }
    // The earlier test saw only the number of files. Two files that both fail the version check
    // pass that test with a count of 2 and end up here with no rows.
    if (!isSaveMode && savedGamesList.empty()) {
        NothingToLoad();
        return;
    }
    if (auto* scroll = gameObject()->GetComponentInChildren<platform::ScrollRect>(true))
        scroll->SetVerticalNormalizedPosition(1.0f);
    listFilled = true;
    ForceRearrangeElements();
    StartCoroutine(ISetViewTransparent(false), "SaveLoadView.ISetViewTransparent");
}

// ---- The name panel --------------------------------------------------------------------------------------

void SaveLoadView::ShowNamePanel(const std::string& title, const std::string& message, const std::string& name,
                                 Action onSavePressed) {
    // New saves and replacements share this one panel. Each opening replaces the texts, the
    // suggested name and the button's action, so the row chosen last decides what the save button
    // does.
    GameObject* panel = newSavePanel.Get();
    if (!panel) return;
    panel->SetActive(true);
    SetText(txtNewSaveTitle, title);
    SetText(txtMessage, message);
    if (platform::InputField* field = inputField.Get()) field->SetText(name);
    if (platform::Button* button = saveButton.Get()) {
        button->handlerName.clear();
        button->onClick = [this, onSavePressed = std::move(onSavePressed)] { RunIfOpen("SaveLoadView save", onSavePressed); };
    }
    // Laid out again only after the panel is active and has its new texts, so that the layout
    // works from what is shown.
    ApplyLayouts();
}

void SaveLoadView::NewSavePressed() {
    ShowNamePanel(emptySaveFile, emptySaveFile, "", [this] { NewSaveGame(); });
}

void SaveLoadView::NewSaveGame() {
    // A missing input field gives an empty name, which is left to the name check in SaveGame.
    const std::string name(Util::TrimWhiteSpace(inputField ? inputField->text() : std::string()));
    // onSave is copied, not moved: a refused name leaves the panel open, and the next press needs
    // the action again.
    StartCoroutine(SaveGame(name, onSave, false, ""), "SaveLoadView.SaveGame");
}

void SaveLoadView::SavedGamePressed(const std::string& path) {
    if (!isSaveMode) {
        StartCoroutine(LoadGame(path), "SaveLoadView.LoadGame");
        return;
    }
    const std::string name = DataManager::SavedGameName(path);
    ShowNamePanel(LanguageController::Translate("SAVELOAD_REPLACEFILE"), name, name,
                  [this, path] { OverwriteSaveGame(path); });
}

// Replaces the chosen game, possibly under a new name. If "Cup" was chosen, " Cup " is trimmed to
// "Cup" and accepted as the game's own name; "League" is accepted only if no saved game has that
// name.
void SaveLoadView::OverwriteSaveGame(const std::string& path) {
    const std::string name(Util::TrimWhiteSpace(inputField ? inputField->text() : std::string()));
    if (!DataManager::IsValidSaveGameName(name)) {
        PopUp(LanguageController::Translate("SAVELOAD_INVALIDNAME"));
        return;
    }
    // This test has to be made here, because SaveGame skips its own existence check when it is
    // told to overwrite.
    if (name != DataManager::SavedGameName(path) && SavedGameExists(name)) {
        PopUp(fileAlreadyExists);
        return;
    }
    StartCoroutine(SaveGame(name, onSave, true, path), "SaveLoadView.SaveGame");
}

// Works in two steps: with the name panel open it only hides the panel and keeps the list;
// otherwise it runs the back action and closes the screen.
void SaveLoadView::CancelPressed() {
    if (GameObject* panel = newSavePanel.Get(); panel && panel->activeSelf()) {
        panel->SetActive(false);
        return;
    }
    if (onBack) onBack();
    Close();
}

// ---- Save and load ---------------------------------------------------------------------------------------

platform::Task SaveLoadView::SaveGame(std::string name, Action onSaveAction, bool isOverwrite,
                                      std::string overwritePath) {
    // Both refusals come before the loading view is shown and leave the screen open, so the player
    // can correct the name and press save again.
    if (!DataManager::IsValidSaveGameName(name)) {
        PopUp(LanguageController::Translate("SAVELOAD_INVALIDNAME"));
        co_return;
    }
    if (!isOverwrite && SavedGameExists(name)) {
        PopUp(LanguageController::Translate("SAVELOAD_ALREADYEXISTS"));
        co_return;
    }
    ScreenController* controller = ScreenController::instance;
    if (controller) controller->ShowLoadingView();
    // Waiting a frame lets the loading view appear before the save, which runs in one go on this
    // thread.
    co_await platform::NextFrame{};
    // The game takes the name only once its file is in place (the data manager's part).
    if (DataManager* dm = DataManager::instance) dm->SaveGameAs(name, false, std::move(onSaveAction), isOverwrite, overwritePath);
    if (controller) controller->HideLoadingView();
    Close();
}

// The path is taken by value: the task goes on after a wait, when the caller's string may no
// longer exist.
platform::Task SaveLoadView::LoadGame(std::string path) {
    ScreenController* controller = ScreenController::instance;
    if (controller) controller->ShowLoadingView();
    co_await platform::NextFrame{};
    DataManager* dm = DataManager::instance;
    if (!dm) co_return;
    dm->stopZorbalo = false;
    std::string error;
    // A failed read ends with the message and without closing the screen, so another game can be
    // chosen.
    if (!dm->ReadSavedGame(path, &error)) {
        platform::Log::Errorf("ERROR Loading - {}", error);
        if (controller) controller->HideLoadingView();
        PopUp(CompositeFormat::FormatWith(errorLoadingMsgTemplate, error).text);
        co_return;
    }
    // The scene changes after this frame: the fix-up is done before the season loop can start.
    dm->StartLoadedGame();
    // There is no wait from here to the end, so the remaining steps run in the same frame. They
    // use only the data manager, the task's own path and a static method, not the closed screen's
    // fields.
    Close();
    dm->saveFileName = DataManager::SavedGameName(path);
    PostLoadGameZorbalo9816();
}

void SaveLoadView::PostLoadGameZorbalo9816() {
    DataManager* dm = DataManager::instance;
    if (!dm) return;
    // The counts are static and outlive a game, so they start from zero. Otherwise a world with 4
    // divisions of a type, loaded after another with 4, would count 8.
    GameProperties::numDivisionsByType = {};
    for (int i = 0; i < dm->allDivisions->Count(); ++i) {
        const auto division = dm->allDivisions->Division(i);
        if (!division) continue;
        const auto type = static_cast<size_t>(division->Type());
        // A type outside the table is left uncounted instead of writing past its end; a negative
        // one becomes a huge index in the cast and is skipped too.
        if (type < GameProperties::numDivisionsByType.size()) ++GameProperties::numDivisionsByType[type];
    }
    for (int i = 0; i < dm->allDivisions->Count(); ++i)
        if (const auto division = dm->allDivisions->Division(i)) division->ComputeTargetSkills();
    dm->allTeams->SetHistoryDataLength();
    dm->CheckCoachesGuids();
}

// ---- Template --------------------------------------------------------------------------------------------

void SaveLoadView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("txtTitle", txtTitle);
    f.Ref("savedGamesGroup", savedGamesGroup);
    f.Ref("saveFileGroupParent", saveFileGroupParent);
    f.RefObject("savedGameRowPrefab19", savedGameRowPrefab19);
    f.RefObject("newSavePanel", newSavePanel);
    f.Ref("inputField", inputField);
    f.Ref("txtFileName", txtFileName);
    f.Ref("txtNewSaveTitle", txtNewSaveTitle);
    f.Ref("txtMessage", txtMessage);
    f.Ref("saveButton", saveButton);
    f.Ref("cancelButton", cancelButton);
    // This list must match the names read above: a field that is read but not listed here would be
    // reported as unknown.
    ReportUnknownFields(fields, ctx,
                        {"txtTitle", "savedGamesGroup", "saveFileGroupParent", "savedGameRowPrefab19", "newSavePanel",
                         "inputField", "txtFileName", "txtNewSaveTitle", "txtMessage", "saveButton", "cancelButton"});
}

} // namespace zorbalo
