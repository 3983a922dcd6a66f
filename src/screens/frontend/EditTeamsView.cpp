// The names editor's opening, its club and player lists, the club panel, the name panel, the names file and
// the leaving. The names file is composed by the world's names-file code (ChangedNames::ComposeFile) and
// written atomically, so a failed write leaves the old file whole.
#include "screens/frontend/EditTeamsView.h"

#include <exception>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "foundation/LanguageController.h"
#include "foundation/TextCulture.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "model/Team.h"
#include "online/ZorbaloUrlManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "screens/matchday/CompetitionView.h"
#include "screens/matchday/ListRows.h"
#include "ui/ScreenController.h"
#include "world/ChangedNames.h"
#include "world/DataManager.h"

namespace zorbalo {

using platform::GameObject;

namespace {

// A null label is skipped, so callers can pass the result of a child lookup straight in; a row
// without that label merely stays without its text.
void SetText(platform::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// The button's earlier actions (its template handler too) replaced by this one.
void SetOnlyAction(platform::Button* button, std::function<void()> action) {
    if (!button) return;
    // The handler name goes as well as onClick because the button can be bound through either. An
    // empty action is allowed and is how FillTeamComponents clears a button.
    button->handlerName.clear();
    button->onClick = std::move(action);
}

// Only the debug lines of the two grid handlers use this. Sizes are written with one decimal, so a
// cell of 120 by 45.5 gives "(120.0, 45.5)"; a missing grid or layout gives the zero text instead
// of failing.
std::string CellSizeText(const platform::RectTransform* grid) {
    const auto* layout = grid ? grid->gameObject()->GetComponent<platform::GridLayoutGroup>() : nullptr;
    if (!layout) return "(0.0, 0.0)";
    return fmt::format("({:.1f}, {:.1f})", layout->cellSize.x, layout->cellSize.y);
}

} // namespace

void EditTeamsView::Awake() {
    // These strings are the names the template binds its buttons and grids to, so a handler
    // renamed here has to be renamed in the template too.
    RegisterHandler("BackPressed", [this] { BackPressed(); });
    RegisterHandler("BackTeamPanelPressed", [this] { BackTeamPanelPressed(); });
    RegisterHandler("BackPlayerPanelPressed", [this] { BackPlayerPanelPressed(); });
    RegisterHandler("ImportPressed", [this] { ImportPressed(); });
    RegisterHandler("ExportPressed", [this] { ExportPressed(); });
    RegisterHandler("KeepLocalChangesToggled", [this] { KeepLocalChangesToggled(); });
    RegisterHandler("OnTeamGridChanged", [this] { OnTeamGridChanged(); });
    RegisterHandler("OnPlayerGridChanged", [this] { OnPlayerGridChanged(); });
}

void EditTeamsView::Update() {
    ZorView::Update();
    // All the messages are kept as translated strings in members, so a change of language has to
    // read each of them again.
    if (LanguageChanged()) ResetView();
}

// ---- Opening ---------------------------------------------------------------------------------------------

void EditTeamsView::Initialize(bool clearOnExitValue, Action onTeamsEditedAction) {
    platform::Log::Breadcrumb("EDITOR START");
    // The view stays transparent while the clubs load and the grid gets its size; FillTeamList
    // makes it visible once the rows are there.
    SetViewTransparent(true);
    SetText(currentIDText.Get(), "");
    uploadUrl = ZorbaloUrlManager::GetCommandUrl("upload_player_names", "php");
    getNamesUrl = ZorbaloUrlManager::GetCommandUrl("getplayernames", "asp");
    onTeamsEdited = std::move(onTeamsEditedAction);
    clearOnExit = clearOnExitValue;
    if (platform::RectTransform* grid = teamGroupParent.Get())
        CompetitionView::DestroyRows(grid->gameObject());
    // From here on a size report of the club grid may fill the list. A report that came earlier
    // has only set teamGridSized_, and ShowTeamsToEdit does the fill in its place.
    initialized_ = true;

    // This has to come before the load: the question asked after a failed load uses
    // errorLoadingTeamsMsg, which is translated here.
    ResetView();

    DataManager* dm = DataManager::instance;
    if (!dm) {
        platform::Log::Error("EditTeamsView: there is no data manager");
        return;
    }
    // A world emptied by the start menu gets every built-in club with its players; the load ends by applying
    // the names file.
    const bool loaded = !dm->allTeams->Empty() || DataManager::LoadBasicTeams(true, std::nullopt);
    // With clubs already in the world the load is not run at all, so a running game's objects are
    // edited as they are and not replaced by the built-in ones.
    if (loaded) {
        ShowTeamsToEdit();
    } else {
        platform::Log::Breadcrumb("EDITOR CLOSE WITH POPUP");
        // The answer comes later, perhaps after the editor has gone, so both actions are wrapped
        // in WhileOpen. Yes goes on with the clubs that are in the world.
        if (ScreenController* controller = ScreenController::instance)
            controller->ShowDialogPopUp("MENU_EDITOR", errorLoadingTeamsMsg,
                                        WhileOpen("EditTeamsView load yes", [this] { ShowTeamsToEdit(); }),
                                        WhileOpen("EditTeamsView load no", [this] {
                                            // This way out does not pass through BackPressed, so
                                            // the names file that could not be read is not
                                            // rewritten. The loading overlay must be hidden here
                                            // because FillTeamList, which normally starts that,
                                            // has not run.
                                            Close();
                                            if (ScreenController* c = ScreenController::instance)
                                                c->HideLoadingView();
                                        }));
    }
    // Called directly so that the base's update and the language check have run once by the end of
    // the opening, without waiting for the next frame.
    Update();
}

// Runs on opening, on a change of language and each time a club panel is filled, so it must stay
// repeatable. Besides the base's reset it only reads texts again and refreshes the badge and the
// code; names being edited are not touched.
void EditTeamsView::ResetView() {
    ZorView::ResetView();
    errorHumanCoaches = LanguageController::Translate("EDITOR_ERRORHUMANCOACH");
    errorEditCoach = LanguageController::Translate("EDITOR_ERROREDITCOACH");
    errorEditTeam = LanguageController::Translate("EDITOR_ERROREDITTEAM");
    errorEditPlayer = LanguageController::Translate("EDITOR_ERROREDITPLAYER");
    errorInvalidName = LanguageController::Translate("EDITOR_ERRORINVALIDNAME");
    errorInvalidCode = LanguageController::Translate("EDITOR_ERRORINVALIDCODE");
    errorSavingFile = LanguageController::Translate("EDITOR_ERRORSAVING");
    errorDownloadingFile = LanguageController::Translate("EDITOR_ERRORDOWNLOADING_SIMPLE");
    errorUploadingFile = LanguageController::Translate("EDITOR_ERRORUPLOADING");
    infoFileDownloaded = LanguageController::Translate("EDITOR_INFODOWNLOADED");
    errorLoadingTeamsMsg = LanguageController::Translate("EDITOR_ERRORLOADEDITFILE");
    infoFileUploaded = LanguageController::Translate("EDITOR_INFOUPLOADED");
    uploadChoiceMsg = LanguageController::Translate("EDITOR_UPLOADCHOICE");
    UpdateView();
}

void EditTeamsView::ShowTeamsToEdit() {
    DataManager* dm = DataManager::instance;
    if (!dm) return;
    // The pointer is shared with the data manager, so this sort reorders the world's own list.
    // FillTeamList does not sort: a renamed club keeps its place in the list until this method
    // runs again.
    teamsToEdit = dm->allTeams;
    teamsToEdit->SortByName();
    UpdateView();
    // The fill needs both the clubs and a sized grid, and either may come first. This covers the
    // grid being first, OnTeamGridChanged the clubs being first; teamListFilled keeps the second
    // of them from filling again.
    if (teamGridSized_ && !teamListFilled) FillTeamList();
}

void EditTeamsView::UpdateView() {
    if (GameObject* badge = updateAvailable.Get()) badge->SetActive(ZorbaloOptions::updateAvailable);
    const std::string code = platform::Prefs::GetString(DataManager::EDITOR_LAST_USED_ID_PREF);
    // With no code stored the label keeps the empty text that Initialize gave it.
    if (!code.empty()) SetText(currentIDText.Get(), LanguageController::Translate("EDITOR_CURRENT_ID", code));
}

void EditTeamsView::InfoPopUp(const std::string& text) {
    if (ScreenController* controller = ScreenController::instance)
        controller->ShowInfoPopUp(text, {});
    else
        platform::Log::Infof("Information: {}", text);
}

EditTeamsView::Action EditTeamsView::WhileOpen(std::string what, Action action) {
    // The closure holds a component reference and not a plain this: a pop-up's button can be
    // pressed after the view is destroyed, and the reference then gives null where a raw pointer
    // would dangle.
    return [self = platform::ComponentRef<EditTeamsView>(this), what = std::move(what),
            action = std::move(action)] {
        if (EditTeamsView* view = self.Get()) view->RunIfOpen(what, action);
    };
}

platform::Task EditTeamsView::HideLoadingLater() {
    co_await Util::Wait(HIDE_LOADING_DELAY_SECONDS);
    // The controller is looked up after the wait, not before it, because it may have gone in the
    // meantime. FillTeamList starts this on every fill, also when a club panel is closed, so
    // hiding an overlay that is already hidden has to be harmless.
    if (ScreenController* controller = ScreenController::instance) controller->HideLoadingView();
}

// ---- The club list ---------------------------------------------------------------------------------------

void EditTeamsView::OnTeamGridChanged() {
    platform::Log::Debugf("EditTeamsView::TeamGridChanged. New size: {}",
                          CellSizeText(teamGroupParent.Get()));
    CheckCurrentLayoutGroup();
    // Set even when the list cannot be filled yet. If the size arrives while the load question is
    // open, teamsToEdit is still null and only this flag is kept; the answer yes then fills the
    // list through ShowTeamsToEdit.
    teamGridSized_ = true;
    if (initialized_ && teamsToEdit && !teamListFilled) FillTeamList();
}

void EditTeamsView::FillTeamList() {
    platform::Log::Breadcrumb("FILLTEAM START");
    try {
        {
            // The row helper has a block of its own because its end removes the working row. That
            // has to happen before ForceRearrangeElements, or the layout would still count that
            // row.
            ListRows rows(*this, teamGroupParent.Get(), teamRowPrefab19.Get());
            platform::Log::Breadcrumb("FILLTEAM FOR START");
            if (rows.Ready() && teamsToEdit) {
                for (const auto& item : *teamsToEdit) {
                    // The cast is unchecked: it relies on the club list holding nothing but Team
                    // objects.
                    auto team = std::static_pointer_cast<Team>(item);
                    GameObject* row = rows.NewRow();
                    if (!row) break;
                    // A club without a shirt leaves the picture as the row template has it.
                    if (team->MyShirt()) team->DrawLogoOnImage(Util::GetGameObjectImage(row, "Shirt"));
                    SetText(Util::GetGameObjectText(row, "Name"), team->Name());
                    // The club is captured as a shared pointer, so it lives at least as long as
                    // its row's action, even if the world's list drops it.
                    SetOnlyAction(row->GetComponent<platform::Button>(), [this, team] {
                        RunIfOpen("EditTeamsView club", [this, team] { TeamPressed(team); });
                    });
                }
            }
            platform::Log::Breadcrumb("FILLTEAM FOR END");
        } // the working row goes here
        teamListFilled = true;
        ForceRearrangeElements();
        SetViewTransparent(false);
        StartCoroutine(HideLoadingLater(), "EditTeamsView.HideLoadingLater");
        platform::Log::Breadcrumb("FILLTEAM END");
    } catch (const std::exception& e) {
        // An exception stops here and is only logged. On a first fill teamListFilled is then still
        // false, so the next size report of the grid tries again.
        platform::Log::Breadcrumb(fmt::format("EXCEPTION IN 'FillTeamList': {}", e.what()));
        platform::Log::Error(e.what());
    }
}

// ---- The club panel --------------------------------------------------------------------------------------

void EditTeamsView::TeamPressed(std::shared_ptr<Team> team) {
    // The club is set before the panel is activated: showing the panel may make the player grid
    // report its size, and FillPlayerList does nothing without a current club.
    currentEditTeam = std::move(team);
    if (GameObject* panel = teamEditPanel.Get()) panel->SetActive(true);
    FillTeamComponents();
    ResetView();
}

void EditTeamsView::FillTeamComponents() {
    GameObject* panel = teamEditPanel.Get();
    // A copy of the shared pointer keeps the club alive to the end of the method, whatever happens
    // to currentEditTeam meanwhile.
    const std::shared_ptr<Team> team = currentEditTeam;
    if (!panel || !team) return;
    // Both buttons are cleared first because the coach button gets an action only when the club
    // has a coach. Without this, a club with none would keep the action of the club shown before
    // and rename that club's coach.
    SetOnlyAction(teamNameButton.Get(), {});
    SetOnlyAction(coachNameButton.Get(), {});
    if (platform::Image* shirt = teamShirt.Get()) team->DrawLogoOnImage(shirt);

    platform::Text* teamName = Util::GetGameObjectText(panel, "Team/TeamName");
    SetText(teamName, team->Name());
    // The label goes along as a reference that can become null, since the action runs later. The
    // original name falls back to the present one: a club stored as "Rovers" and now called
    // "Rovers United" passes "Rovers", one without a stored original passes its current name.
    SetOnlyAction(
        teamNameButton.Get(), [this, team, label = platform::ComponentRef<platform::Text>(teamName)] {
            RunIfOpen("EditTeamsView club name",
                      [&] { NameEditClicked(team, team->OriginalName().value_or(team->Name()), label); });
        });

    platform::Text* coachName = Util::GetGameObjectText(panel, "Coach/CoachName");
    const std::shared_ptr<Coach> coach = team->Coach();
    SetText(coachName, coach ? coach->Name() : std::string());
    if (coach)
        SetOnlyAction(coachNameButton.Get(),
                      [this, coach, label = platform::ComponentRef<platform::Text>(coachName)] {
                          RunIfOpen("EditTeamsView coach name", [&] {
                              NameEditClicked(coach, coach->OriginalName().value_or(coach->Name()), label);
                          });
                      });
    // Called whatever playerListFilled says, since each club opened has another squad to list.
    FillPlayerList();
    ResetView();
}

void EditTeamsView::OnPlayerGridChanged() {
    platform::Log::Debugf("EditTeamsView::PlayerGridChanged. New size: {}",
                          CellSizeText(playerGroupParent.Get()));
    CheckCurrentLayoutGroup();
    // This matters only until a first squad has been listed; after that the flag is set, and
    // squads are listed through FillTeamComponents when a club is opened.
    if (!playerListFilled) FillPlayerList();
}

void EditTeamsView::FillPlayerList() {
    if (!currentEditTeam) return;
    const std::shared_ptr<ListOfPlayers>& squad = currentEditTeam->Players();
    if (!squad) return;
    // The rows are made in list order, so the sort must come before them.
    squad->SortByPosition();
    {
        ListRows rows(*this, playerGroupParent.Get(), playerRowPrefab19.Get());
        // Returning here leaves playerListFilled as it was, so if no squad has been listed yet a
        // later size report of the grid tries again.
        if (!rows.Ready()) return;
        for (const auto& item : *squad) {
            auto player = std::static_pointer_cast<Player>(item);
            GameObject* row = rows.NewRow();
            if (!row) break;
            SetText(Util::GetGameObjectText(row, "Position"), player->PositionDesc());
            platform::Text* name = Util::GetGameObjectText(row, "Name");
            SetText(name, player->Name());
            SetOnlyAction(Util::GetGameObjectButton(row, "Button"),
                          [this, player, label = platform::ComponentRef<platform::Text>(name)] {
                              RunIfOpen("EditTeamsView player name", [&] {
                                  NameEditClicked(player, player->OriginalName().value_or(player->Name()),
                                                  label);
                              });
                          });
        }
    }
    playerListFilled = true;
    ForceRearrangeElements();
    SetViewTransparent(false);
}

void EditTeamsView::BackTeamPanelPressed() {
    // The club list again, so that the changed names show.
    FillTeamList();
    // The panel goes only after the list behind it has been rebuilt. FillTeamList is called
    // without looking at teamListFilled, which is already true by now.
    if (GameObject* panel = teamEditPanel.Get()) panel->SetActive(false);
    // With no current club, a late size report of the player grid ends at once in FillPlayerList.
    currentEditTeam.reset();
}

// ---- The name panel --------------------------------------------------------------------------------------

int EditTeamsView::MaxNameLength(const NameTarget& target) {
    // One overload for each type of NameTarget: a type added to the variant does not compile until
    // it has a limit here. Refusal and Rename below work the same way.
    struct Max {
        int operator()(const std::shared_ptr<Team>&) const { return DataManager::TEAM_NAME_LENGTH_MAX; }
        int operator()(const std::shared_ptr<Coach>&) const { return DataManager::COACH_NAME_LENGTH_MAX; }
        int operator()(const std::shared_ptr<Player>&) const { return DataManager::PLAYER_NAME_LENGTH_MAX; }
    };
    return std::visit(Max{}, target);
}

// "  Ann Lee " gives "Ann Lee", while "   " and "A;B" give nothing. The trimmed name is only a
// view into the typed text, so it is copied into a string before returning.
std::optional<std::string> EditTeamsView::CheckedName(std::string_view typed) {
    const std::string_view name = Util::TrimWhiteSpace(typed);
    // The names file has one row per line and ";" between its fields: such a name could not be read back.
    if (name.empty() || name.find_first_of(";\r\n") != std::string_view::npos) return std::nullopt;
    return std::string(name);
}

void EditTeamsView::NameEditClicked(NameTarget target, std::string originalName,
                                    platform::ComponentRef<platform::Text> label) {
    // Gives the message that refuses the edit, or null when the object may be renamed. The
    // pointers lead to the view's own members, so the text is in the current language. An id below
    // 1 is refused; for a coach the human test comes first, so a human coach with id 0 gets the
    // message about human coaches.
    struct Refusal {
        const EditTeamsView& view;
        const std::string* operator()(const std::shared_ptr<Team>& team) const {
            return team->dbTeamID < 1 ? &view.errorEditTeam : nullptr;
        }
        const std::string* operator()(const std::shared_ptr<Coach>& coach) const {
            if (coach->human) return &view.errorHumanCoaches;
            return coach->dbCoachID < 1 ? &view.errorEditCoach : nullptr;
        }
        const std::string* operator()(const std::shared_ptr<Player>& player) const {
            return player->dbPlayerID < 1 ? &view.errorEditPlayer : nullptr;
        }
    };
    if (const std::string* refusal = std::visit(Refusal{*this}, target)) {
        InfoPopUp(*refusal);
        return;
    }
    GameObject* panel = nameEditPanel.Get();
    if (!panel) return;
    // Made transparent before it is activated: the layouts can then be applied to an active panel
    // without its unfinished state showing, and the coroutine brings it into view afterwards.
    SetGameObjectTransparent(panel, true);
    panel->SetActive(true);
    ApplyLayouts(panel, true);
    StartCoroutine(ISetGameObjectTransparent(panel->Ref(), false), "EditTeamsView.NamePanelFadeIn");

    SetText(Util::GetGameObjectText(panel, "Content/OriginalNameText"), originalName);
    if (platform::InputField* input = Util::GetGameObjectInputField(panel, "Content/PlayerName")) {
        const int maxUnits = MaxNameLength(target);
        // A code point is one or two UTF-16 units: the field's own limit lets nothing longer in, and the cut
        // below keeps a name that would need more units from growing, never splitting a pair.
        input->characterLimit = maxUnits;
        input->onValueChanged = [input, maxUnits](const std::string& text) {
            // With a limit of 5, "ABCD" and an emoji of two units are 5 code points and pass the
            // field's limit, but make 6 units; the cut leaves "ABCD". Should setting the text
            // raise this handler again, the shortened text is within the limit and it ends there.
            // The raw input pointer is held by that input's own handler, so it does not outlive
            // it.
            if (TextCulture::Utf16Length(text) > maxUnits)
                input->SetText(TextCulture::CutToUtf16Units(text, maxUnits));
        };
        // Editing starts from the name now shown in the label, not from the original name above
        // it. It is set after the limit and the handler, so both already belong to the new object.
        // If the label has gone the input starts empty, which CheckedName refuses until something
        // is typed.
        input->SetText(label ? label->text : std::string());
    }
    // The panel is shared by clubs, coaches and players, so the button's action is replaced at
    // each opening; a leftover one would rename the object edited before. The captured target
    // keeps its object alive until then.
    SetOnlyAction(Util::GetGameObjectButton(panel, "Content/DoneButton"), [this, target, label] {
        RunIfOpen("EditTeamsView name done", [&] { EditedName(target, label); });
    });
}

void EditTeamsView::EditedName(const NameTarget& target,
                               const platform::ComponentRef<platform::Text>& label) {
    GameObject* panel = nameEditPanel.Get();
    const platform::InputField* input =
        panel ? Util::GetGameObjectInputField(panel, "Content/PlayerName") : nullptr;
    // A missing panel or input counts as an empty name and is refused below, which is why the
    // panel is used without a test after that check.
    const std::optional<std::string> name = CheckedName(input ? input->text() : std::string());
    if (!name) {
        // The name panel stays open with the typed text in it, so the player can correct it.
        InfoPopUp(errorInvalidName);
        return;
    }
    panel->SetActive(false);
    // Renames and then reads the name back for the label. The visit runs even when the label has
    // gone, since SetText is what skips a null label: the object is renamed in either case.
    struct Rename {
        const std::string& name;
        std::string operator()(const std::shared_ptr<Team>& team) const {
            team->SetName(name);
            return team->Name();
        }
        std::string operator()(const std::shared_ptr<Coach>& coach) const {
            coach->SetName(name);
            return coach->Name();
        }
        std::string operator()(const std::shared_ptr<Player>& player) const {
            player->SetName(name);
            return player->Name();
        }
    };
    // The label shows the name as stored (cut to the object's length, normalised), not the typed text.
    SetText(label.Get(), std::visit(Rename{*name}, target));
}

void EditTeamsView::BackPlayerPanelPressed() {
    // Leaves the object's name as it was; the typed text is dropped, as NameEditClicked fills the
    // input again at the next opening.
    if (GameObject* panel = nameEditPanel.Get()) panel->SetActive(false);
}

// ---- The names file and leaving --------------------------------------------------------------------------

std::string EditTeamsView::NamesFilePath() {
    std::filesystem::path path(DataManager::CHANGEDNAMES_PATH);
    if (path.is_relative()) path = platform::DataFolder::Path() / path;
    return path.string();
}

bool EditTeamsView::WriteNamesFile(const ListOfTeams& teams, std::string* error) {
    const std::string path = NamesFilePath();
    // Stays empty when there is no old file or it cannot be read. The new file is then composed
    // from the clubs alone, and the write goes ahead in both cases.
    std::string oldText;
    std::error_code ec;
    // Tested apart from the read so that a first save, with no file yet, gives no warning. The
    // error_code form does not throw; a path that cannot be examined counts as having no file.
    if (std::filesystem::exists(path, ec)) {
        std::string why;
        if (auto text = platform::ReadWholeFile(path, &why))
            oldText = std::move(*text);
        else
            platform::Log::Warningf(
                "EditTeamsView: the old names file cannot be read, its rows are not kept: {}", why);
    }
    return platform::WriteFileAtomically(path, ChangedNames::ComposeFile(teams, oldText), error);
}

bool EditTeamsView::SaveEditFile() {
    DataManager* dm = DataManager::instance;
    if (!dm) return false;
    std::string error;
    // The whole world's list is written, not just the clubs that were opened.
    if (!WriteNamesFile(*dm->allTeams, &error)) {
        platform::Log::Errorf("ERROR Saving - {}", error);
        InfoPopUp(errorSavingFile);
        return false;
    }
    return true;
}

void EditTeamsView::BackPressed() {
    // Saving has to come before ClearData, because the file is composed from the clubs in the
    // world. The world is emptied only after a successful save, so a failed write does not also
    // throw away the new names in memory.
    const bool saved = SaveEditFile();
    if (saved && clearOnExit)
        if (DataManager* dm = DataManager::instance) dm->ClearData();
    // Called whether or not the save succeeded, and after any clearing, so the listener finds the
    // world in the state the editor leaves it in.
    if (onTeamsEdited) onTeamsEdited();
    platform::Log::Breadcrumb("EDITOR CLOSE");
    Close();
}

// ---- Template --------------------------------------------------------------------------------------------

void EditTeamsView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("teamGroupParent", teamGroupParent);
    f.Ref("playerGroupParent", playerGroupParent);
    f.RefObject("teamEditPanel", teamEditPanel);
    f.Ref("teamShirt", teamShirt);
    f.Ref("teamNameButton", teamNameButton);
    f.Ref("coachNameButton", coachNameButton);
    f.RefObject("nameEditPanel", nameEditPanel);
    f.RefObject("importPanel", importPanel);
    f.Ref("currentIDText", currentIDText);
    f.RefObject("updateAvailable", updateAvailable);
    f.RefObject("teamRowPrefab19", teamRowPrefab19);
    f.RefObject("playerRowPrefab19", playerRowPrefab19);
    // This list has to name every field read above: one that is read but not listed here would be
    // reported as unknown.
    ReportUnknownFields(fields, ctx,
                        {"teamGroupParent", "playerGroupParent", "teamEditPanel", "teamShirt",
                         "teamNameButton", "coachNameButton", "nameEditPanel", "importPanel", "currentIDText",
                         "updateAvailable", "teamRowPrefab19", "playerRowPrefab19"});
}

} // namespace zorbalo
