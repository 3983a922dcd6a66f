// The match-day clock: frame time into game minutes at the day's speed, the limits at 45, 90, 105 and 120 (or
// a shorter match duration) with their breaks, the half-time and forced substitution passes, the end of every
// match that may end, and the pause overlay.
#include <algorithm>

#include "foundation/ZorbaloOptions.h"
#include "model/ListOfMatches.h"
#include "model/Match.h"
#include "model/Team.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "screens/matchday/MatchesView.h"
#include "screens/matchday/SubstitutionsView.h"
#include "ui/ScreenController.h"
#include "world/GameConstants.h"

namespace zorbalo {

using platform::NextFrame;

platform::Task MatchesView::StartTimer() {
    // The group panels stack their rows with a one-column grid of fixed cells, so no layout group under the
    // list controls the rows' height and there is none to switch off here.
    pausingAfterMatch = false;
    if (platform::Text* text = gameClockText.Get()) text->text = "0";
    float auxTimer = 0.0f;
    bool processing = false;
    int maxGameTime = std::min(45, ZorbaloOptions::matchDuration);
    bool penaltiesTime = false;
    bool isHalfTime = false;
    gameTime = 0;

    while (gameTime < maxGameTime) {
        if (gamePaused) {
            co_await NextFrame{};
            continue;
        }
        if (!processing) auxTimer += platform::Time::deltaTime * static_cast<float>(activeMatchSpeed);
        if (auxTimer < 1.0f) {
            co_await NextFrame{};
            continue;
        }
        // At most one minute a frame: what the frame had beyond the minute is dropped.
        ++gameTime;
        processing = true;
        auxTimer = 0.0f;
        UpdateClock();

        if (!OnMinutePassed.Empty()) {
            OnMinutePassed.Invoke(gameTime);
            co_await ProcessInMatchPenalties();
            RefreshMatchesGoals();
            RefreshMatchesEvents(false);
        }

        // The forced pass belongs to ordinary minutes; at a limit only the half-time pass runs, and a flag
        // raised there waits for the next minute's forced pass.
        const bool limitMinute = gameTime == maxGameTime;
        if (limitMinute) {
            isHalfTime = false;
            switch (gameTime) {
            case 45:
                co_await CheckPause();
                maxGameTime = std::min(90, ZorbaloOptions::matchDuration);
                // A day of 45 minutes ends here: no half-time pass after the final whistle.
                isHalfTime = maxGameTime > 45;
                break;
            case 90:
                co_await CheckPause();
                RefreshMatches(false);
                if (!matches->Empty()) {
                    isHalfTime = true;
                    maxGameTime = 105;
                    ComputeActiveSpeed();
                    ResetToTopScroll();
                }
                break;
            case 105:
                isHalfTime = true;
                maxGameTime = 120;
                break;
            case 120: {
                co_await CheckPause();
                const bool mustTerminate = !matches->HasCoachPresent(ZorbaloOptions::SimulationFlag::Match) &&
                                           !ZorbaloOptions::penaltiesShootoutAlwaysView;
                RefreshMatches(mustTerminate);
                if (!matches->Empty()) {
                    ComputeActiveSpeed();
                    penaltiesTime = ZorbaloOptions::penaltiesShootoutEnabled;
                    ResetToTopScroll();
                }
                break;
            }
            default:
                break;
            }
            if (isHalfTime) co_await ShowSubstitutions(gameTime, true);
        } else {
            co_await ShowSubstitutions(gameTime, false);
        }
        processing = false;
        co_await NextFrame{};
    }

    if (penaltiesTime) {
        co_await StartPenalties();
        co_return;
    }
    RefreshMatches(true);
    // Every league and cup match may end with mustTerminate; one of no competition never may, yet its day is
    // over too: the day's list is empty at the end.
    for (int i = matches ? matches->Count() - 1 : -1; i >= 0; --i)
        RemoveMatch(matches->Match(i));
    allMatchesFinished = true;
}

platform::Task MatchesView::CheckPause() {
    if (!matches || !matches->HasCoachPresent(ZorbaloOptions::SimulationFlag::Match)) co_return;
    pausingAfterMatch = true;
    const float frameTime = std::max(platform::Time::deltaTime, BREAK_MIN_FRAME_TIME);
    const float seconds = GameConstants::MATCH_BREAK_WAIT_TIME /
                          (frameTime * static_cast<float>(std::max(1, activeMatchSpeed))) / 60.0f;
    co_await platform::Seconds{seconds};
    pausingAfterMatch = false;
}

platform::Task MatchesView::ShowSubstitutions(int minute, bool isHalfTime) {
    // The count is read again at every step: nothing may leave the list meanwhile, but a screen may.
    for (int i = 0; matches && i < matches->Count(); ++i) {
        const std::shared_ptr<Match> match = matches->Match(i);
        const std::shared_ptr<Team> sides[2] = {match->homeTeam, match->awayTeam};
        if (isHalfTime && ZorbaloOptions::substitutionsAtHalfTime) {
            for (const auto& team : sides)
                if (CoachPresent(*team) && team->teamMatch.numSubstitutionsAvailable > 0)
                    co_await SubstitutionByHuman(team, match);
        } else {
            for (const auto& team : sides) {
                if (!team->teamMatch.forcedSubstitution) continue;
                if (CoachPresent(*team))
                    co_await SubstitutionByHuman(team, match);
                else
                    team->ForcedSubstitutionByComputer(*match, minute);
            }
        }
    }
    co_await NextFrame{};
}

platform::Task MatchesView::ShowSubstitutionScreen(std::shared_ptr<Match> match, std::shared_ptr<Team> team) {
    if (ScreenController* controller = ScreenController::instance)
        co_await controller->ShowSubstitutionView(match, team, SubstitutionsView::RunMode::Substitutions, {}, true, gameTime);
}

platform::Task MatchesView::SubstitutionByHuman(std::shared_ptr<Team> team, std::shared_ptr<Match> match) {
    co_await ShowSubstitutionScreen(match, team);
    team->teamMatch.forcedSubstitution = false;
}

void MatchesView::RefreshMatches(bool mustTerminate) {
    if (!matches) return;
    for (int i = matches->Count() - 1; i >= 0; --i) {
        const std::shared_ptr<Match> match = matches->Match(i);
        if (match->CanTerminate(mustTerminate)) RemoveMatch(match);
    }
}

void MatchesView::RemoveMatch(const std::shared_ptr<Match>& match) {
    OnMinutePassed.RemoveOf(match.get());
    matches->Remove(match);
    if (platform::GameObject* row = RowOf(*match)) platform::GameObject::Destroy(row);
    matchObjList.erase(match.get());
}

platform::Task MatchesView::WaitForUnpause() {
    if (ScreenController* controller = ScreenController::instance) co_await controller->ShowPauseView();
    // The overlay's options may have changed the speeds.
    ComputeActiveSpeed();
    gamePaused = false;
}

} // namespace zorbalo
