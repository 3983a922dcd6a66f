// The squad list through the harness: the mode chosen at opening (a purchase list only on behalf of another club,
// and never over a club whose coach plays on this device), the rows of each mode, a purchase that keeps its row
// with the sold mark and starts no second one, the prices asked again after it, and the close action.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Util.h"
#include "model/Coach.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/club/PlayerListView.h"
#include "screens/club/PlayerListsFixture.h"
#include "ui/ResizeCellGroup.h"

namespace zorbalo::testing {
namespace {

// Puts real clubs behind the squad list screen, opens it through the controller and compares what
// the rows show with the players in the model. The tests get their harness, controller and human
// club from the base fixture, and they find a row by its player's name instead of keeping a
// pointer to it. Control mostly follows what a coach does: a tap on a row, a pop-up, an answer,
// after which rows, model and log are read again. Frames must run between an action and its check,
// because the screen does part of its work frame by frame.
constexpr const char* kScreen = "_Canvas/PlayerListView";
constexpr const char* kRows = "_Canvas/PlayerListView/TablePanel/Viewport/Content";

class PlayerListViewTest : public PlayerListsTest {
protected:
    // Resets the close counter first, so a test that opens the list several times counts each
    // opening alone. A null buyer asks for the information list. Callers check the returned
    // pointer before they use it.
    PlayerListView* Open(const std::shared_ptr<Team>& shown, const std::shared_ptr<Team>& buyer) {
        closed = 0;
        controller->ShowPlayerListView(shown, buyer, [this] { ++closed; });
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        return UiHarness::FindComponent<PlayerListView>(kScreen);
    }
    // The ASSERT leaves only this helper when it fails, not the calling test, so callers still
    // check `closed` and the missing screen themselves.
    void CloseList() {
        ASSERT_TRUE(harness->Press(std::string(kScreen) + "/BackButton"));
        harness->RunFrames(2);
    }
    // Looks the row up afresh on each call, so it stays right when a refresh has replaced the row
    // objects. It takes the first row with that name and gives nullptr if there is none.
    static platform::GameObject* Row(const Player& player) { return RowOf(kRows, player.GetName()); }
    // A computer club with its asking prices set, some of its players on sale.
    std::shared_ptr<Team> MakeSeller(const std::string& name) {
        auto team = MakeBidder(name, 5000000);
        team->UpdateDirectSellPrices();
        return team;
    }

    // Raised by the callback handed over in Open, so it tells both that the close action ran and
    // how often.
    int closed = 0;
};

TEST_F(PlayerListViewTest, TheModeIsSaleOnlyOnBehalfOfAnotherClubWhoseSquadIsNotPlayedOnThisDevice) {
    club = MakeHumanClub("Sociedade Vale Formoso", 20000, 90000000);
    // The club needs asking prices too: it is shown in the first case, and the loop below insists
    // on finding a player for sale in each squad.
    club->UpdateDirectSellPrices();
    auto computer = MakeSeller("Atlético Serrano");
    auto rival = MakeSeller("Clube Naval");
    // The rival is built by the same helper as the computer club, so this coach is the difference
    // that must turn the purchase list into a plain one.
    rival->SetCoach(std::make_shared<Coach>("Ana Reis", 901, 50, true));
    struct Case {
        const char* what;
        std::shared_ptr<Team> shown;
        std::shared_ptr<Team> buyer;
        PlayerListView::PlayerListViewMode mode;
    };
    using Mode = PlayerListView::PlayerListViewMode;
    // Each of the first three cases breaks one condition of the purchase list: buyer and shown
    // club are the same, there is no buyer, or the shown club has its own coach here. The last
    // case meets them all.
    for (const Case& c : {Case{"the club itself", club, club, Mode::normal}, Case{"no buyer", computer, nullptr, Mode::normal},
                          Case{"a hot-seat rival", rival, club, Mode::normal},
                          Case{"a computer club", computer, club, Mode::sale}}) {
        SCOPED_TRACE(c.what);
        std::vector<int64_t> prices;
        // Copied before the screen opens and compared by index after the tap, so the check also
        // relies on the squad keeping its order meanwhile.
        for (int i = 0; i < c.shown->Players()->Count(); ++i) prices.push_back(PlayerAt(*c.shown, i)->directSellPrice);
        PlayerListView* view = Open(c.shown, c.buyer);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->viewMode, c.mode);
        EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/TitleBar/Title"), c.shown->Name());
        const auto rows = ListRowsAt(kRows);
        ASSERT_EQ(static_cast<int>(rows.size()), c.shown->Players()->Count());
        ExpectListShading(rows);
        EXPECT_EQ(UiHarness::FindComponent<ResizeCellGroup>(kRows)->maxElementsInView, 16);
        // The first on-sale player's row: a purchase question in sale mode, nothing otherwise.
        std::shared_ptr<Player> onSale;
        for (int i = 0; i < c.shown->Players()->Count() && !onSale; ++i)
            if (c.shown->IsPlayerForSale(*PlayerAt(*c.shown, i))) onSale = PlayerAt(*c.shown, i);
        ASSERT_TRUE(onSale);
        TapRow(Row(*onSale));
        // The frame gives a pop-up time to appear; without it, the zero expected in normal mode
        // would prove little.
        harness->RunFrames(1);
        ASSERT_EQ(OpenPopUps(), c.mode == Mode::sale ? 1 : 0);
        if (c.mode == Mode::sale) {
            // rfind with position 0 matches only at the start of the text, so this is a "starts
            // with" test.
            EXPECT_EQ(PopUpText().rfind("Buy " + onSale->Name(), 0), 0u) << PopUpText();
            Answer("NoButton");
        }
        EXPECT_EQ(onSale->SoldToTeam(), nullptr);
        for (int i = 0; i < c.shown->Players()->Count(); ++i)
            EXPECT_EQ(PlayerAt(*c.shown, i)->directSellPrice, prices[static_cast<size_t>(i)]) << "asking prices untouched";
        EXPECT_EQ(closed, 0);
        // The list has to go before the next case, which looks for its own screen under the same
        // path.
        CloseList();
        EXPECT_EQ(closed, 1) << "the close action runs once, when the list closes";
        EXPECT_FALSE(UiHarness::Find(kScreen));
    }
    // One of the four cases asks a question and gets a No, hence exactly one line for the whole
    // test.
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "Player buy cancelled"), 1);
}

TEST_F(PlayerListViewTest, ABoughtPlayerKeepsHisRowMarkedSoldStartsNoSecondPurchaseAndThePricesAreAskedAgain) {
    club = MakeHumanClub("Sociedade Vale Formoso", 20000, 90000000);
    auto seller = MakeSeller("Atlético Serrano");
    const auto locked = PlayerAt(*seller, 5);
    locked->SetLockedFor(3);
    // MakeSeller priced the squad before the lock was set, so the prices are set again here.
    // `price` and `before` are read only after this.
    seller->UpdateDirectSellPrices();
    const auto bought = PlayerAt(*seller, 7);
    ASSERT_TRUE(seller->IsPlayerForSale(*bought));
    const int64_t price = bought->directSellPrice;
    std::vector<int64_t> before;
    for (int i = 0; i < seller->Players()->Count(); ++i) before.push_back(PlayerAt(*seller, i)->directSellPrice);
    ASSERT_TRUE(Open(seller, club));

    EXPECT_EQ(CellText(Row(*bought), "Value"), Util::MoneyString(price));
    EXPECT_EQ(CellText(Row(*locked), "Value"), "Not for sale");
    // A row not on sale is bound to nothing: no purchase is even tried (a refused try would log).
    EXPECT_FALSE(Row(*locked)->GetComponent<platform::Button>()->onClick);
    TapRow(Row(*locked));
    harness->RunFrames(1);
    EXPECT_EQ(OpenPopUps(), 0) << "a player not on sale starts no purchase";

    TapRow(Row(*bought));
    ASSERT_EQ(OpenPopUps(), 1);
    Answer("YesButton");
    // The sale is a mark on the player: he stays in the seller's squad, which is why his row and
    // the 25 rows are still there.
    EXPECT_EQ(bought->SoldToTeam(), club.get());
    EXPECT_EQ(CellText(Row(*bought), "Value"), "Sold");
    EXPECT_EQ(ListRowsAt(kRows).size(), 25u) << "he keeps his row";
    ASSERT_EQ(OpenPopUps(), 1);
    EXPECT_NE(PopUpText().find(bought->GetName()), std::string::npos);

    // The message's OK asks the seller's prices again: one player fewer changes what the others cost.
    Answer("OkButton");
    // Comparing cells with the model alone would also pass if nothing had been asked again. At
    // least one price must differ from the copy taken before the purchase.
    bool changed = false;
    for (int i = 0; i < seller->Players()->Count(); ++i) {
        const auto& p = PlayerAt(*seller, i);
        // These two show fixed words whatever their price, "Sold" and "Not for sale", so the price
        // rule does not apply to them.
        if (p == bought || p == locked) continue;
        EXPECT_EQ(CellText(Row(*p), "Value"), p->directSellPrice > 0 ? Util::MoneyString(p->directSellPrice)
                                                                        : std::string("Not for sale"))
            << p->GetName();
        if (p->directSellPrice != before[static_cast<size_t>(i)]) changed = true;
    }
    EXPECT_TRUE(changed);
    EXPECT_EQ(CellText(Row(*bought), "Value"), "Sold");

    EXPECT_FALSE(Row(*bought)->GetComponent<platform::Button>()->onClick) << "the refreshed row is unbound";
    TapRow(Row(*bought));
    harness->RunFrames(1);
    EXPECT_EQ(OpenPopUps(), 0) << "no second purchase of the same player";
    // No warning means the tap never reached the purchase code, which is stronger than a purchase
    // tried and refused.
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning, "TryBuyPlayerHuman"), 0);
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "Player buy cancelled"), 0);
    const int64_t money = club->Money();
    // The price is taken exactly once; a second purchase would show here as 90000000 minus twice
    // the price.
    EXPECT_EQ(money, 90000000 - price);
}

TEST_F(PlayerListViewTest, NormalRowsShowPriceGoalsTheSuspensionOverTheInjuryAndTheSoldIcon) {
    club = MakeHumanClub("Sociedade Vale Formoso", 20000, 9000000);
    auto other = MakeBidder("Atlético Serrano", 5000000);
    const auto injured = PlayerAt(*club, 3);
    const auto both = PlayerAt(*club, 12);
    const auto sold = PlayerAt(*club, 20);
    const auto plain = PlayerAt(*club, 21);
    injured->SetInjured(3);
    // The two lengths differ on purpose: a cell reading "1" can only come from the suspension,
    // while "2" would mean the injury had won.
    both->SetInjured(2);
    both->SetSuspended(1);
    sold->SetSoldToTeam(other.get());
    // This squad's prices are never worked out, so the hand-set 250000 is the only one expected,
    // and the injured player's empty Value cell can be tested beside it.
    plain->directSellPrice = 250000;
    plain->playerSeason.goalsScored[0] = 4;
    PlayerListView* view = Open(club, nullptr);
    ASSERT_TRUE(view);

    const auto icon = [](const Player& p) { return Util::GetGameObjectImage(Row(p), "Suspended/Icon"); };
    EXPECT_EQ(CellText(Row(*injured), "Suspended/Text"), "3");
    EXPECT_TRUE(icon(*injured)->enabled);
    EXPECT_EQ(icon(*injured)->sprite, view->injuryIcon);
    EXPECT_EQ(CellText(Row(*both), "Suspended/Text"), "1");
    EXPECT_EQ(icon(*both)->sprite, view->redCardIcon) << "the suspension wins";
    EXPECT_EQ(CellText(Row(*plain), "Suspended/Text"), "");
    EXPECT_FALSE(icon(*plain)->enabled);
    // Two missing sprites would compare equal above, so the icons must be shown to exist for those
    // checks to count.
    ASSERT_TRUE(view->injuryIcon && view->redCardIcon && view->soldIcon);

    // The icon object is part of each row and is only switched on or off, so the test reads its
    // active state and not whether it is found.
    EXPECT_TRUE(Row(*sold)->FindPath("Icon")->activeSelf());
    EXPECT_EQ(Util::GetGameObjectImage(Row(*sold), "Icon")->sprite, view->soldIcon);
    EXPECT_FALSE(Row(*plain)->FindPath("Icon")->activeSelf());

    EXPECT_EQ(CellText(Row(*plain), "Value"), Util::MoneyString(250000));
    EXPECT_EQ(CellText(Row(*plain), "Goals"), "4");
    // In this mode a missing price leaves the cell empty; the purchase list writes "Not for sale"
    // instead.
    EXPECT_EQ(CellText(Row(*injured), "Value"), "") << "no asking price";
    EXPECT_EQ(CellText(Row(*injured), "Goals"), "");
    EXPECT_EQ(CellText(Row(*plain), "Position"), plain->PositionCode());
    EXPECT_EQ(CellText(Row(*plain), "Behaviour"), plain->BehaviourDesc());
    EXPECT_EQ(CellText(Row(*plain), "Skill"), std::to_string(plain->skill));
    // Differs from the purchase list, where a row that can't be bought still has its Button but
    // with no action bound.
    EXPECT_FALSE(Row(*plain)->GetComponent<platform::Button>()) << "an information row is no button";

    // A reset sets the texts of the rows already built to one size.
    view->ResetView();
    EXPECT_EQ(Util::GetGameObjectText(Row(*plain), "Name")->fontSize, PlayerListView::ROW_FONT_SIZE);
    // Position order: goalkeepers first.
    EXPECT_EQ(CellText(ListRowsAt(kRows)[0], "Position"), Player::GetPositionCode(PlayerPosition::Goalkeeper));
}

} // namespace
} // namespace zorbalo::testing
