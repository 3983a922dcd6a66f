// What the line-up screen tests share: the match-day fixture's world with one match of two clubs, the home
// club shown, and the screen opened through the controller without a wait and run until it shows.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "screens/matchday/MatchDayFixture.h"
#include "screens/matchday/SubstitutionsView.h"

namespace zorbalo::testing {

class LineUpTest : public MatchDayTest {
protected:
    void SetUp() override {
        MatchDayTest::SetUp();
        MakeLeagueDay(1, 2);
        match = played[0];
        club = match->homeTeam;
    }
    void TearDown() override {
        screen = {};
        match = nullptr;
        club = nullptr;
        MatchDayTest::TearDown();
    }

    SubstitutionsView* Open(SubstitutionsView::RunMode mode, int minute = 60, std::function<void()> playAction = {}) {
        platform::StartTask(Canvas(),
                            controller->ShowSubstitutionView(match, club, mode, std::move(playAction), false, minute),
                            "Test.ShowSubstitutionView");
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        auto* view = UiHarness::FindComponent<SubstitutionsView>("_Canvas/SubstitutionsView");
        screen = platform::ComponentRef<SubstitutionsView>(view);
        return view;
    }

    std::shared_ptr<Match> match;
    std::shared_ptr<Team> club;
    platform::ComponentRef<SubstitutionsView> screen;
};

} // namespace zorbalo::testing
