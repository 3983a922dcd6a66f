// A headless match day for tests and benchmarks: plays a day's match list the way the match-day screen does,
// without a screen, clock or human substitutions. Minutes 1 to 90 (or to a shorter match duration): every
// match in list order draws its events and moves its players' form, then the computer's forced substitutions;
// at 90 every match that may end is finished (last to first, through ListOfMatches::Remove); extra time to
// 120 and the same with mustTerminate when no coach of the rest is present and shoot-outs are not always
// shown; then the shoot-out in rounds (home sides, then away sides, each side's call before its kicks) and
// the end of every remaining match. A shorter clock, or the end of extra time without shoot-outs, asks every
// remaining match with mustTerminate and finishes it.
#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "foundation/ZorbaloOptions.h"
#include "model/ListOfMatches.h"
#include "model/ListOfPlayers.h"
#include "model/Match.h"
#include "model/Team.h"

namespace zorbalo::testing {

class MatchDayDriver {
public:
    explicit MatchDayDriver(ListOfMatches& matches) : matches_(matches) {}

    // The whole day; the list is empty afterwards.
    void Play() {
        const int regularEnd = std::min(90, ZorbaloOptions::matchDuration);
        PlayMinutes(1, regularEnd);
        if (regularEnd < 90) {
            FinishAll();
            return;
        }
        EndMatches(false);
        if (matches_.Empty()) return;
        PlayMinutes(91, 120);
        const bool mustTerminate = !matches_.HasCoachPresent(ZorbaloOptions::SimulationFlag::Match) &&
                                   !ZorbaloOptions::penaltiesShootoutAlwaysView;
        EndMatches(mustTerminate);
        if (matches_.Empty()) return;
        if (ZorbaloOptions::penaltiesShootoutEnabled) {
            Shootout(120);
            while (!matches_.Empty())
                matches_.Remove(matches_.Last());
        } else {
            FinishAll();
        }
    }

    // One minute of every running match, then the forced substitutions of the clubs that need one.
    void PlayMinute(int t) {
        for (const auto& item : matches_) {
            auto& m = static_cast<Match&>(*item);
            m.CheckForMatchEvents(t);
            m.ChangePlayerDeltaSkill(t);
        }
        for (const auto& item : matches_) {
            auto& m = static_cast<Match&>(*item);
            for (Team* team : {m.homeTeam.get(), m.awayTeam.get()})
                if (team->teamMatch.forcedSubstitution) team->ForcedSubstitutionByComputer(m, t);
        }
    }

    void PlayMinutes(int first, int last) {
        for (int t = first; t <= last; ++t)
            PlayMinute(t);
    }

    // Asks every match from the last to the first whether it may end and finishes those that may.
    void EndMatches(bool mustTerminate) {
        for (int i = matches_.Count() - 1; i >= 0; --i) {
            const auto m = matches_.Get(i);
            if (m->CanTerminate(mustTerminate)) matches_.Remove(m);
        }
    }

    // The clock's last minute without a shoot-out: every remaining match is asked with mustTerminate and
    // finished whatever it answers (a friendly never may end, yet its day is over).
    void FinishAll() {
        for (int i = matches_.Count() - 1; i >= 0; --i) {
            const auto m = matches_.Get(i);
            m->CanTerminate(true);
            matches_.Remove(m);
        }
    }

    // The shoot-outs of every remaining match, turn by turn, until none goes on; the matches stay listed.
    void Shootout(int gameTime) {
        for (const auto& item : matches_)
            static_cast<Match&>(*item).PreparePenaltyShootout();
        bool goesOn = true;
        // Every kick of a side with takers can score, so a shoot-out ends; the cap only stops a broken one.
        for (int turn = 0; goesOn; ++turn) {
            if (turn > kTurnsMax) throw std::runtime_error("MatchDayDriver: a shoot-out that never ends");
            goesOn = Turn(true, gameTime);
            if (goesOn) goesOn = Turn(false, gameTime);
            ++turns_;
        }
    }

    // Rounds of kicks taken by the home sides (each round one home and, when needed, one away turn).
    int ShootoutRounds() const { return turns_; }

private:
    static constexpr int kTurnsMax = 1000;

    static bool Shooting(const Team& team) {
        return team.teamMatch.penaltyShootoutStatus == PenaltyShootoutStatus::Shooting;
    }

    // One side's turn: the calls of every match whose side still shoots, then their kicks.
    bool Turn(bool isHomeTeam, int gameTime) {
        for (const auto& item : matches_) {
            auto& m = static_cast<Match&>(*item);
            const std::shared_ptr<Team>& side = isHomeTeam ? m.homeTeam : m.awayTeam;
            if (!Shooting(*side)) continue;
            const auto& takers = side->teamMatch.penaltyPlayers;
            m.eventList.emplace_back(MatchEventType::PenaltyPlayer, gameTime, side,
                                     takers ? takers->Player(0) : nullptr, -1, -1, isHomeTeam);
        }
        bool goesOn = false;
        for (const auto& item : matches_) {
            auto& m = static_cast<Match&>(*item);
            if (!Shooting(isHomeTeam ? *m.homeTeam : *m.awayTeam)) continue;
            m.ShootPenaltyForComputer(isHomeTeam, gameTime);
            if (m.CheckFinishedPenalties()) goesOn = true;
        }
        return goesOn;
    }

    ListOfMatches& matches_;
    int turns_ = 0;
};

} // namespace zorbalo::testing
