// Pictures of the world ranking at the three window sizes, each with the checks of what it must show: the
// global ranking with own rows and follow buttons, and the pop-up of changes that could not be sent.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RankingFixture.h"
#include "foundation/LanguageController.h"
#include "platform/ui/Canvas.h"

namespace zorbalo::testing {
namespace {

std::string T(std::string_view key) { return LanguageController::Translate(key); }

// Every row of the list that shows lies inside the list's panel, and its texts fit their boxes.
void CheckRowsInPanel(const std::string& size) {
    const platform::GameObject* panel = UiHarness::Find(std::string(RankingTest::kScreen) + "/ListPanel/Viewport");
    ASSERT_NE(panel, nullptr);
    const platform::UiRect view = platform::RectTransform::RectOf(panel);
    int shown = 0;
    for (RankingPrefab* row : RankingTest::Rows()) {
        const platform::UiRect r = platform::RectTransform::RectOf(row->gameObject());
        if (r.y >= view.yMax() || r.yMax() <= view.y) continue;
        ++shown;
        EXPECT_GE(r.x, view.x - 0.5f) << size;
        EXPECT_LE(r.xMax(), view.xMax() + 0.5f) << size;
        for (const auto* text : {&row->coachName, &row->teamName, &row->points}) {
            int width = 0;
            int drawn = 0;
            UiHarness::DrawnLines(text->Get(), &width, &drawn);
            EXPECT_LE(drawn, width + 1) << size << " " << text->Get()->text;
        }
    }
    EXPECT_GE(shown, 8) << size << ": a list of twenty shows most of its rows";
}

TEST_F(RankingTest, PicturesOfTheGlobalRankingWithOwnRowsAndFollowButtons) {
    std::vector<Get_Ranking> records = Records(20);
    records[2].coachGuid = "own-1";
    records[2].coachName = "Ana Souto";
    records[2].teamName = "Vila Nova Futebol Clube";
    records[5].isFollowee = 1;
    records[7].teamName = "null";
    records[9].coachName = "Maximiliano Bartholomeu de Albuquerque";
    ASSERT_TRUE(RankingCopy::Write(records));
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Rows().size(), 20u);
    SaveAtThreeSizes("Ranking_Global", [&](const std::string& size) {
        CheckRowsInPanel(size);
        EXPECT_EQ(Header(), T("RANKING_TITLE")) << size;
        EXPECT_TRUE(Active(Rows()[5]->followingButton)) << size;
        EXPECT_TRUE(Active(Rows()[4]->unfollowingButton)) << size;
        EXPECT_EQ(UiHarness::GeometryErrors(UiHarness::Find(kScreen)), std::vector<std::string>{}) << size;
    });
}

TEST_F(RankingTest, PicturesOfThePopUpWhenTheFollowsCannotBeSent) {
    ASSERT_TRUE(RankingCopy::Write(Records(12)));
    ZorbaloOptions::followGuidsToSendToServer = "g1,g2";
    ZorbaloOptions::SaveOptions();
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PressFooter("BackButton"));
    harness->RunUntil([] { return PopUpShown(); }, 320);
    ASSERT_TRUE(PopUpShown());
    EXPECT_NE(View(), nullptr) << "the screen stays open under the question";
    SaveAtThreeSizes("Ranking_SyncError", [&](const std::string& size) {
        EXPECT_EQ(PopUpTitle(), T("ERROR_NETWORK_FAILED")) << size;
        EXPECT_EQ(PopUpText(), T("RANKING_ERROR_SYNC_FOLLOWERS")) << size;
    });
}

} // namespace
} // namespace zorbalo::testing
