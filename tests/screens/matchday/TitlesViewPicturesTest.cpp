// Pictures of the titles screen's two pages at a portrait phone's, a landscape phone's and a desktop window's
// size: twelve past seasons (some without a cup winner) and the titles of fourteen coaches. Each also checks
// that nothing lies outside the canvas, that the rows in view lie inside the list at one height, and that every
// text drawn is whole at a readable size.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/ListOfCoaches.h"
#include "platform/ui/RectTransform.h"
#include "screens/matchday/DrawnTexts.h"
#include "screens/matchday/MatchDayFixture.h"
#include "screens/matchday/TitlesView.h"
#include "world/LastWinnersRecord.h"

namespace zorbalo::testing {
namespace {

constexpr const char* kScreen = "_Canvas/TitlesView";

class TitlesViewPicturesTest : public MatchDayTest {
protected:
    // The page's rows: the first is at the top of the list, all share one height, and those that begin inside
    // the list's viewport lie in it across its whole width.
    static void RowsInView(const std::string& page, size_t count, const std::string& size) {
        const std::string viewport = std::string(kScreen) + "/" + page + "/ListPanel/Viewport";
        platform::GameObject* content = UiHarness::Find(viewport + "/Content");
        ASSERT_TRUE(content) << size;
        const platform::UiRect view = platform::RectTransform::RectOf(UiHarness::Find(viewport));
        std::vector<platform::UiRect> rows;
        for (int i = 0; i < content->ChildCount(); ++i)
            if (platform::GameObject* row = content->Child(i); !row->IsDestroyed() && row->activeSelf())
                rows.push_back(platform::RectTransform::RectOf(row));
        ASSERT_EQ(rows.size(), count) << size;
        EXPECT_NEAR(rows[0].yMax(), view.yMax(), 0.5f) << size;
        int inView = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            const platform::UiRect& r = rows[i];
            EXPECT_NEAR(r.height, rows[0].height, 0.5f) << size << " row " << i;
            if (r.yMax() > view.yMax() + 0.5f || r.yMax() <= view.yMin()) continue;
            ++inView;
            EXPECT_GE(r.x, view.x - 0.5f) << size << " row " << i;
            EXPECT_LE(r.xMax(), view.xMax() + 0.5f) << size << " row " << i;
        }
        EXPECT_GE(inView, 5) << size << ": rows in view";
    }
    void CheckPage(const std::string& page, size_t rows, const std::string& name) {
        auto* view = UiHarness::FindComponent<TitlesView>(kScreen);
        ASSERT_TRUE(view);
        SaveAtThreeSizes("titles-" + name, [&](const std::string& size) {
            EXPECT_EQ(UiHarness::GeometryErrors(view->gameObject()), std::vector<std::string>{}) << size;
            EXPECT_EQ(TextFaults(view->gameObject()), std::vector<std::string>{}) << size;
            RowsInView(page, rows, size);
        });
    }
};

TEST_F(TitlesViewPicturesTest, TwelveSeasonsOfWinnersAndFourteenCoaches) {
    MakeDivisions(2, 7);
    std::vector<std::shared_ptr<Team>> clubs;
    for (const auto& d : divisions)
        for (int c = 0; c < d->teams.Count(); ++c)
            clubs.push_back(d->teams.Get(c));
    clubs[0]->SetName("Sporting Clube de Vila Nova");
    clubs[3]->SetName("Atlético Desportivo do Porto");
    MakePresent(*clubs[2]);
    for (int season = 0; season < 12; ++season) {
        auto record = std::make_shared<LastWinnersRecord>();
        const auto win = [&](CompetitionType type, size_t c) {
            record->SetLastWinner(type, clubs[c], clubs[c]->Coach());
            clubs[c]->Coach()->titles[static_cast<size_t>(type)] += 1;
        };
        win(CompetitionType::League, static_cast<size_t>(season % 5));
        if (season % 4 != 1) win(CompetitionType::NationalCup, static_cast<size_t>((season * 3 + 2) % 14));
        if (season % 3 != 2) win(CompetitionType::InternationalCup, static_cast<size_t>((season * 5 + 7) % 14));
        dataManager->properties.lastWinners.Add(record);
    }
    for (const auto& c : clubs)
        dataManager->allCoaches->Add(c->Coach());
    const int withTitles = dataManager->allCoaches->GetAllCoachesWithTitles().Count();
    ASSERT_GE(withTitles, 10);

    controller->ShowTitlesView();
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    CheckPage("LastWinnersPanel", 12, "winners");
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/NextButton"));
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    CheckPage("CoachTitlesPanel", static_cast<size_t>(withTitles), "coaches");
}

} // namespace
} // namespace zorbalo::testing
