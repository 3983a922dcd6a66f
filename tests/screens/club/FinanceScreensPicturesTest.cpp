// Pictures of the finance and information screens as a coach sees them, at a portrait phone's, a landscape
// phone's and a desktop window's size: a statement with money in and out, the gates of three home matches, the
// stadium with a block to buy and full, the about screen with its system information and both prize pop-ups,
// and the coach score. Each checks what the picture shows (the rows newest first, the prices, the prize given
// once, the translated texts, the scores), that nothing of the screen lies outside its canvas, and that the texts
// that matter, every row's among them, were drawn whole on one line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "model/TicketIncome.h"
#include "platform/ui/Button.h"
#include "screens/club/AboutView.h"
#include "screens/club/FinanceScreensFixture.h"

namespace zorbalo::testing {
namespace {

// These tests build a small club or use the fixture's world, open one screen at a time through the
// controller, and let Pictures render it before its texts are read back by their path under
// _Canvas. Expected money and attendance texts mostly come from the same Util formatters, so the
// tests check which number is shown, not how it is formatted. The fixture owns the harness, the
// controller and the club. When a test opens several screens it closes each pop-up or finished
// screen first, because later lookups use the same fixed paths.
class FinanceScreensPicturesTest : public FinanceScreensTest {
protected:
    // Only valid while the stadium screen is open, since the button that is found is dereferenced
    // directly.
    static bool BuyEnabled() {
        return UiHarness::FindComponent<platform::Button>("_Canvas/StadiumView/BuyButton")->interactable;
    }
    // Closes only the top screen, so a screen underneath, such as the about screen below its
    // pop-ups, stays open. If the top object has no ZorView, nothing is closed but the frames
    // still run.
    void CloseNewest() {
        if (auto* view = NewestScreen()->GetComponent<ZorView>()) view->Close();
        // Gives the closing time to finish before the next screen is opened or looked up.
        harness->RunFrames(2);
    }
};

TEST_F(FinanceScreensPicturesTest, TheStatementAndTheGates) {
    club = MakeHumanClub("Sociedade Desportiva Vale Formoso", 20000, 8000000);
    auto a = MakeClub("Atlético Serrano");
    auto b = MakeClub("União Recreativa do Porto Alto");
    auto c = MakeClub("Clube Naval");
    club->MoneyTransaction(420000, TransactionType::TicketsLeague, false, {CoachEventParameter(a->Name())});
    club->PaySalaries();
    club->MoneyTransaction(1500000, TransactionType::Sponsorship, false);
    club->MoneyTransaction(-2000000, TransactionType::Stadium, false);
    club->MoneyTransaction(310000, TransactionType::TicketsNationalCup, false, {CoachEventParameter(b->Name())});
    // Takes the balance below zero whatever the salaries cost: 8,000,000 + 420,000 + 1,500,000 -
    // 2,000,000 + 310,000 - 12,500,000 is already -4,270,000.
    club->MoneyTransaction(-12500000, TransactionType::Other, false);
    controller->ShowBankAccount(club->TeamBank());
    const std::string bankRows = "_Canvas/BankView/TablePanel/Viewport/Content";
    // The last two arguments name the container of the rows and the cells that must be drawn whole
    // in each row.
    Pictures("_Canvas/BankView", "finance-bank", {}, bankRows, {"Movement", "Balance"});
    // Every movement, newest first, in and out, down to a balance below zero.
    const auto& lines = *club->TeamBank()->transactions;
    const auto shown = ListRowsAt(bankRows);
    // Must stop the test on a mismatch: with more rows than transactions, the index below would
    // become negative.
    ASSERT_EQ(static_cast<int>(shown.size()), lines.Count());
    for (size_t r = 0; r < shown.size(); ++r) {
        // Transactions are stored oldest first and shown newest first, so the index is mirrored:
        // with 7 of them, row 0 reads index 6 and row 6 reads index 0.
        const auto line = lines.Get(lines.Count() - 1 - static_cast<int>(r));
        EXPECT_EQ(CellText(shown[r], "Movement"), Util::MoneyString(line->Amount())) << r;
        EXPECT_EQ(CellText(shown[r], "Balance"), Util::MoneyString(line->CurrentBalance())) << r;
    }
    EXPECT_LT(lines.Get(lines.Count() - 1)->CurrentBalance(), 0);
    CloseNewest();

    auto& gates = *club->teamTicketIncomeList;
    // The income is passed in ready-made and has to agree with price times attendance: 25 x 18,250
    // = 456,250. The second match fills all 20,000 seats.
    gates.Add(std::make_shared<TicketIncome>(a, "League", 25, 18250, 456250));
    gates.Add(std::make_shared<TicketIncome>(b, "National Cup", 30, 20000, 600000));
    gates.Add(std::make_shared<TicketIncome>(c, "International Cup", 45, 19876, 894420));
    controller->ShowTicketsView(club->teamTicketIncomeList);
    const std::string gateRows = "_Canvas/TicketsView/TablePanel/Viewport/Content";
    Pictures("_Canvas/TicketsView", "finance-tickets", {}, gateRows,
             {"Opponent/Name", "Match", "Tickets", "Attendance", "Income"});
    // The three home matches, newest first.
    const auto gatesShown = ListRowsAt(gateRows);
    ASSERT_EQ(gatesShown.size(), 3u);
    EXPECT_EQ(CellText(gatesShown[0], "Opponent/Name"), c->Name());
    EXPECT_EQ(CellText(gatesShown[0], "Attendance"), Util::AttendanceString(19876));
    EXPECT_EQ(CellText(gatesShown[0], "Income"), Util::MoneyString(894420));
    EXPECT_EQ(CellText(gatesShown[1], "Opponent/Name"), b->Name());
    EXPECT_EQ(CellText(gatesShown[2], "Opponent/Name"), a->Name());
}

TEST_F(FinanceScreensPicturesTest, TheStadiumWithABlockToBuyAndFull) {
    club = MakeHumanClub("Clube Alvorada", 45000, 7350000);
    controller->ShowStadiumView(club, {});
    const std::string panel = "_Canvas/StadiumView/InfoPanel/";
    const std::vector<std::string> texts = {panel + "SeatsValue", panel + "SeatCostHeader", panel + "SeatCostValue",
                                            panel + "CashValue", "_Canvas/StadiumView/BuyButton/Text"};
    Pictures("_Canvas/StadiumView", "finance-stadium", texts);
    // A block to buy: its price, and the money that covers it.
    EXPECT_EQ(UiHarness::ReadText(panel + "SeatsValue"), Util::AttendanceString(45000));
    EXPECT_EQ(UiHarness::ReadText(panel + "SeatCostHeader"), "Price of 5,000 new seats");
    // 45,000 seats is the last size at this price; in the walk through the finance screens, the
    // block bought from 50,000 seats costs 3,000,000.
    EXPECT_EQ(UiHarness::ReadText(panel + "SeatCostValue"), Util::MoneyString(2000000));
    EXPECT_EQ(UiHarness::ReadText(panel + "CashValue"), Util::MoneyString(7350000));
    EXPECT_TRUE(BuyEnabled());
    CloseNewest();

    // Sets the seats without a purchase, so the 7,350,000 stays in the bank and only the full
    // stadium can explain a disabled button.
    club->stadium->SetNumberSeats(100000);
    controller->ShowStadiumView(club, {});
    // The price is left out of the texts to check because it is hidden when the stadium is full.
    Pictures("_Canvas/StadiumView", "finance-stadium-full", {panel + "SeatsValue", panel + "SeatCostHeader"});
    // Full: no price, and no purchase however much money is left.
    EXPECT_EQ(UiHarness::ReadText(panel + "SeatsValue"), Util::AttendanceString(100000));
    EXPECT_EQ(UiHarness::ReadText(panel + "SeatCostHeader"), "The stadium cannot grow any further");
    // The price object still exists and is merely inactive, so the check is on its state, not its
    // absence.
    EXPECT_FALSE(UiHarness::Find(panel + "SeatCostValue")->activeSelf());
    EXPECT_FALSE(BuyEnabled());
    CloseNewest();

    // The longest texts of the four languages.
    UseLanguage("ES");
    // Back below the limit, so that the price is visible again and the whole list of texts can be
    // checked.
    club->stadium->SetNumberSeats(45000);
    controller->ShowStadiumView(club, {});
    Pictures("_Canvas/StadiumView", "finance-stadium-es", texts);
    EXPECT_EQ(UiHarness::ReadText(panel + "SeatCostHeader"), "Precio de 5,000 asientos nuevos");
    EXPECT_EQ(UiHarness::ReadText("_Canvas/StadiumView/BuyButton/Text"), "Construir asientos");
}

TEST_F(FinanceScreensPicturesTest, TheAboutScreenItsSystemInformationAndBothPrizes) {
    controller->ShowAboutView();
    const std::string about = "_Canvas/AboutView/";
    Pictures("_Canvas/AboutView", "finance-about",
             {about + "TitleBar/Title", about + "Version", about + "SiteButton/Text", about + "CommentsButton/Text"});
    EXPECT_EQ(UiHarness::ReadText(about + "Version"), "Version " + dataManager->GetGameVersion());
    auto* view = UiHarness::FindComponent<AboutView>("_Canvas/AboutView");
    // The same view is used for the tap and both holds, so it must stay open until the test ends.
    ASSERT_TRUE(view);
    // A press released with no frame between counts as a short tap, which opens the system
    // information.
    view->IconPressing();
    view->IconPressed();
    Pictures("_Canvas/ParametersView", "finance-about-systeminfo", {"_Canvas/ParametersView/TitleBar/Title"});
    EXPECT_EQ(UiHarness::ReadText("_Canvas/ParametersView/TitleBar/Title"), "System information");
    CloseNewest();

    // The total is static, so the test measures the gain from here instead of assuming it starts
    // at zero.
    const int coins = ZorbaloOptions::totalCoins;
    view->IconPressing();
    // The icon is held with no release: the prize comes from the frames that pass, not from
    // letting go.
    harness->RunFrames(192);
    Pictures("_Canvas/DialogPopUpSimple", "finance-about-prize", {});
    EXPECT_EQ(UiHarness::ReadText("_Canvas/DialogPopUpSimple/Panel/Description"),
              "You found the hidden prize: 200 coins are yours.");
    EXPECT_EQ(ZorbaloOptions::totalCoins, coins + 200);
    CloseNewest();
    view->IconPressing();
    harness->RunFrames(192);
    Pictures("_Canvas/DialogPopUpSimple", "finance-about-sorry", {});
    EXPECT_EQ(UiHarness::ReadText("_Canvas/DialogPopUpSimple/Panel/Description"), "This prize has already been won.");
    // Compared with the total from before the first hold; a second award would make it coins +
    // 400.
    EXPECT_EQ(ZorbaloOptions::totalCoins, coins + 200) << "the prize is given once";
}

TEST_F(FinanceScreensPicturesTest, TheAboutScreenInPortuguese) {
    // Chosen before the screen opens, so its texts are Portuguese from the start.
    UseLanguage("PT-PT");
    controller->ShowAboutView();
    const std::string about = "_Canvas/AboutView/";
    Pictures("_Canvas/AboutView", "finance-about-pt",
             {about + "TitleBar/Title", about + "Version", about + "SiteButton/Text", about + "CommentsButton/Text"});
    EXPECT_EQ(UiHarness::ReadText(about + "Version"), "Versão " + dataManager->GetGameVersion());
    EXPECT_EQ(UiHarness::ReadText(about + "SiteButton/Text"), "Site oficial");
    EXPECT_EQ(UiHarness::ReadText(about + "CommentsButton/Text"), "Comentários e ideias");
}

TEST_F(FinanceScreensPicturesTest, TheCoachScore) {
    club = MakeHumanClub("Clube Alvorada", 20000, 0);
    club->Coach()->totalSocialPoints = 48210;
    club->Coach()->coachSeason.seasonPoints = 3175;
    dataManager->properties.isSocialGame = true;
    // Unlike the other Show calls here, this one returns a task, which is handed to the canvas to
    // run.
    platform::StartTask(Canvas(), controller->ShowCoachScoreView(), "Test.ShowCoachScoreView");
    const std::string block = "_Canvas/ScoreView/Coach/";
    Pictures("_Canvas/ScoreView", "finance-score",
             {block + "Name", block + "CurrentScore", block + "SeasonScore", block + "NewScore"});
    EXPECT_EQ(UiHarness::ReadText(block + "Name"), "Rui Tavares");
    EXPECT_EQ(UiHarness::ReadText(block + "CurrentScore"), "Points so far: 48210");
    EXPECT_EQ(UiHarness::ReadText(block + "SeasonScore"), "Points this season: 3175");
    // The new total is the sum of the two scores above: 48,210 + 3,175 = 51,385. Points are shown
    // without a thousands separator, unlike seats.
    EXPECT_EQ(UiHarness::ReadText(block + "NewScore"), "New total: 51385");
}

} // namespace
} // namespace zorbalo::testing
