// The start menu, on the canvas "Canvas" of the menu scene "Menu19": play (continue a saved game or set up a
// new one), the online ranking, options, language, the names editor, about and exit, and an information
// button whose caption and link come from the command server. A new game is set up here: the league picker
// (the nation, the clubs per division and the number of divisions), then the coaches screen collects the human
// coaches while the data manager builds the new world, and confirming the coaches loads the game scene.
//
// Unlike the other screens it is not opened by the screen controller: the scene is built from its template
// (TEMPLATE_NAME), whose buttons are bound to the handlers below by name.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class Button;
class Image;
class RectTransform;
class Slider;
class TemplateContext;
class Text;
} // namespace platform

class BooleanObj;
class PickerScrollList;
class ResizeCellGroup;

class MenuManager : public ZorView {
public:
    // The template the menu scene is built from.
    static constexpr std::string_view TEMPLATE_NAME = "MainMenu";
    // The pop-up's title under leaguePanel.
    static constexpr std::string_view LEAGUE_TITLE_PATH = "Content/Title/Text";
    static constexpr std::string_view LEAGUE_FLAG_PREFIX = "LeagueFlags/";
    // The divisions slider's upper end.
    static constexpr int DIVISIONS_SLIDER_MAX = 27;
    // The fewest clubs per division a new game may have.
    static constexpr int TEAMS_PER_DIVISION_MIN = 8;
    // Two frames of re-layout instead of the base's three.
    static constexpr int REARRANGE_FRAMES = 2;

    // ---- Set in the template ----------------------------------------------------------------------------
    platform::ComponentRef<platform::RectTransform> menuGroup;
    platform::ComponentRef<platform::Image> menuLogo;
    platform::ComponentRef<platform::Text> menuTitleText;
    platform::ComponentRef<platform::Text> menuTitleVersion;
    platform::ComponentRef<platform::Text> versionText;
    platform::ComponentRef<platform::Image> updateAvailable;
    platform::ComponentRef<platform::Button> socialButton;
    platform::ComponentRef<platform::Button> retrieveInfoButton;
    platform::ObjectRef exitButton;
    platform::ObjectRef adButtonImage;
    platform::ObjectRef leaguePanel;
    platform::ComponentRef<platform::RectTransform> leaguePickerGroup;
    platform::ObjectRef leagueEntryPrefab19;
    platform::ComponentRef<platform::RectTransform> pickerColumn;
    platform::ComponentRef<PickerScrollList> leaguePickerScroll;
    platform::ComponentRef<platform::Slider> teamNumberSlider;
    platform::ComponentRef<platform::Text> teamNumberText;
    platform::ComponentRef<platform::Slider> divisionNumberSlider;
    platform::ComponentRef<platform::Text> divisionNumberText;
    // The partner-advert pictures (sprite resource names): the Portuguese one and the English one.
    std::string adImagePT;
    std::string adImageEN;

    // ---- State --------------------------------------------------------------------------------------------
    // The leagues offered (nation code, built-in clubs), in the order of their translated names.
    std::vector<std::pair<std::string, int>> possibleLeagues;
    std::shared_ptr<BooleanObj> confirmQuit;
    std::string quitConfirmText = "#>Are you sure?";
    std::string playText;
    std::string leagueTeamNumberErrorMsg = "#>League must have X teams per division";

    MenuManager();
    void Awake() override;
    // Breadcrumb, music, the black cover cleared, logo or titles, the game's properties afresh, the texts in
    // the active language, and the information task.
    void Start() override;
    // Follows the controller canvas's shape; redraws after a change of language.
    void Update() override;
    void ResetView() override;
    // REARRANGE_FRAMES of re-layout.
    void ForceRearrangeElements() override;
    using ZorView::ForceRearrangeElements;

    // ---- Handlers -----------------------------------------------------------------------------------------
    // With saved games the play dialog (yes: continue, no: new game), else the new game at once.
    void PlayPressed();
    void ContinuePressed();
    void NewGamePressed();
    void NextLeaguePressed();
    void PreviousLeaguePressed();
    void OnTeamNumberChanged();
    void OnDivisionNumberChanged();
    // The league of the picker's entry: refused with a message when its clubs cannot fill one division of the
    // chosen size; else the choice is stored, the world emptied, the coaches screen opened and the new game
    // started, in that order.
    void LeagueSelected();
    void RankingPressed();
    void SocialPressed() {}
    void OptionsPressed();
    void OptionsReturn() { UpdateButtons(); }
    void LanguagePressed();
    static void SetLanguage(const std::string& langCode);
    void EditorPressed();
    void EditorReturn() { UpdateButtons(); }
    void AboutPressed();
    void ExitPressed();
    void ExitConfirmed();
    void OnMenuPanelGridChanged();
    // The coaches screen's callbacks: the confirmed coaches start the game; a cancel does nothing.
    void OnCoachesViewOK();
    void OnCoachesViewCancel() {}

    // ---- The league picker --------------------------------------------------------------------------------
    // Waits a frame, then ShowLeaguePopUp.
    platform::Task ShowLeagueSelect();
    void ShowLeaguePopUp();
    // The index of the first configuration of at least TEAMS_PER_DIVISION_MIN clubs, the last index, and the
    // clubs slider's start for the stored last choice (the minimum when it is none from there on).
    static int TeamsSliderMin();
    static int TeamsSliderMax();
    static int TeamsSliderStart(int lastChoiceTeamsPerDivision);
    // The largest configuration a league of that many built-in clubs can fill (0 when none).
    static int LargestConfigurationFor(int builtInClubs);
    // The picker's start: the last league chosen, else the default country's, else the first.
    static int StartingLeague(const std::vector<std::pair<std::string, int>>& leagues);
    // The nation code of the picker's entry now; empty without entries.
    std::string SelectedLeague() const;

    // ---- The information message --------------------------------------------------------------------------
    struct InfoText {
        std::string caption;
        std::string link;
    };
    // Whole minutes from 2015-01-01 00:00 UTC, the fraction dropped.
    static int MinutesSince2015(std::chrono::system_clock::time_point when);
    // The caption and the link of the server's reply: only the first element "info" counts, and in it the
    // "caption" and "link" of its "infotext" elements, a later one replacing an earlier one. A reply that is
    // not XML gives empty values.
    static InfoText ReadInfoReply(std::string_view reply);
    // The skip rule, the online check, then the request.
    platform::Task RetrieveInfo();
    // A reply received at `now`: the caption, the link and the time stored, and the button redrawn.
    void StoreInfoReply(std::string_view reply, int now);
    void UpdateRetrieveInfoText();

    // The names editor: the world emptied, the loading overlay, and the editor a tenth of a second later.
    platform::Task OpenEditor();
    void OpenEditorInvoke();

    void UpdateButtons();

    // Fields: the references above by their names, and adImagePT and adImageEN.
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    void FitCanvas();
    void FillLeaguePicker();
    // The configuration on the clubs slider now.
    int ChosenConfiguration() const;
};

} // namespace zorbalo
