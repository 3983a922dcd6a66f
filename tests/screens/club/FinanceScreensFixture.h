// What the tests of the finance and information screens share: the match-day fixture's harness, controller and
// clubs, a human coach's club with a stadium and money, and the preferences
// store and the options put back after each test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/ZorbaloOptions.h"
#include "model/Bank.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/Stadium.h"
#include "model/Team.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "screens/matchday/MatchDayFixture.h"

namespace zorbalo::testing {

class FinanceScreensTest : public MatchDayTest {
protected:
    void SetUp() override {
        MatchDayTest::SetUp();
        platform::Prefs::Close(); // an empty store in memory
    }
    void TearDown() override {
        club.reset();
        MatchDayTest::TearDown();
        platform::Prefs::Close();
    }

    // A club of a human coach with its stadium's seats and its initial money.
    std::shared_ptr<Team> MakeHumanClub(const std::string& name, int seats, int64_t money) {
        auto team = MakeClub(name);
        team->SetCoach(std::make_shared<Coach>("Rui Tavares", 700 + clubCount, 50, true));
        dataManager->allCoaches->Add(team->Coach());
        team->SetHistoryDataLength();
        team->stadium->SetNumberSeats(seats);
        team->InitBank(money);
        return team;
    }

    // The opacity of a screen's own canvas group.
    static float Opacity(const std::string& screen) {
        auto* group = UiHarness::FindComponent<platform::CanvasGroup>(screen);
        return group ? group->alpha : -1.0f;
    }
    // The newest screen on the controller's canvas that is not being destroyed.
    platform::GameObject* NewestScreen() const {
        for (int i = Canvas()->ChildCount() - 1; i >= 0; --i)
            if (platform::GameObject* child = Canvas()->Child(i); !child->IsDestroyed()) return child;
        return nullptr;
    }

    std::shared_ptr<Team> club;
};

} // namespace zorbalo::testing
