// Pictures of the club screen's menus as a coach sees them, at a portrait phone's, a landscape phone's and a
// desktop window's size: every menu (the match menu with formations the squad cannot fill), the season balance
// and the local ranking. Each checks that the menu lies inside the screen and that every item's text was drawn
// whole on one line in its kind's colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Player.h"
#include "platform/ui/Text.h"
#include "screens/club/TeamMainFixture.h"
#include "ui/ParametersView.h"

namespace zorbalo::testing {
namespace {

class TeamMainViewMenusPicturesTest : public TeamMainTest {
protected:
    TeamMainView* OpenScreen() {
        TeamMainView* view = Open();
        if (view) ClubTurn::AnswerAll(*harness);
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        return view;
    }

    // The menu at the three sizes: inside the screen, every item's text on one line and not cut, the items one
    // below the other in list order. Returns the texts of the disabled items seen.
    std::vector<std::string> MenuPictures(TeamMainView& view, TeamMainView::Menu menu, const std::string& name) {
        view.ShowMenu(menu);
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        std::vector<std::string> disabled;
        SaveAtThreeSizes(name, [&](const std::string& size) {
            EXPECT_EQ(UiHarness::GeometryErrors(view.menuPanel.Get()), std::vector<std::string>{}) << size;
            const platform::GameObject* group = view.menuGroup->gameObject();
            float previousTop = 1e9f;
            for (int i = 0; i < group->ChildCount(); ++i) {
                const platform::GameObject* item = group->Child(i);
                if (item->IsDestroyed()) continue;
                const auto* text = item->GetComponentInChildren<platform::Text>(true);
                ASSERT_TRUE(text) << item->name;
                const float top = platform::RectTransform::RectOf(item).y;
                EXPECT_LT(top, previousTop) << size << " " << item->name << " is not below the item before";
                previousTop = top;
                int width = 0, drawn = 0;
                const auto lines = UiHarness::DrawnLines(text, &width, &drawn);
                // Items scrolled below the panel are not drawn; those that are show whole.
                if (lines.empty()) continue;
                EXPECT_EQ(lines.size(), 1u) << size << " " << item->name;
                EXPECT_LE(drawn, width) << size << " " << item->name << " is cut";
                if (size == "540x960" && text->color == platform::UiColor(dataManager->MenuItem_Disabled_TextColor))
                    disabled.push_back(text->text);
            }
        });
        return disabled;
    }

    void TablePictures(const std::string& name) {
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        const auto grids = ClubTurn::OnCanvas<ParametersView>();
        ASSERT_FALSE(grids.empty());
        platform::GameObject* grid = grids.back()->gameObject();
        SaveAtThreeSizes(name, [&](const std::string& size) {
            EXPECT_EQ(UiHarness::GeometryErrors(grid), std::vector<std::string>{}) << size;
        });
        grids.back()->Close();
        harness->RunFrames(2);
    }
};

TEST_F(TeamMainViewMenusPicturesTest, EveryMenuAndTheSeasonBalanceAndTheLocalRanking) {
    MakeWorld();
    // Two of the three goalkeepers and five defenders out: the formations with five or six defenders are
    // disabled.
    int keepersOut = 0, defendersOut = 0;
    for (const auto& item : *human->Players()) {
        auto* player = static_cast<Player*>(item.get());
        if (player->position == PlayerPosition::Goalkeeper && keepersOut < 2) player->SetInjured(2 + keepersOut++);
        if (player->position == PlayerPosition::Defender && defendersOut < 4) player->SetSuspended(1 + defendersOut++ % 2);
    }
    human->Coach()->AddEvent(CoachEventType::Hired, {static_cast<const ZorObject*>(human.get())});
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);

    EXPECT_EQ(MenuPictures(*view, TeamMainView::Menu::Match, "ClubMenu_Match"),
              (std::vector<std::string>{"5-3-2", "5-4-1", "5-5-0", "6-3-1", "6-4-0"}));
    MenuPictures(*view, TeamMainView::Menu::Season, "ClubMenu_Season");
    MenuPictures(*view, TeamMainView::Menu::Finance, "ClubMenu_Finance");
    MenuPictures(*view, TeamMainView::Menu::Zorbalo, "ClubMenu_Game");
    MenuPictures(*view, TeamMainView::Menu::Developer, "ClubMenu_Developer");
    MenuPictures(*view, TeamMainView::Menu::Facebook, "ClubMenu_Social");
    MenuPictures(*view, TeamMainView::Menu::Dump, "ClubMenu_Dump");
    view->HideMenu();

    Team::TeamSeasonBalance& b = human->teamSeason.seasonBalance;
    b.inTickets = 1'250'000, b.inPlayersSold = 800'000, b.inPrizes = 3'000'000, b.inSponsorship = 450'000;
    b.outSalaries = 2'730'000, b.outPlayerBought = 1'200'000, b.outStadium = 1'000'000, b.outOther = 15'000;
    b.totalIn = 5'500'000, b.totalOut = 4'945'000, b.totalBalance = 555'000;
    view->ShowSeasonBalance();
    TablePictures("ClubMenu_SeasonBalance");

    for (int i = 0; i < 26; ++i) {
        auto coach = std::make_shared<Coach>("Coach " + std::to_string(i + 1), 4000 + i, 50, false);
        coach->totalSocialPoints = 900 - 31 * i;
        coach->human = i == 23;
        dataManager->allCoaches->Add(coach);
    }
    view->ShowCoachRanking();
    TablePictures("ClubMenu_LocalRanking");
}

} // namespace
} // namespace zorbalo::testing
