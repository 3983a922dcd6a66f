// The line-up and substitution screen: one club's playing players, substitutes and (when picking the day's
// players) players not used, with the match's events. In Substitutions mode every exchange between the field
// and the bench is a confirmed, counted substitution recorded as two match events, and a sent-off or injured
// player or a missing keeper must be settled before the coach may leave; ReadOnly only shows; SelectPlayers
// swaps freely between the three lists. Only ScreenController::ShowSubstitutionView creates it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class RectTransform;
class Sprite;
class TemplateContext;
class Text;
} // namespace platform

class BooleanObj;
class ListOfPlayers;
class Match;
class Player;
class Team;

// At namespace scope so that the screen controller's header can declare it without this one; the screen
// names it SubstitutionsView::RunMode.
enum class SubstitutionsViewRunMode : int32_t { ReadOnly = 0, Substitutions = 1, SelectPlayers = 2 };

class SubstitutionsView : public ZorView {
public:
    using RunMode = SubstitutionsViewRunMode;
    enum class SubstitutionModeStatus : int32_t {
        Standard = 0,
        RedCard = 1,
        NoKeeper = 2,
        InjuredWithSubstitute = 3,
        InjuredNoSubstitute = 4,
        NoMoreSubstitutions = 5
    };
    enum class HasPlayerInListCriteria : int32_t {
        Keeper = 0,
        Field = 1,
        Suspended = 2,
        Injured = 3,
        KeeperInjured = 4,
        FieldInjured = 5
    };
    using RowMap = std::unordered_map<const Player*, platform::ObjectRef>;

    // ---- Set in the template ------------------------------------------------------------------------------
    platform::ObjectRef eventsListObj;
    platform::ObjectRef playButton;
    platform::ObjectRef doneButton;
    platform::ObjectRef backButton;
    platform::ComponentRef<platform::Text> subsDescription;
    platform::ComponentRef<platform::Text> titleText;
    platform::ObjectRef playerObjPrefab19;
    platform::ObjectRef eventObjPrefab19;
    platform::ComponentRef<platform::RectTransform> playingParent;
    platform::ComponentRef<platform::RectTransform> substitutesParent;
    platform::ComponentRef<platform::RectTransform> unusedParent;
    platform::ComponentRef<platform::RectTransform> eventsParent;
    // The row icons: the match-event pictures of the screen controller.
    std::shared_ptr<platform::Sprite> injuryIcon;
    std::shared_ptr<platform::Sprite> redCardIcon;
    std::shared_ptr<platform::Sprite> yellowCardIcon;
    std::shared_ptr<platform::Sprite> secondYellowCardIcon;

    // ---- State --------------------------------------------------------------------------------------------
    std::shared_ptr<Team> myTeam;
    Action onPlayPressed;
    RowMap playingObjList;
    RowMap substituteObjList;
    RowMap unusedObjList;
    std::shared_ptr<Player> selectedPlaying;
    std::shared_ptr<Player> selectedSubstitute;
    std::shared_ptr<Player> selectedUnused;
    bool showUnusedPlayers = false;
    SubstitutionModeStatus modeStatus = SubstitutionModeStatus::Standard;
    RunMode runMode = RunMode::ReadOnly;
    std::string confirmSubstitutionMsg;
    std::string invalidSubstitutionMsg;
    std::string invalidSelectionMsg;
    // A caller waits while it is set. Shared with the waiting caller, so that the wait can read it after the
    // screen is gone.
    std::shared_ptr<BooleanObj> waitForInput;
    std::shared_ptr<Match> currentMatch;
    // The minute of the substitutions; -1 when picking the day's players.
    int gameTime = -1;
    bool playerListFilled = false;

    void Awake() override;

    void Initialize(std::shared_ptr<Team> team, RunMode mode, Action playAction, bool wait, int minute,
                    std::shared_ptr<Match> match);
    // Yields a frame at a time while the flag is set and the screen's object lives.
    static platform::Task WaitForInput(std::shared_ptr<BooleanObj> flag, platform::ObjectRef screen);

    // Bound in the template.
    void PlayPressed();
    void BackPressed();
    void OnGridChanged();
    void OnPlayerSelected(std::shared_ptr<Player> player);

    void ResetView() override;
    using ZorView::ResetView;
    void Update() override;

    void UpdateView();
    void ComputeSubstitutionModeStatus();
    void FillPlayerLists();
    void UpdateMatchEventList();
    std::string GetHelpText() const;
    static bool HasPlayerInList(const ListOfPlayers* list, HasPlayerInListCriteria criteria);
    void DeselectAll();
    void SubstitutePlayer();
    bool IsValidSubstitution(const Player& out, const Player& in) const;
    // 1 playing, 2 substitutes, 3 not used; any other number none.
    std::shared_ptr<ListOfPlayers> GetTheList(int listNumber) const;
    void SwapPlayers(const std::shared_ptr<ListOfPlayers>& fromList, const std::shared_ptr<Player>& fromPlayer,
                     const std::shared_ptr<ListOfPlayers>& toList, const std::shared_ptr<Player>& toPlayer);
    void OnUserConfirm(const std::shared_ptr<Player>& out, const std::shared_ptr<Player>& in);
    void OnUserCancel();
    platform::Task CloseAndLoad();

    // The situation's name as the help key ends ("REDCARD").
    static std::string StatusKeyName(SubstitutionModeStatus status);

    // Fields: "eventsListObj", "playButton", "doneButton", "backButton", "subsDescription", "titleText",
    // "playerObjPrefab19", "eventObjPrefab19", "playingParent", "substitutesParent", "unusedParent",
    // "eventsParent" (each {"$ref"}).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    platform::GameObject* CreatePlayerObj(platform::RectTransform* parent, const platform::GameObject* rowBase,
                                          const std::shared_ptr<Player>& player);
    // The selection of the list that holds the player (none when no list does), and that list's number.
    std::shared_ptr<Player>* SelectionOf(const Player& player, int& listNumber);
    void SwitchSelectedElement(std::shared_ptr<Player>& selection, const std::shared_ptr<Player>& player);
    RowMap& RowsOf(int listNumber);
    // The invalid-selection or invalid-substitution pop-up, then DeselectAll.
    void Reject(const std::string& message);
    // A sent-off or injured player taken off without replacement: no event, no substitution used.
    void RemoveWithoutReplacement(const std::shared_ptr<Player>& player);
    void SetSelectedBackground(const RowMap& rows, const Player* player, bool shown) const;
};

} // namespace zorbalo
