// The names editor: the player renames clubs, the computer coaches of the built-in clubs and players. It
// lists the world's clubs sorted by name; a club's panel shows its shirt, its name, its coach's and its
// squad, each with a rename button that opens the name panel. Every change is kept in the names file, written
// when the editor is left and before an upload. The import panel downloads a names file published under a
// code and applies it; the export button uploads the player's own file under a code of its own.
//
// Opened from the start menu it loads every built-in club into the emptied world and empties it again when
// left (clearOnExit); opened in game it edits the running game's objects, which keep their new names. Only
// ScreenController::ShowEditTeamsView creates it. The opening, lists, panels and the names file are in
// EditTeamsView.cpp; the exchange with the command server in EditTeamsViewExchange.cpp.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class Button;
class Image;
class InputField;
class RectTransform;
class TemplateContext;
class Text;
class Toggle;
} // namespace platform

class Coach;
class ListOfTeams;
class Player;
class Team;

class EditTeamsView : public ZorView {
public:
    using Action = std::function<void()>;

    // The object a name edit renames.
    using NameTarget = std::variant<std::shared_ptr<Team>, std::shared_ptr<Coach>, std::shared_ptr<Player>>;

    // What the import panel's code input holds the first time it opens.
    static constexpr std::string_view DEFAULT_DOWNLOAD_CODE = "Hifrf5794";
    // Seconds between the club list's first fill and the loading overlay going.
    static constexpr float HIDE_LOADING_DELAY_SECONDS = 0.3f;

    // ---- Set in the template ------------------------------------------------------------------------------
    platform::ComponentRef<platform::RectTransform> teamGroupParent;
    platform::ComponentRef<platform::RectTransform> playerGroupParent;
    platform::ObjectRef teamEditPanel;
    platform::ComponentRef<platform::Image> teamShirt;
    platform::ComponentRef<platform::Button> teamNameButton;
    platform::ComponentRef<platform::Button> coachNameButton;
    platform::ObjectRef nameEditPanel;
    platform::ObjectRef importPanel;
    platform::ComponentRef<platform::Text> currentIDText;
    platform::ObjectRef updateAvailable;
    platform::ObjectRef teamRowPrefab19;
    platform::ObjectRef playerRowPrefab19;

    // ---- State --------------------------------------------------------------------------------------------
    // The world's club list itself (DataManager::allTeams), sorted by name in place.
    std::shared_ptr<ListOfTeams> teamsToEdit;
    std::shared_ptr<Team> currentEditTeam;
    bool clearOnExit = false;
    Action onTeamsEdited;
    std::string uploadUrl;
    std::string getNamesUrl;
    bool teamListFilled = false;
    bool playerListFilled = false;

    // ---- Messages (ResetView reads them from their translations) ------------------------------------------
    std::string errorHumanCoaches = "#>Can't edit human coach names";
    std::string errorEditCoach = "#>Can't edit this coach";
    std::string errorEditTeam = "#>Can't edit this team";
    std::string errorEditPlayer = "#>Can't edit this player";
    std::string errorInvalidName = "#>Invalid name.";
    std::string errorInvalidCode = "#>Invalid code.";
    std::string errorSavingFile = "#>Error saving changes to file.";
    std::string errorDownloadingFile = "#>Error downloading file: {0}";
    std::string errorUploadingFile = "#>Error uploading file";
    std::string infoFileDownloaded = "#>File Downloaded";
    std::string errorLoadingTeamsMsg =
        "#>Error loading team file. If you continue, the teams file will be overwritten. Continue?";
    std::string infoFileUploaded = "#>File Uploaded with code: {0}";
    std::string uploadChoiceMsg = "#>Use the same ID for the new file?";

    void Awake() override;
    void Update() override;
    void Initialize(bool clearOnExitValue, Action onTeamsEditedAction);

    void ResetView() override;
    using ZorView::ResetView;

    // ---- Bound in the template ----------------------------------------------------------------------------
    void BackPressed();
    void BackTeamPanelPressed();
    void BackPlayerPanelPressed();
    void ImportPressed();
    void ExportPressed();
    void KeepLocalChangesToggled();
    void OnTeamGridChanged();
    void OnPlayerGridChanged();

    // ---- Lists and panels ---------------------------------------------------------------------------------
    void ShowTeamsToEdit();
    // The update badge and the code of the last upload.
    void UpdateView();
    void FillTeamList();
    void TeamPressed(std::shared_ptr<Team> team);
    void FillTeamComponents();
    void FillPlayerList();
    // Opens the name panel for the object, unless it may not be renamed (an information pop-up says why).
    void NameEditClicked(NameTarget target, std::string originalName,
                         platform::ComponentRef<platform::Text> label);
    // The name panel's done button: the typed name, trimmed, given to the object.
    void EditedName(const NameTarget& target, const platform::ComponentRef<platform::Text>& label);

    // ---- The names file -----------------------------------------------------------------------------------
    // Rewrites the names file from the world's clubs, keeping the old file's rows of everything else; false,
    // after its pop-up, when it could not be written (the old file is then as it was).
    bool SaveEditFile();
    // The same for any club list, without the pop-up: the names file (NamesFilePath) rewritten from the
    // clubs, the old file's other rows kept; false with `error` saying why when it could not be written.
    static bool WriteNamesFile(const ListOfTeams& teams, std::string* error);
    // The names file's path: DataManager::CHANGEDNAMES_PATH, inside the data folder when relative.
    static std::string NamesFilePath();

    // ---- The exchange (EditTeamsViewExchange.cpp) ---------------------------------------------------------
    void DownloadButtonPressed(platform::InputField* codeInput);
    void ImporterBackButtonPressed();
    platform::Task DownloadFile(std::string code);
    // Whether a downloaded text opens as a names file (a leading byte-order mark allowed).
    static bool VerifyDownloadedFile(std::string_view text);
    void UploadSameID();
    void UploadDiferentID();
    // Uploads the names file under the code; the code is stored as the last upload's once the server took it.
    platform::Task UploadFile(std::string code);

    // A name as the name panel accepts it: trimmed, not empty, without ";", CR or LF; nothing when refused.
    static std::optional<std::string> CheckedName(std::string_view typed);
    // The most UTF-16 units the object's name may have.
    static int MaxNameLength(const NameTarget& target);

    // Fields: the references above by their names (each {"$ref"}).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    bool initialized_ = false;
    // The club grid has reported its size: a list that could not be filled then is filled once the clubs are
    // there (after the pop-up of a names file that cannot be read).
    bool teamGridSized_ = false;
    void InfoPopUp(const std::string& text);
    // The action for a pop-up's button: it runs only while this editor is open (a pop-up may outlive it).
    Action WhileOpen(std::string what, Action action);
    platform::Task HideLoadingLater();
};

} // namespace zorbalo
