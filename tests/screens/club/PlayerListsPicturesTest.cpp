// Pictures of the sell screen, the squad list and the transfer log as a coach sees them, at a portrait phone's, a
// landscape phone's and a desktop window's size: the sell screen from the finance menu and as a forced sale, the
// squad list for information and as a purchase list, and a transfer log with entries. Each checks what the
// picture shows (the rows, the back button's state, the sale marks), that nothing of the screen lies outside
// its canvas, and that the texts that matter, every row's among them, were drawn whole on one line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Util.h"
#include "platform/ui/Button.h"
#include "screens/club/PlayerListsFixture.h"
#include "world/PlayerTransferEvent.h"

namespace zorbalo::testing {
namespace {

class PlayerListsPicturesTest : public PlayerListsTest {
protected:
    // The screen at the three sizes, each with no geometry fault, at least `rowsInView` whole rows in the list's
    // viewport, and each named text of every row drawn on one line, not cut.
    void Pictures(const std::string& screen, const std::string& name, int rowsInView,
                  const std::vector<std::string>& rowTexts, const std::vector<std::string>& texts = {}) {
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        platform::GameObject* root = UiHarness::Find(screen);
        ASSERT_TRUE(root) << screen;
        SaveAtThreeSizes(name, [&](const std::string& size) {
            EXPECT_EQ(UiHarness::GeometryErrors(root), std::vector<std::string>{}) << size;
            const auto shown = RowsInView(screen + "/TablePanel/Viewport", rowsInView, size);
            std::vector<std::pair<std::string, platform::GameObject*>> checked;
            for (const std::string& path : texts) checked.emplace_back(path, UiHarness::Find(screen + "/" + path));
            for (size_t r = 0; r < shown.size(); ++r)
                for (const std::string& child : rowTexts)
                    checked.emplace_back("row " + std::to_string(r) + " " + child, shown[r]->FindPath(child));
            for (const auto& [what, object] : checked) {
                auto* text = object ? object->GetComponent<platform::Text>() : nullptr;
                ASSERT_TRUE(text) << what;
                if (text->text.empty()) continue;
                int width = 0, drawn = 0;
                const auto lines = UiHarness::DrawnLines(text, &width, &drawn);
                EXPECT_EQ(lines.size(), 1u) << size << " " << what << ": \"" << text->text << "\"";
                EXPECT_LE(drawn, width) << size << " " << what << " is cut";
            }
        });
    }
    static bool BackEnabled(const std::string& screen) {
        return UiHarness::FindComponent<platform::Button>(screen + "/BackButton")->interactable;
    }
    // A squad with bids of two clubs on several players, and a few injured, suspended and scoring players.
    void MakeSquadWithBids(int64_t money) {
        club = MakeHumanClub("Sociedade Desportiva Vale Formoso", 20000, money);
        auto a = MakeBidder("União Recreativa do Porto Alto", 60000000);
        auto b = MakeBidder("Atlético Serrano", 40000000);
        for (int i : {1, 4, 6, 9, 12, 15, 17, 20, 22, 24}) Bid(*PlayerAt(*club, i), i % 2 ? *a : *b, 150000 * i);
        PlayerAt(*club, 9)->SetLockedFor(4);
        PlayerAt(*club, 6)->SetInjured(3);
        PlayerAt(*club, 15)->SetSuspended(2);
        PlayerAt(*club, 20)->playerSeason.goalsScored[0] = 7;
    }
};

TEST_F(PlayerListsPicturesTest, TheSellScreenFromTheMenuAndAsAForcedSale) {
    const std::string screen = "_Canvas/PlayerSellView";
    const std::vector<std::string> rowTexts = {"Position", "Name", "Skill", "Team", "Value"};
    MakeSquadWithBids(12000000);
    controller->ShowPlayerSellView(club->Players(), club, false, {});
    Pictures(screen, "player-sell", 9, rowTexts, {"MoneyTotal", "TitleBar/Title"});
    EXPECT_EQ(ListRowsAt(screen + "/TablePanel/Viewport/Content").size(), 9u) << "the locked player is not offered";
    EXPECT_TRUE(BackEnabled(screen));
    EXPECT_EQ(UiHarness::ReadText(screen + "/MoneyTotal"), "Money: " + Util::MoneyString(12000000));
    UiHarness::FindComponent<ZorView>(screen)->Close();
    harness->RunFrames(2);

    MakeSquadWithBids(-4500000);
    controller->ShowPlayerSellView(club->Players(), club, true, {});
    Pictures(screen, "player-sell-forced", 9, rowTexts, {"MoneyTotal"});
    EXPECT_FALSE(BackEnabled(screen));
    EXPECT_EQ(UiHarness::ReadText(screen + "/MoneyTotal"), "Money: " + Util::MoneyString(-4500000));
}

TEST_F(PlayerListsPicturesTest, TheSquadListForInformationAndAsAPurchaseList) {
    const std::string screen = "_Canvas/PlayerListView";
    MakeSquadWithBids(90000000);
    auto seller = MakeBidder("Clube Desportivo Estrela do Mar", 8000000);
    seller->UpdateDirectSellPrices();
    PlayerAt(*seller, 3)->SetLockedFor(2);
    PlayerAt(*seller, 10)->SetSoldToTeam(bidders[0].get());
    PlayerAt(*seller, 12)->SetSuspended(1);
    PlayerAt(*seller, 12)->SetInjured(4);
    PlayerAt(*club, 19)->SetSoldToTeam(seller.get());
    club->UpdateDirectSellPrices();

    controller->ShowPlayerListView(club, nullptr);
    Pictures(screen, "player-list", 12, {"Position", "Name", "Nationality", "Behaviour", "Skill", "Value", "Goals",
                                         "Suspended/Text"},
             {"TitleBar/Title"});
    const auto rows = ListRowsAt(screen + "/TablePanel/Viewport/Content");
    ASSERT_EQ(rows.size(), 25u);
    int soldMarks = 0;
    for (platform::GameObject* row : rows) soldMarks += row->FindPath("Icon")->activeSelf() ? 1 : 0;
    EXPECT_EQ(soldMarks, 1);
    UiHarness::FindComponent<ZorView>(screen)->Close();
    harness->RunFrames(2);

    controller->ShowPlayerListView(seller, club);
    Pictures(screen, "player-list-sale", 12, {"Position", "Name", "Nationality", "Behaviour", "Skill", "Value"},
             {"TitleBar/Title"});
    const std::string grid = screen + "/TablePanel/Viewport/Content";
    EXPECT_EQ(CellText(RowOf(grid, PlayerAt(*seller, 10)->GetName()), "Value"), "Sold");
    EXPECT_EQ(CellText(RowOf(grid, PlayerAt(*seller, 3)->GetName()), "Value"), "Not for sale");
    EXPECT_EQ(UiHarness::ReadText(screen + "/TitleBar/Title"), seller->Name());
}

TEST_F(PlayerListsPicturesTest, ATransferLogWithEntries) {
    const std::string screen = "_Canvas/PlayerMarketView";
    MakeSquadWithBids(12000000);
    auto& log = dataManager->properties.playerTransferEventList;
    for (int i = 0; i < 20; ++i) {
        const auto& from = i % 3 == 0 ? club : bidders[static_cast<size_t>(i % 2)];
        const auto& to = i % 3 == 0 ? bidders[static_cast<size_t>(i % 2)] : club;
        log.Add(std::make_shared<PlayerTransferEvent>(PlayerAt(*from, i), from, to, 250000 + 175000 * i, 1, 4000));
    }
    controller->ShowPlayerMarketView();
    Pictures(screen, "player-market", 9, {"PlayerName", "Position", "Skill", "Nationality", "FromTeam", "ToTeam",
                                           "Price"},
             {"TitleBar/Title"});
    const auto rows = ListRowsAt(screen + "/TablePanel/Viewport/Content");
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(CellText(rows[0], "Price"), Util::MoneyString(250000 + 175000 * 19)) << "newest first";
}

} // namespace
} // namespace zorbalo::testing
