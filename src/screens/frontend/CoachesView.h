// The coaches screen: the human coaches of a game, the people on this device who each run a club. In its
// log-in mode it is part of the new-game set-up: coaches are added under a typed name or taken from the
// coaches recorded on this device, each gets a club (chosen from a list or drawn), and Play starts the game.
// In its in-game mode (from the pause overlay or the club screen's menu) coaches are added without a club,
// removed, or sent on vacation and brought back, on the live world at once.
//
// Every coach row is in exactly one of the three row lists: active coaches with a club, active coaches
// without one, and coaches on vacation. Only ScreenController::ShowCoachesView creates it; it closes itself.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "model/ListOfCoaches.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "ui/ScreenController.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class Button;
class InputField;
class RectTransform;
class Sprite;
class TemplateContext;
class Text;
} // namespace platform

class BooleanObj;
class Coach;
class ListOfTeams;
class Team;

class CoachesView : public ZorView {
public:
    using RowList = std::map<std::shared_ptr<Coach>, platform::ObjectRef>;

    // Four frames of re-layout instead of the base's three.
    static constexpr int32_t REARRANGE_FRAMES = 4;
    static constexpr float LAYOUT_PROBLEM_DELAY_SECONDS = 0.1f;

    // ---- Set in the template ----------------------------------------------------------------------------
    platform::ComponentRef<platform::RectTransform> coachGroupParent;
    platform::ObjectRef teamPanel;
    platform::ComponentRef<platform::RectTransform> teamGroupParent;
    platform::ObjectRef recordedCoachPanel;
    platform::ComponentRef<platform::RectTransform> recordedCoachGroupParent;
    platform::ObjectRef inputNameParent;
    platform::ComponentRef<platform::Button> addButton;
    platform::ComponentRef<platform::InputField> coachNameInput;
    platform::ComponentRef<platform::Text> coachNameText;
    platform::ComponentRef<platform::Text> coachNamePlaceholder;
    platform::ComponentRef<platform::Text> coachNameTitle;
    platform::ComponentRef<platform::Button> playButton;
    platform::ComponentRef<platform::Button> backButton;
    // The mark of a club whose coach is human (a sprite resource name).
    std::string humanIcon;
    platform::ObjectRef coachRowPrefab19;
    platform::ObjectRef teamRowPrefab19;
    platform::ObjectRef recordedCoachRowPrefab19;

    // ---- State --------------------------------------------------------------------------------------------
    CoachManagerViewMode mode = CoachManagerViewMode::Login;
    Action onCloseOK;
    Action onCloseCancel;
    Action onClose;
    ListOfCoaches humanCoachList;
    RowList selectedCoachesButtonList;
    RowList unemployedCoachButtonList;
    RowList vacationCoachButtonList;
    bool doingNewCoachByInputField = false;
    std::string coachGuid;
    std::string coachName;
    std::shared_ptr<BooleanObj> askChooseInitialTeam;
    platform::ObjectRef toBeDeletedObj;
    std::string toBeDeletedGuid;
    std::string invalidCoachText = "#>Invalid coach name.";
    // The coach being added while the club panel is open.
    std::shared_ptr<Coach> newCoach;

    CoachesView();
    void Awake() override;

    void Initialize(CoachManagerViewMode viewMode, Action closeOK, Action closeCancel);

    // ---- The coach list -----------------------------------------------------------------------------------
    void FillCoachList();
    // After every change: the add area, the rows' buttons, Play and Back.
    void UpdateButtons();
    // Active coaches (with or without a club), and the most coaches the game may have (those on vacation
    // included).
    int ActiveCoaches() const;
    static int CoachLimit();

    // ---- Adding a coach -----------------------------------------------------------------------------------
    // With the name input open, adds the typed name; else opens the recorded-coach panel when a recorded
    // coach is not in the game, otherwise the name input.
    void AddPressed();
    void AtivateNewCoach();
    void DisableInputField();
    void FillRecordedCoachesPanel();
    // The delete question's yes: the row and the record go.
    void DeleteRecordedCoachConfirmed();
    // The club question for the first coach while its flag is set; else the coach is added at once.
    void PrepareAddHumanCoach();
    void WillChooseInitialTeam();
    void RandomInitialTeam();
    void AddHumanCoach();
    // The clubs a coach may take now, in the world's order: with the club choice every main and regional club
    // without a human coach, else those of the last main division and the regional ones.
    static ListOfTeams ClubCandidates();
    void ShowTeamSelectPanel(ListOfTeams candidates);
    void FillTeamPanel(const ListOfTeams& candidates);
    void RemoveTeamPanelTransparency();
    // The coach takes the club; a regional club first changes places with a drawn computer club of the last
    // main division. By value: the coach is often newCoach itself, which this clears.
    void TeamPressed(std::shared_ptr<Coach> coach, std::shared_ptr<Team> team);
    void InsertNewCoach(const std::shared_ptr<Coach>& coach);

    // ---- In game ------------------------------------------------------------------------------------------
    void RemoveCoach(const std::shared_ptr<Coach>& coach);
    void OnCoachVacation(const std::shared_ptr<Coach>& coach, platform::ObjectRef row);

    // ---- Closing ------------------------------------------------------------------------------------------
    void PlayPressed();
    // Closes the open panel or name input; with none open, the screen.
    void BackPressed();
    void Close() override;

    void ResetView() override { ZorView::ResetView(); }
    void ForceRearrangeElements() override;
    using ZorView::ForceRearrangeElements;
    // The language, the held Return key, then the base's update.
    void Update() override;

    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    // A coach row from the prepared template, under the list, registered in its row list.
    platform::GameObject* AddCoachRow(const platform::GameObject* base, const std::shared_ptr<Coach>& coach,
                                      bool darken);
    static void ShowCoachName(platform::GameObject* row, const Coach& coach);
    void Register(const std::shared_ptr<Coach>& coach, platform::ObjectRef row);
    // Drops the coach being added; a typed coach is taken off the recorded coaches again.
    void DropNewCoach();
    void OnNameChanged(const std::string& text);
    bool PanelOpen() const;
    platform::Task ZorLayoutProblem();
    static void PlayClick();
};

} // namespace zorbalo
