// Walks through the sell screen as a coach meets it. The forced sale: his club deep in debt opens its screen
// with the message that he must sell, its OK opens the sell screen whose back button stays disabled, he sells
// one player to his bidder, the back button comes alive with the money still below zero, and Back returns to
// the club screen, which shows the money after the sale. And the sale he chooses: the finance menu's offers
// open the sell screen, he sells a player there and Back shows the club screen with the price added.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TeamMainFixture.h"
#include "foundation/Util.h"
#include "model/Bank.h"
#include "model/ListOfPlayers.h"
#include "model/Player.h"
#include "platform/ui/Button.h"
#include "screens/club/PlayerSellView.h"

namespace zorbalo::testing {
namespace {

constexpr const char* kSell = "_Canvas/PlayerSellView";
constexpr const char* kRows = "_Canvas/PlayerSellView/TablePanel/Viewport/Content";
using Answer = ClubTurn::Answer;

class PlayerSellWalkTest : public TeamMainTest {
protected:
    static bool BackEnabled() {
        return UiHarness::FindComponent<platform::Button>(std::string(kSell) + "/BackButton")->interactable;
    }
};

TEST_F(PlayerSellWalkTest, InDebtTheClubScreenForcesASaleWhoseBackWaitsForOneSaleAndThenLeadsBackToTheClub) {
    MakeWorld();
    human->TeamBank()->AddMoney(-20'000'000 - human->Money());
    const auto buyer = divisions[0]->teams.Get(3);
    buyer->TeamBank()->AddMoney(80'000'000);
    const auto sold = human->Players()->Get(10);
    const auto kept = human->Players()->Get(14);
    sold->SetBestOfferTeam(buyer.get());
    sold->SetBestOfferValue(1'500'000);
    kept->SetBestOfferTeam(buyer.get());
    kept->SetBestOfferValue(900'000);

    TeamMainView* club = Open();
    ASSERT_NE(club, nullptr);
    bool told = false;
    for (DialogPopUpView* p : ClubTurn::PopUps())
        told = told || ClubTurn::TextOf(p) == "Rui Tavares, " + human->Name() + " is in debt: you must sell a player.";
    ASSERT_TRUE(told);
    ClubTurn::AnswerAll(*harness, Answer::Ok);
    harness->RunFrames(ClubTurn::kShowFrames);

    auto* sell = UiHarness::FindComponent<PlayerSellView>(kSell);
    ASSERT_NE(sell, nullptr);
    EXPECT_TRUE(sell->mustSell);
    EXPECT_FALSE(BackEnabled());
    harness->Press(std::string(kSell) + "/BackButton");
    harness->RunFrames(2);
    ASSERT_TRUE(UiHarness::Find(kSell)) << "no way back before a sale";
    ASSERT_EQ(ListRowsAt(kRows).size(), 2u);

    harness->TapAt(UiHarness::CenterOf(ListRowsAt(kRows)[0]));
    DialogPopUpView* question = ClubTurn::TopPopUp();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(ClubTurn::TextOf(question), "Sell " + sold->GetName() + " for " + Util::MoneyString(1'500'000) + "?");
    ASSERT_TRUE(ClubTurn::Press(*harness, question, Answer::Yes));
    harness->RunFrames(1);
    ASSERT_TRUE(ClubTurn::Press(*harness, ClubTurn::TopPopUp(), Answer::Ok)) << "the sale's message";
    harness->RunFrames(1);

    EXPECT_EQ(sold->SoldToTeam(), buyer.get());
    EXPECT_LT(human->Money(), 0);
    EXPECT_TRUE(BackEnabled()) << "one sale opens the way back, even in debt";
    ASSERT_EQ(ListRowsAt(kRows).size(), 1u);
    EXPECT_EQ(CellText(ListRowsAt(kRows)[0], "Name"), kept->GetName());

    ASSERT_TRUE(harness->Press(std::string(kSell) + "/BackButton"));
    harness->RunFrames(2);
    EXPECT_FALSE(UiHarness::Find(kSell));
    ASSERT_EQ(ClubTurn::ClubScreens().size(), 1u);
    EXPECT_EQ(club->bankAmount->text, Util::MoneyString(human->Money())) << "the club screen shows the money after the sale";
}

TEST_F(PlayerSellWalkTest, TheFinanceMenusOffersOpenTheSellScreenWhereASaleAddsThePriceToTheClubsMoney) {
    MakeWorld();
    const auto buyer = divisions[0]->teams.Get(2);
    buyer->TeamBank()->AddMoney(80'000'000);
    const auto sold = human->Players()->Get(20);
    sold->SetBestOfferTeam(buyer.get());
    sold->SetBestOfferValue(2'400'000);
    TeamMainView* club = Open();
    ASSERT_NE(club, nullptr);
    ClubTurn::AnswerAll(*harness, Answer::Ok);
    const int64_t before = human->Money();

    club->ShowMenu(TeamMainView::Menu::Finance);
    harness->RunFrames(ClubTurn::kShowFrames);
    platform::GameObject* offers = ClubTurn::FindNamed(club->gameObject(), "MENU_TEAMPLAYEROFFERS");
    ASSERT_NE(offers, nullptr);
    harness->TapAt(UiHarness::CenterOf(offers));
    harness->RunFrames(ClubTurn::kShowFrames);
    auto* sell = UiHarness::FindComponent<PlayerSellView>(kSell);
    ASSERT_NE(sell, nullptr);
    EXPECT_FALSE(sell->mustSell);
    EXPECT_TRUE(BackEnabled());
    ASSERT_EQ(ListRowsAt(kRows).size(), 1u);

    harness->TapAt(UiHarness::CenterOf(ListRowsAt(kRows)[0]));
    ASSERT_TRUE(ClubTurn::Press(*harness, ClubTurn::TopPopUp(), Answer::Yes));
    harness->RunFrames(1);
    ASSERT_TRUE(ClubTurn::Press(*harness, ClubTurn::TopPopUp(), Answer::Ok));
    harness->RunFrames(1);
    EXPECT_TRUE(ListRowsAt(kRows).empty());
    EXPECT_EQ(human->Money(), before + 2'400'000);

    ASSERT_TRUE(harness->Press(std::string(kSell) + "/BackButton"));
    harness->RunFrames(2);
    EXPECT_FALSE(UiHarness::Find(kSell));
    EXPECT_EQ(club->bankAmount->text, Util::MoneyString(before + 2'400'000));
}

} // namespace
} // namespace zorbalo::testing
