// The one object through which every screen, dialog and overlay comes into existence. It sits on the root
// canvas "_Canvas", which survives every scene load; each screen it creates is a copy of a screen template
// made a child of that canvas (the last one, so it lies above the screens already there), initialised with the
// caller's data. It also owns the loading overlay (at most one), the black cover and its fades, the two scene
// loads of the game, and the pictures the match events and coach events show.
//
// Two kinds of operation: show operations create a screen and return at once (results come through the
// callbacks the screen runs); waiting routines are tasks the caller awaits, which start the screen's own wait
// on the controller, so the wait survives the screen closing itself, and read a flag or holder that outlives
// the screen. A waiting routine whose screen cannot be created logs an error and ends at once.
//
// The screens of later work are stand-ins here, each named so: they log that the screen is missing and end at
// once, and are built together with their screens.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/Task.h"
#include "foundation/ScreenControllerInterface.h"
#include "foundation/Util.h"

namespace zorbalo {

namespace platform {
class Image;
class Sprite;
class TemplateContext;
} // namespace platform

class Bank;
class BooleanObj;
class Coach;
class Division;
class ListOfDivisions;
class ListOfParameters;
class ListOfPlayers;
class Match;
class Player;
class Team;
class ZorLimitedList;
class ZorList;

enum class SubstitutionsViewRunMode : int32_t;

// The two modes of the coaches screen.
enum class CoachManagerViewMode : int32_t { Login = 0, InGame = 1 };

class ScreenController : public platform::Component, public ScreenControllerInterface {
public:
    using Action = ScreenControllerInterface::Action;

    static inline ScreenController* instance = nullptr;

    // The canvas object's name: the start menu's own canvas is "Canvas", which a new game destroys.
    static constexpr std::string_view CANVAS_NAME = "_Canvas";
    // The controller's canvas lies above every scene's own canvas.
    static constexpr int CANVAS_SORTING_ORDER = 100;
    static constexpr std::string_view MAIN_MENU_SCENE = "Menu19";
    static constexpr std::string_view GAME_SCENE = "Game";
    static constexpr std::string_view START_MENU_CANVAS = "Canvas";
    // The canvas is always this many units high: 800 in portrait and 450 in landscape, so a turned phone shows
    // everything at the same size in pixels, and the screen height the layouts read (the reference height)
    // is the canvas's real height. The widths are small enough that the height decides the scale on every
    // phone shape (down to 9:21 in portrait and 4:3 in landscape); the canvas is as wide as the screen's
    // shape makes it.
    static constexpr float PORTRAIT_CANVAS_HEIGHT = 800.0f;
    static constexpr float LANDSCAPE_CANVAS_HEIGHT = 450.0f;
    static constexpr float PORTRAIT_REFERENCE_WIDTH = 340.0f;
    static constexpr float LANDSCAPE_REFERENCE_WIDTH = 600.0f;

    // ---- Screen templates (names of resources/templates/NAME.json) ---------------------------------------
    std::string dialogViewPrefabSimple19 = "DialogPopUpSimple";
    std::string dialogViewPrefabCb19 = "DialogPopUpCheckBox";
    std::string threeDialogViewPrefab19 = "DialogPopUpThree";
    std::string dialogInputfieldView = "DialogInputfieldView";
    std::string loadingViewPrefab19 = "LoadingView";
    std::string messageWithImageViewPrefab19 = "MsgDlgImgView";
    std::string pauseViewPrefab19 = "PauseView";
    std::string scrollableTextPrefab19 = "ScrollableTextView";
    // Templates of screens built by later work; nothing reads them yet.
    std::string aboutViewPrefab19 = "AboutView";
    std::string bankViewPrefab19 = "BankView";
    std::string coachesViewPrefab19 = "CoachesView";
    std::string coachHistoryViewPrefab19 = "CoachHistoryView";
    std::string coachNewsViewPrefab19 = "CoachNewsView";
    std::string cupDrawViewPrefab19 = "CupDrawView";
    std::string endSeasonViewPrefab19 = "EndOfSeasonView";
    std::string editTeamsViewPrefab19 = "EditTeamsView";
    std::string leagueCalendarViewPrefab19 = "LeagueCalendarView";
    std::string matchesViewPrefab19 = "MatchesView";
    std::string matchResumeViewPrefab19 = "MatchResumeView";
    std::string parametersViewPrefab19 = "ParametersView";
    std::string playerBuyViewPrefab19 = "PlayerBuyView";
    std::string playerDetailsViewPrefab19 = "ParametersView";
    std::string playerListViewPrefab19 = "PlayerListView";
    std::string playerMarketViewPrefab19 = "PlayerMarketView";
    std::string playerSellViewPrefab19 = "PlayerSellView";
    std::string rankingViewPrefab19 = "RankingView";
    std::string saveLoadViewPrefab19 = "SaveLoadView";
    std::string stadiumViewPrefab19 = "StadiumView";
    std::string standingsViewPrefab19 = "StandingsView";
    std::string substitutionViewPrefab19 = "SubstitutionsView";
    std::string teamMainViewPrefab19 = "TeamMainView";
    std::string ticketsViewPrefab19 = "TicketsView";
    std::string titlesViewPrefab19 = "TitlesView";
    std::string scoreViewPrefab = "ScoreView";

    const std::string& messageWithImageViewPrefab() const { return messageWithImageViewPrefab19; }

    // ---- Scene data --------------------------------------------------------------------------------------
    // The black cover; its opacity is what the fades move.
    platform::ComponentRef<platform::Image> blackForeground;
    // Fade progress per second: a fade takes one second.
    float fadeSpeed = 1.0f;
    // The pictures of the coach and match events are the interface's fields, read from this template too.

    // ---- Own state ---------------------------------------------------------------------------------------
    // The loading overlay shown now, if any.
    platform::ObjectRef currentLoadingScreen;
    // The coaches screen opened in its log-in mode.
    platform::ObjectRef coachesViewObj;
    // What the options editor runs after saving; replaced by every opening of the options editor.
    Action optionsReturnAction;

    // ---- The language picker's state, read by its save callback ------------------------------------------
    // The codes offered, in the caller's order; the caller's callback; which row is selected (at the opening,
    // only the active language's).
    static inline std::vector<std::string> languageFlagsToShow;
    static inline std::function<void(const std::string&)> AfterLanguageSelected;
    static inline std::vector<bool> languageSelected;

    // The first controller becomes the instance and keeps its canvas across scene loads; a later one destroys
    // its own object at once.
    void Awake() override;
    void OnDestroy() override;
    platform::GameObject* HostObject() override { return gameObject(); }
    // Keeps the canvas's reference for the screen's orientation; the controller's object updates before the
    // screens on it, so they are laid out on the canvas of this frame's shape.
    void Update() override;
    // The reference of the canvas for the screen's current orientation, set at once.
    void FitCanvasToScreen();

    // ---- Show operations that return at once -------------------------------------------------------------
    // Yes/no pop-up: title and text are translation keys; exactly one of the actions runs.
    void ShowDialogPopUp(std::string_view titleKey, std::string_view textKey, Action yesAction,
                         Action noAction) override;
    // OK pop-up.
    void ShowDialogPopUp(std::string_view titleKey, std::string_view textKey, Action okAction) override;
    // OK pop-up without a title, or with one.
    void ShowInfoPopUp(std::string_view textKey, Action okAction) override;
    void ShowInfoPopUp(std::string_view titleKey, std::string_view textKey, Action okAction);
    // Pop-ups with a check box whose state is written into `checkBoxState` when answered; texts as given.
    void ShowDialogPopUpCheckBox(std::string title, std::string text, std::string checkBoxText, Action yesAction,
                                 Action noAction, std::shared_ptr<BooleanObj> checkBoxState);
    void ShowDialogPopUpCheckBox(std::string title, std::string text, std::string checkBoxText, Action okAction,
                                 std::shared_ptr<BooleanObj> checkBoxState);
    // Yes, no and cancel; texts as given.
    void ShowThreeDialogPopUp(std::string title, std::string text, Action yesAction, Action noAction,
                              Action cancelAction);
    // The world-ranking consent: yes and more information; texts as given.
    void ShowThreeDialogPopUpRanking(std::string title, std::string text, Action yesAction,
                                     Action moreInfoAction) override;
    // One line of text: the title is shown as the header, the text as the title; keys.
    void ShowDialogInputfieldPopUp(std::string_view titleKey, std::string_view textKey,
                                   std::string_view placeholderKey, std::function<void(const std::string&)> yesAction,
                                   Action noAction);
    // A title over a long scrollable text; both keys are translated here.
    void ShowScrollableTextView(std::string_view titleKey, std::string_view textKey) override;

    // ---- The loading overlay -----------------------------------------------------------------------------
    // Replaces the overlay shown (if any) by a new one with the optional text; it exists when this returns.
    void ShowLoadingView(std::optional<std::string> description = std::nullopt) override;
    // The same as a task that also waits one frame.
    platform::Task IShowLoadingView(std::optional<std::string> description);
    // Destroys the overlay shown, if any.
    void HideLoadingView() override;

    // ---- The black cover ---------------------------------------------------------------------------------
    // The cover's opacity at once, its colour kept.
    void SetAlpha(float alphaValue) override;
    // Activates the cover and moves its opacity to the target: at once (without waiting a frame) when
    // `immediately` or when fadeSpeed is 0 or less, else linearly at fadeSpeed per second, one step per frame.
    platform::Task FadeBlack(float alphaValue, bool immediately) override;

    // ---- Scene loads -------------------------------------------------------------------------------------
    void ShowMainMenu() override;
    // Destroys the start menu's canvas "Canvas", then loads the game scene.
    void StartUpNewGame();

    // ---- Waiting routines --------------------------------------------------------------------------------
    // The pause overlay until its OK; the controller destroys it afterwards.
    platform::Task ShowPauseView();
    // The line-up screen of a club (screens/matchday/ScreenControllerSubstitutions.cpp); when asked to wait,
    // until the screen clears its wait flag or is gone, else it ends in the same frame.
    platform::Task ShowSubstitutionView(std::shared_ptr<Match> match, std::shared_ptr<Team> team,
                                        SubstitutionsViewRunMode runMode, Action onPlayPressed, bool waitForInput,
                                        int gameMinute);

    // ---- The club screen (screens/club/ScreenControllerTeamMain.cpp) ----------------------------------------
    // A present coach's turn: the club screen for the club and its coming match; the screen sets the club's
    // prepared flag when the turn ends.
    void ShowTeamView(std::shared_ptr<Team> team, std::shared_ptr<Match> currentMatch) override;

    // ---- Competition screens (screens/matchday/ScreenController{Standings,LeagueCalendar,CupDraw,EndSeason,
    // Titles,CoachNews,CoachHistory}.cpp) -------------------------------------------------------------------
    // The standings from divisionToShow (the first listed one when it is not in the list), sorting every
    // listed division's clubs in place; they count down secondsToClose (0: none) and the routine ends when the
    // back flag is set, destroying the screen.
    platform::Task ShowDivisionStandingsView(std::shared_ptr<Division> divisionToShow,
                                             std::shared_ptr<ListOfDivisions> divisions, int roundNumber,
                                             int secondsToClose, std::shared_ptr<Team> baseTeam) override;
    // The club's league calendar beside its next opponent's (a table of CalendarTableEntry); returns at once.
    void ShowLeagueCalendar(std::shared_ptr<Team> team, std::shared_ptr<Team> opponent,
                            std::shared_ptr<ZorList> calendarTable);
    // The next round of both cups; with a base club every club shown opens its squad list. Returns at once.
    void ShowCupDrawView(std::shared_ptr<Team> baseTeam);
    // A finished season's top three, cup winners and best attack (the third club and the cup winners may be
    // none); the screen counts down secondsToClose (0: none), restarting on every touch, then presses its own
    // back button. The routine ends when the back flag is set; the screen closes itself.
    platform::Task ShowEndSeasonView(std::shared_ptr<Team> leagueWinner, std::shared_ptr<Team> league2nd,
                                     std::shared_ptr<Team> league3rd, std::shared_ptr<Team> cupNationalWinner,
                                     std::shared_ptr<Team> cupInternationalWinner, std::shared_ptr<Team> bestAttack,
                                     float secondsToClose) override;
    // Every past season's winners and the coaches' titles, on two pages; returns at once.
    void ShowTitlesView();
    // The game's coach news, when there are any: emptied at once when the options skip them, else shown with
    // the list form and waited for.
    platform::Task ShowCoachNews(float secondsToClose) override;
    // The news items of the list (CoachEventNews) until the screen closes by its back button or after
    // secondsToClose seconds without a press (0: never); the list is empty afterwards.
    platform::Task ShowCoachNews(std::shared_ptr<ZorList> newsList, float secondsToClose);
    // A developer sample of coach news (a world of two clubs or more), shown without a count-down.
    platform::Task ShowSimulatedCoachNews();
    // The coach's career events, newest first; returns at once.
    void ShowCoachHistoryView(std::shared_ptr<Coach> coach);

    // ---- Finance and information screens (screens/club/ScreenControllerFinanceScreens.cpp) ---------------
    // The club's statement and its gate incomes, newest first; each returns at once.
    void ShowBankAccount(std::shared_ptr<Bank> bank);
    void ShowTicketsView(std::shared_ptr<ZorLimitedList> ticketIncomes);
    // The club's stadium with its purchase of seat blocks; onCloseView runs when it is left. Returns at once.
    void ShowStadiumView(std::shared_ptr<Team> team, Action onCloseView);
    void ShowAboutView();
    // Only in a social game with a human coach: his scores, until the close button; otherwise ends at once.
    platform::Task ShowCoachScoreView() override;

    // ---- Transfer search (screens/club/ScreenControllerPlayerBuy.cpp) -------------------------------------
    // The coach's search of the market and his purchases; onCloseView runs when it is left. Returns at once.
    void ShowPlayerBuyView(std::shared_ptr<Coach> coach, Action onCloseView);

    // ---- The transfer lists (screens/club/ScreenControllerPlayerLists.cpp) ---------------------------------
    // The club's players that other clubs have bid for, each sold to his best bidder (the list is the club's own
    // squad list, which the screen sorts by position); with mustSell the back button stays disabled until one
    // sale. onCloseView runs when the screen is left. Returns at once.
    void ShowPlayerSellView(std::shared_ptr<ListOfPlayers> players, std::shared_ptr<Team> team, bool mustSell,
                            Action onCloseView);
    // A club's squad; a purchase list for baseTeam when baseTeam is another club and the shown club's coach
    // does not play on this device. onClose (may be none) runs when the list closes. Returns at once.
    void ShowPlayerListView(std::shared_ptr<Team> team, std::shared_ptr<Team> baseTeam, Action onClose = {});
    // The game's transfer log, newest first. Returns at once.
    void ShowPlayerMarketView();

    // ---- The world ranking (screens/frontend/ScreenControllerRanking.cpp) -----------------------------------
    // The ranking of coaches from the command server: with its loading overlay while it loads, with or without
    // the warning when neither the server nor the local copy gives a ranking, and with a question asked before
    // the list is shown (the caller's screen still active; none: always shown). Returns at once.
    void ShowRankingView(bool showLoadingView, bool showWarningMessages, std::function<bool()> checkBeforeShowing);

    // ---- The coaches screen (screens/frontend/ScreenControllerCoaches.cpp) -----------------------------------
    // In its in-game mode, returning at once; onClose runs when it closes (may be none).
    void ShowCoachesView(Action onClose);
    // In its log-in mode for the new-game set-up, remembered in coachesViewObj; ends after one frame, the
    // screen staying until it closes itself with one of the two actions.
    platform::Task ShowCoachesView(Action onCloseOK, Action onCloseCancel);

    // ---- Forms (ScreenControllerForms.cpp) ----------------------------------------------------------------
    // The parameter grid over the list; the title is a translation key, the save action may be none (a
    // read-only table). Returns at once.
    void ShowParameterEditor(std::string_view title, std::shared_ptr<ListOfParameters> parametersList,
                             std::function<void(ListOfParameters&)> onSaveParameters, GridViewMode viewMode) override;
    // The same, waiting until the form is closed; it closes itself after `secondsToClose` without a touch (0:
    // never).
    platform::Task ShowParameterEditor(std::string title, std::shared_ptr<ListOfParameters> parametersList,
                                       std::function<void(ListOfParameters&)> onSaveParameters, float secondsToClose,
                                       GridViewMode viewMode) override;
    // The options editor, by its other name.
    void ShowParameterEditor(Action returnAction);
    // The local coach ranking: a read-only grid that scrolls to the human coaches.
    void ShowCoachRanking(std::string_view title, std::shared_ptr<ListOfParameters> parametersList);
    // The options editor over every option; saving stores them all, then runs the return action (may be none).
    void ShowOptionsView(Action returnAction);
    // The options editor's save.
    void ParameterEditorDefaultReturn(ListOfParameters& parametersList);
    // The language picker: one radio row per code, the active language's selected (with no language chosen
    // yet, the system language's is made active first: Spanish "ES", Portuguese "PT-BR", any other "EN").
    // Saving reports the first selected code to onClick, or the active language when none is selected. The
    // title is not used: the picker's is always OPTIONS_SELECTLANGUAGETITLE. Returns at once; the picker does
    // not change the language itself.
    void SelectLanguage(std::string_view title, std::function<void(const std::string&)> onClick,
                        std::vector<std::string> flagsToShow);
    // SelectLanguage, then one frame.
    platform::Task ISelectLanguage(std::string title, std::function<void(const std::string&)> onClick,
                                   std::vector<std::string> flagsToShow) override;
    // Creates the language rows (mode CreateParameter) or reads them back (ReadParameter).
    static void ManageLanguages(Util::ManageOption mode, ListOfParameters& listOfParameters);
    // The picker's save callback.
    static void OnLanguageSelected(ListOfParameters& listOfParameters);
    // The language a first start preselects: from the system's language, "ES", "PT-BR" or "EN".
    static std::string SystemLanguagePreselection();
    // The dialog of an invitation (Invited: yes, no, and the inviting club's squad, which leaves the question
    // open) or of a dismissal (Fired: one back button); ends once answered, with `decided` set and `accepted`
    // (when given) telling whether the answer was yes.
    platform::Task ShowCoachEventView(CoachEventType eventType, std::shared_ptr<Coach> coach,
                                      std::shared_ptr<Team> team, std::shared_ptr<BooleanObj> accepted,
                                      std::shared_ptr<BooleanObj> decided) override;
    // One dialog after the other for every career event of a coach present on this device that is flagged for
    // announcement; every event passed loses its flag, shown or not.
    platform::Task AnnounceCoachEvents() override;

    // The player card: a copy of the parameter grid's template (playerDetailsViewPrefab19) with a PlayerDetailsView
    // added, filled with the player (screens/club/ScreenControllerPlayerDetails.cpp).
    void ShowPlayerDetailsView(std::shared_ptr<Player> player, PlayerDetailsCallback onReturnAction) override;

    // ---- The match summary (screens/matchday/ScreenControllerMatchResume.cpp) ------------------------------
    // The summary over the recorded matches, as the season loop waits for it: shown while a match of a present
    // coach is left to show, then destroyed; it ends when the summary is done, is gone, or the game stops.
    platform::Task ShowMatchResumeView() override;

    // ---- The names editor (screens/frontend/ScreenControllerEditTeams.cpp) ----------------------------------
    // Over the world's clubs (every built-in club, loaded here, when the world is empty); the world is emptied
    // when the editor is left with clearOnExit, and onTeamsEdited (may be none) runs then. Returns at once.
    void ShowEditTeamsView(bool clearOnExit, Action onTeamsEdited);

    // ---- Defined beside their screens (screens/) ---------------------------------------------------------
    void ShowSaveLoadView(bool saveMode, Action onSave, Action onBack);
    platform::Task ShowMatchesView() override;

    // Template fields: the template names above by their field names, "blackForeground" ({"$ref"} to a node
    // with an Image), "fadeSpeed", and every picture by its field name (a sprite resource name).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

    // A copy of the template as the newest child of the canvas (the first with asFirstChild) and its screen
    // component of type V; nullptr, logged, when either is missing (a copy without the component is destroyed).
    template <class V> V* CreateScreen(const std::string& templateName, bool asFirstChild = false);

private:
    platform::GameObject* InstantiateScreen(const std::string& templateName, bool asFirstChild);
    void ReportMissingComponent(platform::GameObject* copy, const std::string& templateName,
                                std::string_view component);
};

template <class V> V* ScreenController::CreateScreen(const std::string& templateName, bool asFirstChild) {
    platform::GameObject* copy = InstantiateScreen(templateName, asFirstChild);
    if (!copy) return nullptr;
    V* view = copy->GetComponent<V>();
    if (!view) ReportMissingComponent(copy, templateName, typeid(V).name());
    return view;
}

} // namespace zorbalo
