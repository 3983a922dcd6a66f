// The save and load screen: the saved games of the folder, listed once the list's grid first reports its size.
// In save mode a new-save row comes first and choosing a row opens the name panel, whose button saves under the
// trimmed name (new, or replacing the chosen game); in load mode choosing a row loads that game and starts it.
// The automatic save is listed first in load mode and never offered in save mode. Only
// ScreenController::ShowSaveLoadView creates it; it closes itself after a save, after a load that succeeded
// and when load mode has nothing to offer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class Button;
class InputField;
class RectTransform;
class TemplateContext;
class Text;
} // namespace platform

class SaveLoadView : public ZorView {
public:
    using Action = std::function<void()>;

    // ---- Set in the template ------------------------------------------------------------------------------
    platform::ComponentRef<platform::Text> txtTitle;
    platform::ComponentRef<platform::RectTransform> savedGamesGroup;
    platform::ComponentRef<platform::RectTransform> saveFileGroupParent;
    platform::ObjectRef savedGameRowPrefab19;
    platform::ObjectRef newSavePanel;
    platform::ComponentRef<platform::InputField> inputField;
    platform::ComponentRef<platform::Text> txtFileName;
    platform::ComponentRef<platform::Text> txtNewSaveTitle;
    platform::ComponentRef<platform::Text> txtMessage;
    platform::ComponentRef<platform::Button> saveButton;
    platform::ComponentRef<platform::Button> cancelButton;

    // ---- State --------------------------------------------------------------------------------------------
    bool isSaveMode = false;
    Action onSave;
    Action onBack;
    // The rows of saved games shown, the new-save row not included.
    std::vector<platform::ObjectRef> savedGamesList;
    bool listFilled = false;
    std::string noSavesText = "#>No compatible save games found.";
    std::string fileAlreadyExists = "#>File with the same name already exists.";
    std::string emptySaveFile = "#>Empty Save File";
    std::string autoSaveFileDesc = "#>Auto-save file";
    std::string errorLoadingMsgTemplate = "#>Error loading file";

    void Awake() override;
    void Initialize(bool saveMode, Action onSaveAction, Action onBackAction);

    void ResetView() override;
    using ZorView::ResetView;

    // Bound in the template.
    void OnGridChanged();
    void CancelPressed();

    void FillSavedGames();
    void NewSavePressed();
    void NewSaveGame();
    void SavedGamePressed(const std::string& path);
    void OverwriteSaveGame(const std::string& path);
    platform::Task SaveGame(std::string name, Action onSaveAction, bool isOverwrite, std::string overwritePath);
    platform::Task LoadGame(std::string path);
    // The fix-up of a loaded world: the division counts recounted, every division's target skills, the clubs'
    // history lengths and every human coach's GUID.
    static void PostLoadGameZorbalo9816();

    // Fields: the references above by their names (each {"$ref"}).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    // Set by Initialize: the list shows the folder in the mode it was opened in, never before.
    bool initialized_ = false;
    void ShowNamePanel(const std::string& title, const std::string& message, const std::string& name,
                       Action onSavePressed);
    void NothingToLoad();
};

} // namespace zorbalo
