// A headless match day for tests and benchmarks, played by the match-day screen's own code: Play runs the
// screen's clock over the day's list on a screen without a template (no rows, no controller, so no line-up
// screens), frame by frame at the engine's step, until the screen reports every match finished; the partial
// steps (some minutes, the end of the matches that may end, a shoot-out) call the screen's steps that take no
// time, without frames.
//
// The driver runs engine frames for the screen only: the data manager's start (its options read, its cup
// lists made) belongs to the test, so the data manager is held back while the driver's frames run.
#pragma once

#include <memory>
#include <stdexcept>

#include "model/ListOfMatches.h"
#include "model/Match.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "screens/matchday/MatchesView.h"
#include "world/DataManager.h"

namespace zorbalo::testing {

class MatchDayDriver {
public:
    explicit MatchDayDriver(ListOfMatches& matches) : matches_(&matches, [](ListOfMatches*) {}) {}
    ~MatchDayDriver() {
        if (MatchesView* view = steps_.Get()) platform::GameObject::Destroy(view->gameObject());
    }
    MatchDayDriver(const MatchDayDriver&) = delete;
    MatchDayDriver& operator=(const MatchDayDriver&) = delete;

    // The whole day as the screen plays it; every match that may end has ended afterwards.
    void Play() {
        DataManager* dm = DataManager::instance;
        const bool dmEnabled = dm && dm->enabled;
        if (dm) dm->enabled = false;
        auto* view = platform::GameObject::Create("MatchDayDriver")->AddComponent<MatchesView>();
        const platform::ComponentRef<MatchesView> screen(view);
        view->Initialize(matches_);
        for (int frame = 0; screen && !screen->allMatchesFinished; ++frame) {
            if (frame > kFramesMax) throw std::runtime_error("MatchDayDriver: a match day that never ends");
            platform::Engine::RunFrame();
        }
        if (screen) platform::GameObject::Destroy(screen->gameObject());
        if (dm) dm->enabled = dmEnabled;
    }

    // One minute of every running match, then the forced substitutions of the clubs that need one.
    void PlayMinute(int t) {
        MatchesView& view = Steps();
        view.gameTime = t;
        view.OnMinutePassed.Invoke(t);
        // Without a line-up screen to wait for, the pass does all its work before its closing frame.
        view.StartCoroutine(view.ShowSubstitutions(t, false), "MatchDayDriver.ShowSubstitutions");
    }

    void PlayMinutes(int first, int last) {
        for (int t = first; t <= last; ++t)
            PlayMinute(t);
    }

    // Asks every match from the last to the first whether it may end and finishes those that may.
    void EndMatches(bool mustTerminate) { Steps().RefreshMatches(mustTerminate); }

    // The shoot-outs of every remaining match, turn by turn, until none goes on; the matches stay listed.
    void Shootout(int gameTime) {
        MatchesView& view = Steps();
        for (const auto& item : *matches_)
            view.PrepareShootout(static_cast<Match&>(*item));
        bool goesOn = true;
        // Every kick of a side with takers can score, so a shoot-out ends; the cap only stops a broken one.
        for (int turn = 0; goesOn; ++turn) {
            if (turn > kTurnsMax) throw std::runtime_error("MatchDayDriver: a shoot-out that never ends");
            view.CallPenaltyTakers(true, gameTime);
            goesOn = view.ShootPenaltyTurn(true, gameTime);
            if (goesOn) {
                view.CallPenaltyTakers(false, gameTime);
                goesOn = view.ShootPenaltyTurn(false, gameTime);
            }
            ++turns_;
        }
    }

    // Rounds of kicks taken by the home sides (each round one home and, when needed, one away turn).
    int ShootoutRounds() const { return turns_; }

private:
    static constexpr int kTurnsMax = 1000;
    static constexpr int kFramesMax = 100000;

    // The screen whose steps the partial calls use, made at the first of them with the matches' handlers.
    MatchesView& Steps() {
        if (!steps_) {
            auto* view = platform::GameObject::Create("MatchDayDriverSteps")->AddComponent<MatchesView>();
            view->matches = matches_;
            for (const auto& item : *matches_)
                view->AddMinuteHandlers(static_cast<Match&>(*item));
            steps_ = view;
        }
        return *steps_.Get();
    }

    std::shared_ptr<ListOfMatches> matches_;
    platform::ComponentRef<MatchesView> steps_;
    int turns_ = 0;
};

} // namespace zorbalo::testing
