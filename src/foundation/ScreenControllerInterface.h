// What code below the screens asks of the screen controller: the black fade, the loading overlay, the pop-ups,
// the forms, the coach-event dialog, the player card, the start menu, the language choice, the object its
// tasks run on and the pictures the model's events show. The screen controller implements it and registers
// itself as the instance when it wakes; without one (tests, headless tools) every caller checks for nullptr
// and goes on as it would without a screen. Game types are only declared here, so the foundation and the
// game reach the screens without including them; an operation the game needs of a new screen joins this list.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Task.h"

namespace zorbalo {

namespace platform {
class GameObject;
class Sprite;
} // namespace platform

class BooleanObj;
class Coach;
class Division;
class ListOfDivisions;
class ListOfParameters;
class Match;
class Player;
class Team;
enum class CoachEventType : int32_t;

// The grid modes of the parameter editor.
enum class GridViewMode : int32_t { Enlarged = 0, Normal = 1, Reduced = 2, Compact = 3 };
// What the player card reports to its caller.
enum class PlayerDetailsReturnAction : int32_t {
    Close = 0,
    Previous = 1,
    Next = 2,
    Buy = 3,
    Sell = 4,
    ChangeSalary = 5,
    Heal = 6,
    RemoveSuspension = 7,
};

class ScreenControllerInterface {
public:
    using Action = std::function<void()>;
    using PlayerDetailsCallback =
        std::function<void(platform::GameObject*, std::shared_ptr<Player>, PlayerDetailsReturnAction)>;

    // The screen controller awake now, if any.
    static inline ScreenControllerInterface* instance = nullptr;

    // ---- Pictures of the coach events and the match events (set from the controller's template) ----------
    std::shared_ptr<platform::Sprite> coachInvitedMessageImage;
    std::shared_ptr<platform::Sprite> coachFiredMessageImage;
    std::shared_ptr<platform::Sprite> coachLeagueWinnerImage;
    std::shared_ptr<platform::Sprite> coachLeagueSecondImage;
    std::shared_ptr<platform::Sprite> coachLeagueThirdImage;
    std::shared_ptr<platform::Sprite> coachCupWinnerImage;
    std::shared_ptr<platform::Sprite> divisionUpImage;
    std::shared_ptr<platform::Sprite> divisionDownImage;
    std::shared_ptr<platform::Sprite> coachHiredIcon;
    std::shared_ptr<platform::Sprite> coachFiredIcon;
    std::shared_ptr<platform::Sprite> coachInvitedIcon;
    std::shared_ptr<platform::Sprite> coachResignedIcon;
    std::shared_ptr<platform::Sprite> goalEventIcon;
    std::shared_ptr<platform::Sprite> penaltyGoalEventIcon;
    std::shared_ptr<platform::Sprite> redCardEventIcon;
    std::shared_ptr<platform::Sprite> yellowCardEventIcon;
    std::shared_ptr<platform::Sprite> secondYellowCardEventIcon;
    std::shared_ptr<platform::Sprite> injuredEventIcon;
    std::shared_ptr<platform::Sprite> disallowedEventIcon;
    std::shared_ptr<platform::Sprite> playerInEventIcon;
    std::shared_ptr<platform::Sprite> playerOutEventIcon;
    std::shared_ptr<platform::Sprite> genericHumanIcon;

    // The object the controller's tasks run on: it survives every scene load.
    virtual platform::GameObject* HostObject() = 0;

    // Yes/no pop-up (title and text are translation keys); exactly one of the actions runs.
    virtual void ShowDialogPopUp(std::string_view titleKey, std::string_view textKey, Action yesAction,
                                 Action noAction) = 0;
    // OK pop-up (title and text are translation keys).
    virtual void ShowDialogPopUp(std::string_view titleKey, std::string_view textKey, Action okAction) = 0;
    // OK pop-up without a title.
    virtual void ShowInfoPopUp(std::string_view textKey, Action okAction) = 0;
    // The world-ranking consent: accept and more information (texts as given); closing it runs neither.
    virtual void ShowThreeDialogPopUpRanking(std::string title, std::string text, Action yesAction,
                                             Action moreInfoAction) = 0;
    // A title over a long scrollable text; both are translation keys.
    virtual void ShowScrollableTextView(std::string_view titleKey, std::string_view textKey) = 0;

    // Replaces the loading overlay shown (if any) by a new one with the optional text.
    virtual void ShowLoadingView(std::optional<std::string> description = std::nullopt) = 0;
    virtual void HideLoadingView() = 0;

    // The black cover's opacity at once, its colour kept.
    virtual void SetAlpha(float alphaValue) = 0;
    // Moves the black cover's opacity to the target, at once or one step per frame.
    virtual platform::Task FadeBlack(float alphaValue, bool immediately) = 0;

    virtual void ShowMainMenu() = 0;

    // The language picker, then one frame; the chosen code goes to onClick.
    virtual platform::Task ISelectLanguage(std::string title, std::function<void(const std::string&)> onClick,
                                           std::vector<std::string> flagsToShow) = 0;

    // The parameter grid over the list; the title is a translation key, the save action may be none (a
    // read-only table). Returns at once.
    virtual void ShowParameterEditor(std::string_view title, std::shared_ptr<ListOfParameters> parametersList,
                                     std::function<void(ListOfParameters&)> onSaveParameters,
                                     GridViewMode viewMode) = 0;

    // The dialog of an invitation or a dismissal; ends once answered, with `decided` set and `accepted` (when
    // given) telling whether the answer was yes.
    virtual platform::Task ShowCoachEventView(CoachEventType eventType, std::shared_ptr<Coach> coach,
                                              std::shared_ptr<Team> team, std::shared_ptr<BooleanObj> accepted,
                                              std::shared_ptr<BooleanObj> decided) = 0;

    // The player card.
    virtual void ShowPlayerDetailsView(std::shared_ptr<Player> player, PlayerDetailsCallback onReturnAction) = 0;

    // ---- What the season loop waits for ------------------------------------------------------------------
    // The club screen of a present human coach's club for the day's match; returns at once. The screen hands
    // the turn back by setting the club's TeamMatch prepared flag.
    virtual void ShowTeamView(std::shared_ptr<Team> team, std::shared_ptr<Match> currentMatch) = 0;
    // The match-day screen over the data manager's day's matches, until every one has finished.
    virtual platform::Task ShowMatchesView() = 0;
    // The summary of the day's matches played by coaches present on this device (the data manager's recorded
    // matches), one match at a time over the game canvas, until the last one is passed or the game stops.
    virtual platform::Task ShowMatchResumeView() = 0;
    // The standings of the division among the divisions, titled with the round, counting down secondsToClose
    // (0: until closed).
    virtual platform::Task ShowDivisionStandingsView(std::shared_ptr<Division> divisionToShow,
                                                     std::shared_ptr<ListOfDivisions> divisions, int roundNumber,
                                                     int secondsToClose, std::shared_ptr<Team> baseTeam) = 0;
    // The parameter grid, waiting until it is closed; it closes itself after secondsToClose (0: never).
    virtual platform::Task ShowParameterEditor(std::string title, std::shared_ptr<ListOfParameters> parametersList,
                                               std::function<void(ListOfParameters&)> onSaveParameters,
                                               float secondsToClose, GridViewMode viewMode) = 0;
    // The end-of-season screen with the season's clubs (any may be none), until closed or timed out.
    virtual platform::Task ShowEndSeasonView(std::shared_ptr<Team> leagueWinner, std::shared_ptr<Team> league2nd,
                                             std::shared_ptr<Team> league3rd, std::shared_ptr<Team> cupNationalWinner,
                                             std::shared_ptr<Team> cupInternationalWinner,
                                             std::shared_ptr<Team> bestAttack, float secondsToClose) = 0;
    // The coach score screen in a social game; otherwise ends at once.
    virtual platform::Task ShowCoachScoreView() = 0;
    // The career events flagged for announcement of the coaches present on this device, one dialog each.
    virtual platform::Task AnnounceCoachEvents() = 0;
    // The pending coach news, shown (or dropped when the options skip them) until closed or timed out.
    virtual platform::Task ShowCoachNews(float secondsToClose) = 0;

protected:
    ScreenControllerInterface() = default;
    ~ScreenControllerInterface() = default;
};

} // namespace zorbalo
