// Pictures of the standings as a coach sees them after a league day, at a portrait phone's, a landscape
// phone's and a desktop window's size: a full division of 20 clubs with a present coach's club, and a short
// second division with a club not placed yet. Each checks the clubs in table order with their positions and the
// present coach's colour, that nothing of the screen lies outside its canvas, and that every club's row is in
// view, whole, at one height.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/matchday/MatchDayFixture.h"
#include "model/Coach.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/matchday/StandingsView.h"

namespace zorbalo::testing {
namespace {

class StandingsViewPicturesTest : public MatchDayTest {
protected:
    void Show(const std::shared_ptr<Division>& shown, const std::string& name) {
        auto listed = std::make_shared<ListOfDivisions>();
        for (const auto& d : divisions)
            listed->Add(d);
        platform::StartTask(Canvas(), controller->ShowDivisionStandingsView(shown, listed, 12, 0, nullptr),
                            "Test.ShowDivisionStandingsView");
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        auto* view = UiHarness::FindComponent<StandingsView>("_Canvas/StandingsView");
        ASSERT_TRUE(view);
        EXPECT_EQ(UiHarness::GeometryErrors(view->gameObject()), std::vector<std::string>{});
        const int clubs = shown->teams.Count();
        // What the picture shows: the clubs in table order, an empty position for a club not placed yet, and the
        // present coach's club in his colour.
        const std::vector<platform::GameObject*> rows = Rows();
        ASSERT_EQ(static_cast<int>(rows.size()), clubs);
        for (int i = 0; i < clubs; ++i) {
            SCOPED_TRACE(i);
            const Team& club = *shown->teams.Get(i);
            EXPECT_EQ(CellText(rows[static_cast<size_t>(i)], "Team/Name"), club.Name());
            const int position = club.teamSeason.leaguePosition;
            EXPECT_EQ(CellText(rows[static_cast<size_t>(i)], "LeaguePosition"),
                      position > 0 ? std::to_string(position) : std::string());
            const bool human = club.Coach() && club.Coach()->human;
            EXPECT_EQ(rows[static_cast<size_t>(i)]->FindPath("Team/Name")->GetComponent<platform::Text>()->color,
                      platform::UiColor(human ? dataManager->COLOR_COACH_HUMAN : dataManager->COLOR_COACH_STANDARD));
        }
        SaveAtThreeSizes("standings-" + name, [&](const std::string& size) { EveryRowInView(clubs, size); });
    }

    static std::vector<platform::GameObject*> Rows() {
        return ListRowsAt("_Canvas/StandingsView/TablePanel/Viewport/Content");
    }

    // The table shows all its clubs at once: each row lies inside the viewport, and all rows share one height.
    static void EveryRowInView(int clubs, const std::string& size) {
        const std::string viewport = "_Canvas/StandingsView/TablePanel/Viewport";
        const platform::UiRect view = platform::RectTransform::RectOf(UiHarness::Find(viewport));
        std::vector<platform::UiRect> rows;
        for (platform::GameObject* row : Rows())
            rows.push_back(platform::RectTransform::RectOf(row));
        ASSERT_EQ(static_cast<int>(rows.size()), clubs) << size;
        for (size_t i = 0; i < rows.size(); ++i) {
            const platform::UiRect& r = rows[i];
            EXPECT_GE(r.x, view.x - 0.5f) << size << " row " << i;
            EXPECT_LE(r.x + r.width, view.x + view.width + 0.5f) << size << " row " << i;
            EXPECT_GE(r.y, view.y - 0.5f) << size << " row " << i;
            EXPECT_LE(r.y + r.height, view.y + view.height + 0.5f) << size << " row " << i;
            EXPECT_NEAR(r.height, rows[0].height, 0.5f) << size << " row " << i;
            EXPECT_GT(r.height, 0.0f) << size << " row " << i;
        }
    }
};

TEST_F(StandingsViewPicturesTest, AFullDivisionAndAShortOne) {
    MakeDivisions(1, 20);
    MakeDivisions(1, 6);
    for (int c = 0; c < 20; ++c) {
        auto& s = divisions[0]->teams.Get(c)->teamSeason;
        s.matchesWon = (20 - c) / 2;
        s.matchesDrawn = c % 4;
        s.matchesLost = 11 - s.matchesWon - s.matchesDrawn / 2;
        s.points = 3 * s.matchesWon + s.matchesDrawn;
        s.goalsFor = 30 - c;
        s.goalsAgainst = 8 + c;
    }
    const std::string presentClub = divisions[0]->teams.Get(4)->Name();
    MakePresent(*divisions[0]->teams.Get(4));
    const std::string unplacedClub = divisions[1]->teams.Get(5)->Name();
    divisions[1]->teams.Get(5)->teamSeason.leaguePosition = 0;
    Show(divisions[0], "full");
    // The full table reads from the first place down, and the present coach's club is the one in his colour.
    std::vector<platform::GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 20u);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(CellText(rows[i], "LeaguePosition"), std::to_string(i + 1)) << i;
    int humanRows = 0;
    for (platform::GameObject* row : rows) {
        if (row->FindPath("Team/Name")->GetComponent<platform::Text>()->color !=
            platform::UiColor(dataManager->COLOR_COACH_HUMAN))
            continue;
        ++humanRows;
        EXPECT_EQ(CellText(row, "Team/Name"), presentClub);
    }
    EXPECT_EQ(humanRows, 1);
    controller->gameObject()->FindPath("StandingsView")->GetComponent<StandingsView>()->BackButtonPressed();
    harness->RunFrames(2);

    Show(divisions[1], "short");
    // Six rows, and the club not placed yet has an empty position.
    rows = Rows();
    ASSERT_EQ(rows.size(), 6u);
    int unplacedRows = 0;
    for (platform::GameObject* row : rows)
        if (CellText(row, "Team/Name") == unplacedClub) {
            ++unplacedRows;
            EXPECT_EQ(CellText(row, "LeaguePosition"), "");
        }
    EXPECT_EQ(unplacedRows, 1);
}

} // namespace
} // namespace zorbalo::testing
