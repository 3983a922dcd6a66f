// What the tests of the finance and information screens share: the match-day fixture's harness, controller and
// clubs, a human coach's club with a stadium and money, the preferences store and the options put back after
// each test, and the pictures at three sizes that check the geometry and the texts drawn whole.
#pragma once

#include <memory>
#include <string>
#include <utility>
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

    // The screen at the three sizes, each with no geometry fault and each named text drawn on one line, not cut:
    // the texts at `texts`, and the children `rowTexts` of every row of the grid `rows`.
    void Pictures(const std::string& screen, const std::string& name, const std::vector<std::string>& texts,
                  const std::string& rows = {}, const std::vector<std::string>& rowTexts = {}) {
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        platform::GameObject* root = UiHarness::Find(screen);
        ASSERT_TRUE(root) << screen;
        std::vector<std::pair<std::string, platform::GameObject*>> checked;
        for (const std::string& path : texts)
            checked.emplace_back(path, UiHarness::Find(path));
        const std::vector<platform::GameObject*> gridRows = rows.empty() ? std::vector<platform::GameObject*>{}
                                                                         : ListRowsAt(rows);
        for (size_t r = 0; r < gridRows.size(); ++r)
            for (const std::string& child : rowTexts)
                checked.emplace_back("row " + std::to_string(r) + " " + child, gridRows[r]->FindPath(child));
        SaveAtThreeSizes(name, [&](const std::string& size) {
            EXPECT_EQ(UiHarness::GeometryErrors(root), std::vector<std::string>{}) << size;
            for (const auto& [what, object] : checked) {
                auto* text = object ? object->GetComponent<platform::Text>() : nullptr;
                ASSERT_TRUE(text) << what;
                int width = 0, drawn = 0;
                const auto lines = UiHarness::DrawnLines(text, &width, &drawn);
                EXPECT_EQ(lines.size(), 1u) << size << " " << what << ": \"" << text->text << "\"";
                EXPECT_LE(drawn, width) << size << " " << what << " is cut";
            }
        });
    }

    std::shared_ptr<Team> club;
};

} // namespace zorbalo::testing
