// The sell screen through the harness: which players it offers and in what order, the forced sale whose back
// button waits for one sale, the bids asked again after every sale, and the presses it refuses with a warning.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Util.h"
#include "platform/ui/Button.h"
#include "screens/club/PlayerListsFixture.h"
#include "screens/club/PlayerSellView.h"
#include "world/PlayerTransferEvent.h"

namespace zorbalo::testing {
namespace {

// Puts bids on players of a human coach's club, opens the sell screen and follows sales from the
// tap to the transfer record. A tap opens a question; Yes sells, writes the record, asks for new
// bids and rebuilds the rows at once, before the message that follows is answered. The view guards
// this path twice, when a player is chosen and again when the sale is confirmed, and its flag
// `isOnSale` blocks a second choice in between. The tests watch rows, model, log lines and the
// back button's state together.
constexpr const char* kScreen = "_Canvas/PlayerSellView";
constexpr const char* kRows = "_Canvas/PlayerSellView/TablePanel/Viewport/Content";

class PlayerSellViewTest : public PlayerListsTest {
protected:
    // Hands over the club's own player list, not a copy, so `club` must be set first and the
    // screen's sorting is seen in the club. The close counter isn't reset here, so it counts over
    // the whole test.
    PlayerSellView* Open(bool mustSell) {
        controller->ShowPlayerSellView(club->Players(), club, mustSell, [this] { ++closed; });
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        return UiHarness::FindComponent<PlayerSellView>(kScreen);
    }
    static bool BackEnabled() {
        // A disabled button is still on the screen; only `interactable` tells the two states
        // apart.
        return UiHarness::FindComponent<platform::Button>(std::string(kScreen) + "/BackButton")->interactable;
    }
    // Names from top to bottom, so comparing the result checks the choice of players and their
    // order in one step.
    static std::vector<std::string> Shown() { return RowNames(kRows); }
    static platform::GameObject* Row(const Player& player) { return RowOf(kRows, player.GetName()); }
    int Transfers() const { return dataManager->properties.playerTransferEventList.Count(); }

    int closed = 0;
};

TEST_F(PlayerSellViewTest, OffersThePlayersTheClubMaySellToABidderInPositionOrderAndSortsTheSquadInPlace) {
    club = MakeHumanClub("Sociedade Vale Formoso", 20000, 2000000);
    auto rich = MakeBidder("Atlético Serrano", 50000000);
    // Goalkeepers 0-2, defenders 3-10, midfielders 11-18, forwards 19-24; two goalkeepers leave, so the last
    // one may not be sold.
    const auto keeper = PlayerAt(*club, 0);
    // The players are picked before the two goalkeepers are removed, because the removals shift
    // later indices: the defender at 3 moves to 1.
    const auto defender = PlayerAt(*club, 3);
    const auto locked = PlayerAt(*club, 4);
    const auto sold = PlayerAt(*club, 11);
    const auto midfielder = PlayerAt(*club, 12);
    const auto forward = PlayerAt(*club, 20);
    // The higher index goes first; removing 1 first would move the second goalkeeper to be removed
    // from 2 to 1.
    club->Players()->RemoveAt(2);
    club->Players()->RemoveAt(1);
    // The goalkeeper, the locked and the sold player get bids as well, so each is left out for his
    // own reason and not for want of a bidder.
    for (const auto& p : {keeper, defender, locked, sold, forward}) Bid(*p, *rich, 300000);
    Bid(*midfielder, *rich, 450000);
    locked->SetLockedFor(1);
    sold->SetSoldToTeam(rich.get());
    club->Players()->SortBySkill();
    // Shows that the squad really is out of position order now; otherwise the sorting check below
    // could pass with no sorting done.
    ASSERT_NE(club->Players()->Player(0)->position, PlayerPosition::Goalkeeper);

    // Calls the controller directly instead of Open, because Open runs frames and the transparent
    // first state would be over.
    controller->ShowPlayerSellView(club->Players(), club, false, {});
    EXPECT_FLOAT_EQ(Opacity(kScreen), 0.0f) << "transparent until its rows are built";
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    EXPECT_FLOAT_EQ(Opacity(kScreen), 1.0f);

    // The club's own list is now in position order.
    for (int i = 1; i < club->Players()->Count(); ++i)
        EXPECT_LE(club->Players()->Player(i - 1)->position, club->Players()->Player(i)->position) << i;
    EXPECT_EQ(Shown(), (std::vector<std::string>{defender->GetName(), midfielder->GetName(), forward->GetName()}));
    const auto rows = ListRowsAt(kRows);
    ExpectListShading(rows);
    EXPECT_EQ(CellText(rows[1], "Team"), "Atlético Serrano");
    // The midfielder's bid differs from the 300000 of the others, so this cell can't have been
    // filled from a neighbour.
    EXPECT_EQ(CellText(rows[1], "Value"), Util::MoneyString(450000));
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/TitleBar/Title"), "Sell players");
    EXPECT_TRUE(BackEnabled());

    // A later change of the grid's size builds nothing again.
    UiHarness::FindComponent<PlayerSellView>(kScreen)->OnGridChanged();
    harness->RunFrames(1);
    // Compares the row objects themselves: rows built anew with the same texts would be other
    // pointers and fail.
    EXPECT_EQ(ListRowsAt(kRows), rows);
}

TEST_F(PlayerSellViewTest, TheForcedSaleKeepsBackDisabledUntilOneSaleThenEnablesItWithTheMoneyStillBelowZero) {
    club = MakeHumanClub("Sociedade Vale Formoso", 20000, -3000000);
    auto rich = MakeBidder("Atlético Serrano", 50000000);
    const auto first = PlayerAt(*club, 5);
    const auto second = PlayerAt(*club, 15);
    // Even with the full 1000000 paid in, a debt of 3000000 stays a debt, so the button can't be
    // enabled because of the money.
    Bid(*first, *rich, 1000000);
    Bid(*second, *rich, 800000);
    ASSERT_TRUE(Open(true));
    EXPECT_FALSE(BackEnabled());
    // The result of the press is left unchecked, since a disabled button may refuse it; what
    // counts is that the screen stays and the close action doesn't run.
    harness->Press(std::string(kScreen) + "/BackButton");
    harness->RunFrames(2);
    EXPECT_EQ(closed, 0);
    ASSERT_TRUE(UiHarness::Find(kScreen)) << "Back does nothing while a sale is forced";

    TapRow(Row(*first));
    ASSERT_EQ(OpenPopUps(), 1);
    EXPECT_EQ(PopUpText(), "Sell " + first->GetName() + " for " + Util::MoneyString(1000000) + "?");
    Answer("YesButton");
    EXPECT_EQ(first->SoldToTeam(), rich.get());
    ASSERT_EQ(Transfers(), 1);
    const auto record = std::dynamic_pointer_cast<PlayerTransferEvent>(dataManager->properties.playerTransferEventList[0]);
    EXPECT_EQ(record->price, 1000000);
    EXPECT_EQ(record->toTeam, rich);
    // The new salary follows from the buying club's average for this skill, not from what he
    // earned before.
    EXPECT_EQ(record->newSalary, rich->AverageSalaryForSkill(first->skill));
    EXPECT_EQ(PopUpText(), first->GetName() + " has been sold to Atlético Serrano. He leaves the squad at the end of the day.");

    EXPECT_LT(club->Money(), 0);
    EXPECT_TRUE(BackEnabled()) << "one sale is enough, even in debt";
    EXPECT_NE(UiHarness::ReadText(std::string(kScreen) + "/MoneyTotal").find(Util::MoneyString(club->Money())),
              std::string::npos);
    // Read before OK is pressed: the list is already rebuilt by the Yes, and the second player
    // stays because his bidder still offers.
    EXPECT_EQ(Shown(), std::vector<std::string>{second->GetName()});

    Answer("OkButton");
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/BackButton"));
    harness->RunFrames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(UiHarness::Find(kScreen));
}

TEST_F(PlayerSellViewTest, AfterASaleEveryBidIsAskedAgainAndABidNowZeroLeavesTheList) {
    club = MakeHumanClub("Sociedade Vale Formoso", 20000, 2000000);
    auto rich = MakeBidder("Atlético Serrano", 50000000);
    auto broke = MakeBidder("Clube Naval", -1000000);
    const auto sold = PlayerAt(*club, 4);
    const auto stale = PlayerAt(*club, 8);
    const auto kept = PlayerAt(*club, 14);
    Bid(*sold, *rich, 400000);
    Bid(*stale, *broke, 350000);
    // A bid of 1 serves as a marker: any higher value afterwards can only come from asking the
    // club again.
    Bid(*kept, *rich, 1);
    ASSERT_TRUE(Open(false));
    // The opening shows the bids as they are.
    EXPECT_EQ(Shown(), (std::vector<std::string>{sold->GetName(), stale->GetName(), kept->GetName()}));
    // The club in debt is still listed with its 350000, which shows that opening the screen does
    // not renew the bids; only a sale does.
    EXPECT_EQ(CellText(Row(*stale), "Value"), Util::MoneyString(350000));

    TapRow(Row(*sold));
    Answer("YesButton");
    EXPECT_EQ(Shown(), std::vector<std::string>{kept->GetName()});
    EXPECT_EQ(stale->BestOfferTeam(), nullptr) << "a club in debt offers nothing";
    EXPECT_EQ(kept->BestOfferTeam(), rich.get());
    EXPECT_GT(kept->BestOfferValue(), 1) << "the bidder was asked again";
    EXPECT_EQ(CellText(Row(*kept), "Value"), Util::MoneyString(kept->BestOfferValue()));
    ExpectListShading(ListRowsAt(kRows));
}

TEST_F(PlayerSellViewTest, APressWhileAQuestionIsOpenOrForAPlayerNoLongerForSaleIsIgnoredWithAWarning) {
    club = MakeHumanClub("Sociedade Vale Formoso", 20000, 2000000);
    auto rich = MakeBidder("Atlético Serrano", 50000000);
    const auto player = PlayerAt(*club, 6);
    Bid(*player, *rich, 500000);
    PlayerSellView* view = Open(false);
    ASSERT_TRUE(view);
    const std::string name = player->GetName();

    TapRow(Row(*player));
    // Called directly, so the second choice reaches the view even though a question is open over
    // the row.
    view->PlayerSelected(player);
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning,
                          "PlayerSelected() while isOnSale=true. Player: " + name + ". Ignoring request."), 1);
    EXPECT_EQ(OpenPopUps(), 1);
    Answer("NoButton");
    EXPECT_FALSE(view->isOnSale);
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "PlayerSaleCancelled(). Player: " + name), 1);

    // Locked while the question was open: Yes sells nothing.
    TapRow(Row(*player));
    // The lock comes after the tap, so the check at choosing has already passed and the one at
    // confirming has to catch it.
    player->SetLockedFor(2);
    Answer("YesButton");
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning,
                          "Player " + name + " can not be sold. Possible duplicate player click. Ignoring request. "
                          "PlayerSellView.SellSelectedPlayer()"), 1);
    // The flag must be cleared on a refusal too; if it stayed set, the next choice would be turned
    // away as a second press and the warning tested below would not appear.
    EXPECT_FALSE(view->isOnSale);
    EXPECT_EQ(player->SoldToTeam(), nullptr);
    EXPECT_EQ(OpenPopUps(), 0);

    // Without a bidder there is nobody to sell to: the press is refused, and so is a Yes that comes after the
    // bid went.
    player->SetLockedFor(0);
    // The lock is lifted first, so the missing bidder is the only reason left for a refusal.
    player->SetBestOfferTeam(nullptr);
    view->PlayerSelected(player);
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning,
                          "Player " + name + " can not be sold. Possible duplicate player click. Ignoring request. "
                          "PlayerSellView.PlayerSelected()"), 1);
    EXPECT_FALSE(view->isOnSale);
    harness->RunFrames(1);
    EXPECT_EQ(OpenPopUps(), 0);
    // The refused choice opened no question, so the player is set by hand to reach the confirming
    // step as a late Yes would.
    view->selectedPlayer = player;
    view->SellSelectedPlayer();
    // Counts by the end of the message alone: one from the Yes for the locked player, one from
    // this call.
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning, "PlayerSellView.SellSelectedPlayer()"), 2);
    EXPECT_EQ(player->SoldToTeam(), nullptr);
    EXPECT_EQ(Transfers(), 0);
}

} // namespace
} // namespace zorbalo::testing
