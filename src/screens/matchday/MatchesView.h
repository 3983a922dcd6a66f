// The match-day screen and the game clock of every match day: it turns frame time into game minutes, hands
// each minute to the running matches, shows their scores and newest events grouped by division, stops for
// the breaks and the substitutions of the coaches playing on this device, takes cup ties through extra time,
// in-match penalties and shoot-outs, and finishes every match (its post-match bookkeeping) as it leaves the
// day's list. The season loop waits for WaitForMatchesFinished through the screen controller.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/Color.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class Image;
class RectTransform;
class ScrollRect;
class TemplateContext;
class Text;
} // namespace platform

class GlobalCalendarEntry;
class ListOfMatches;
class Match;
class Player;
class Team;

enum class MatchEventType : int32_t;

class MatchesView : public ZorView {
public:
    // The minute handlers of the running matches, called in the order they were added. Each entry knows its
    // match, so that a match leaving the day takes its own handlers out.
    class MinuteHandlers {
    public:
        void Add(const Match* match, std::function<void(int)> handler);
        void RemoveOf(const Match* match);
        bool Empty() const { return handlers_.empty(); }
        int Count() const { return static_cast<int>(handlers_.size()); }
        void Invoke(int minute) const;

    private:
        std::vector<std::pair<const Match*, std::function<void(int)>>> handlers_;
    };

    // Frames of the re-layout the screen asks for after filling its lists.
    static constexpr int32_t REARRANGE_FRAMES = 4;
    // The shortest frame time a break's length is computed with, so that a frame time of 0 or a very fast
    // machine cannot make a break endless or long.
    static constexpr float BREAK_MIN_FRAME_TIME = 1.0f / 240.0f;

    // ---- Set in the template ------------------------------------------------------------------------------
    platform::ObjectRef matchObjPrefab19;
    platform::ObjectRef divisionObjPrefab19;
    platform::ObjectRef penaltyPlayerObjPrefab19;
    platform::ComponentRef<platform::Text> gameClockText;
    platform::ComponentRef<platform::Image> gameClockSlice;
    platform::ComponentRef<platform::Text> matchesTitle;
    platform::ComponentRef<platform::RectTransform> matchesGroupParent;
    platform::ObjectRef penaltyPanel;
    platform::ComponentRef<platform::RectTransform> penaltyPlayersGroupParent;

    // ---- State --------------------------------------------------------------------------------------------
    // The data manager's allMatches itself; it shrinks as matches end.
    std::shared_ptr<ListOfMatches> matches;
    bool allMatchesFinished = false;
    MinuteHandlers OnMinutePassed;
    bool gamePaused = false;
    std::shared_ptr<GlobalCalendarEntry> curCalendarEntry;
    // The row of every match still shown.
    std::unordered_map<const Match*, platform::ObjectRef> matchObjList;
    int activeMatchSpeed = 1;
    // The match-day minute: 0 before kick-off, 1..90, then 91..120 in extra time.
    int gameTime = 0;
    std::vector<platform::ComponentRef<platform::RectTransform>> divisionGroupList;
    std::shared_ptr<Player> humanTeamPenaltyPlayer;
    bool matchesInPenaltyShootout = false;
    std::shared_ptr<Team> penaltyShootingTeam;
    float timeBetweenPenalties = 10.0f;
    bool penaltyPlayersListFilled = false;
    // A break's wait is running: taps on the clubs are ignored meanwhile.
    bool pausingAfterMatch = false;
    bool matchesStarted = false;
    // The working copies the rows are made from, alive only while the rows are built.
    platform::ObjectRef matchObjBase;
    platform::ObjectRef divisionObjBase;

    const platform::GameObject* matchObjPrefab() const { return matchObjPrefab19.Get(); }
    const platform::GameObject* divisionObjPrefab() const { return divisionObjPrefab19.Get(); }
    const platform::GameObject* penaltyPlayerObjPrefab() const { return penaltyPlayerObjPrefab19.Get(); }

    void Awake() override;

    // The only set-up call: the day's list (the data manager's allMatches).
    void Initialize(std::shared_ptr<ListOfMatches> dayMatches);
    // Ends in the first frame that finds every match finished.
    platform::Task WaitForMatchesFinished();

    // Bound in the template.
    void PausePressed();
    void OnMatchesGridChanged();
    void OnPenaltyPlayersGridChanged();

    void ResetView() override;
    using ZorView::ResetView;
    void ForceRearrangeElements() override;
    using ZorView::ForceRearrangeElements;
    void Update() override;

    // ---- Build and face (MatchesView.cpp) -----------------------------------------------------------------
    void ComputeActiveSpeed();
    void StartMatches();
    // The match's two minute handlers, events then form, at the end of OnMinutePassed.
    void AddMinuteHandlers(Match& match);
    void FillDivisions();
    void FillCupDivision(const std::string& titleText);
    void SetMatch(Match& match, bool isLeague, bool darkenThis);
    void SetTeam(Team& team, platform::GameObject* teamObj, Match& match, bool isHome);
    static void SetEvent(platform::GameObject* eventObj);
    void ShowDivisionWithHumanCoach(bool onlyIfPresent);
    void ResetToTopScroll();
    void UpdateClock();
    void RefreshMatchesGoals();
    void RefreshMatchesEvents(bool clearForFinishedCupMatches);
    void RefreshEvent(Match& match, bool clearForFinishedCupMatches);
    void ClearMatchEvents();
    void OnTeamClick(std::shared_ptr<Team> team, std::shared_ptr<Match> match);

    // The dial's colour and fill at a minute (UpdateClock shows them).
    static Color ClockColor(int minute);
    static float ClockFill(int minute);
    // The vertical scroll position that shows group k of n (0 from the top), clamped to the list.
    static float GroupScrollPosition(int k, int n, float viewHeight, float cellHeight, float spacing);
    // The first scroll view under the screen (the match list's).
    platform::ScrollRect* MatchesScroll() const;

    // ---- Clock and passes (MatchesViewClock.cpp) ----------------------------------------------------------
    platform::Task StartTimer();
    platform::Task CheckPause();
    platform::Task ShowSubstitutions(int minute, bool isHalfTime);
    platform::Task SubstitutionByHuman(std::shared_ptr<Team> team, std::shared_ptr<Match> match);
    void RefreshMatches(bool mustTerminate);
    void RemoveMatch(const std::shared_ptr<Match>& match);
    platform::Task WaitForUnpause();

    // ---- Penalties (MatchesViewPenalties.cpp) -------------------------------------------------------------
    platform::Task ProcessInMatchPenalties();
    platform::Task StartInMatchPenaltyPresent(std::shared_ptr<Match> match, bool isHome, int matchMinutes);
    static void StartInMatchPenaltyNonHuman(Match& match, bool isHome, int matchMinutes);
    void FillPenaltyPanel(Match& match, bool isHome);
    void UpdatePenaltyPanelGoals(const Match& match);
    void FillPenaltyPlayersPanel();
    void PenaltyPlayerSelected(std::shared_ptr<Player> player);
    void ComputeTimeBetweenPenalties();
    platform::Task StartPenalties();
    // The steps of a shoot-out that take no time, which the headless match day calls without frames: the
    // takers fixed and the row's buttons removed; a side's calls (a PenaltyPlayer event for every match whose
    // side still shoots); its kicks, true while any shoot-out goes on.
    void PrepareShootout(Match& match);
    void CallPenaltyTakers(bool isHomeTeam, int minute);
    bool ShootPenaltyTurn(bool isHomeTeam, int minute);
    platform::Task OnePenaltyShootout(bool isHomeTeam, int minute);
    void RefreshPenalties();
    // The status text of a penalty's result: "MATCHEVENT_" and the result's name in capitals, translated.
    static std::string PenaltyResultText(MatchEventType result);

    // Fields: the three row templates, "gameClockText", "gameClockSlice", "matchesTitle",
    // "matchesGroupParent", "penaltyPanel", "penaltyPlayersGroupParent" (each {"$ref"}).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    // The group heights, the rows' scroll position, the restyle and the reveal once the rows are built.
    void SizeGroupsAndScroll(bool leagueDay);
    // The row of a match, none once it left the day.
    platform::GameObject* RowOf(const Match& match) const;
    // The clubs' coach plays on this device.
    static bool CoachPresent(const Team& team);
    // The row's buttons are taken off, so its clubs can no longer be tapped.
    void RemoveRowButtons(const Match& match);
    // The line-up screen for a club in Substitutions mode, waiting until it closes.
    platform::Task ShowSubstitutionScreen(std::shared_ptr<Match> match, std::shared_ptr<Team> team);
    // A shoot-out side's taker, drawn by goal skill from its playing players.
    static std::shared_ptr<Player> DrawPenaltyTaker(const Team& team);

    // The goals text's font size, taken from the first row once.
    int goalsFontSize_ = 0;
};

} // namespace zorbalo
