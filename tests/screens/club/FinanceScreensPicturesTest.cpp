// Pictures of the finance and information screens as a coach sees them, at a portrait phone's, a landscape
// phone's and a desktop window's size: a statement with money in and out, the gates of three home matches, the
// stadium with a block to buy and full, the about screen with its system information and both prize pop-ups,
// and the coach score. Each also checks that nothing of the screen lies outside its canvas and that the texts
// that matter were drawn whole on one line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/TicketIncome.h"
#include "screens/club/AboutView.h"
#include "screens/club/FinanceScreensFixture.h"

namespace zorbalo::testing {
namespace {

class FinanceScreensPicturesTest : public FinanceScreensTest {
protected:
    // The screen at the three sizes, each with no geometry fault and each named text drawn on one line, not cut.
    void Pictures(const std::string& screen, const std::string& name, const std::vector<std::string>& texts) {
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        platform::GameObject* root = UiHarness::Find(screen);
        ASSERT_TRUE(root) << screen;
        SaveAtThreeSizes(name, [&](const std::string& size) {
            EXPECT_EQ(UiHarness::GeometryErrors(root), std::vector<std::string>{}) << size;
            for (const std::string& path : texts) {
                auto* text = UiHarness::FindComponent<platform::Text>(path);
                ASSERT_TRUE(text) << path;
                int width = 0, drawn = 0;
                const auto lines = UiHarness::DrawnLines(text, &width, &drawn);
                EXPECT_EQ(lines.size(), 1u) << size << " " << path << ": \"" << text->text << "\"";
                EXPECT_LE(drawn, width) << size << " " << path << " is cut";
            }
        });
    }
    void CloseNewest() {
        if (auto* view = NewestScreen()->GetComponent<ZorView>()) view->Close();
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
    club->MoneyTransaction(-12500000, TransactionType::Other, false);
    controller->ShowBankAccount(club->TeamBank());
    const std::string row = "_Canvas/BankView/TablePanel/Viewport/Content/TransactionRow/";
    Pictures("_Canvas/BankView", "finance-bank", {row + "Movement", row + "Balance"});
    CloseNewest();

    auto& gates = *club->teamTicketIncomeList;
    gates.Add(std::make_shared<TicketIncome>(a, "League", 25, 18250, 456250));
    gates.Add(std::make_shared<TicketIncome>(b, "National Cup", 30, 20000, 600000));
    gates.Add(std::make_shared<TicketIncome>(c, "International Cup", 45, 19876, 894420));
    controller->ShowTicketsView(club->teamTicketIncomeList);
    const std::string gate = "_Canvas/TicketsView/TablePanel/Viewport/Content/TicketRow/";
    Pictures("_Canvas/TicketsView", "finance-tickets",
             {gate + "Opponent/Name", gate + "Match", gate + "Tickets", gate + "Attendance", gate + "Income"});
}

TEST_F(FinanceScreensPicturesTest, TheStadiumWithABlockToBuyAndFull) {
    club = MakeHumanClub("Clube Alvorada", 45000, 7350000);
    controller->ShowStadiumView(club, {});
    const std::string panel = "_Canvas/StadiumView/InfoPanel/";
    const std::vector<std::string> texts = {panel + "SeatsValue", panel + "SeatCostHeader", panel + "SeatCostValue",
                                            panel + "CashValue", "_Canvas/StadiumView/BuyButton/Text"};
    Pictures("_Canvas/StadiumView", "finance-stadium", texts);
    CloseNewest();

    club->stadium->SetNumberSeats(100000);
    controller->ShowStadiumView(club, {});
    Pictures("_Canvas/StadiumView", "finance-stadium-full", {panel + "SeatsValue", panel + "SeatCostHeader"});
    CloseNewest();

    // The longest texts of the four languages.
    UseLanguage("ES");
    club->stadium->SetNumberSeats(45000);
    controller->ShowStadiumView(club, {});
    Pictures("_Canvas/StadiumView", "finance-stadium-es", texts);
}

TEST_F(FinanceScreensPicturesTest, TheAboutScreenItsSystemInformationAndBothPrizes) {
    controller->ShowAboutView();
    const std::string about = "_Canvas/AboutView/";
    Pictures("_Canvas/AboutView", "finance-about",
             {about + "TitleBar/Title", about + "Version", about + "SiteButton/Text", about + "CommentsButton/Text"});
    auto* view = UiHarness::FindComponent<AboutView>("_Canvas/AboutView");
    view->IconPressing();
    view->IconPressed();
    Pictures("_Canvas/ParametersView", "finance-about-systeminfo", {});
    CloseNewest();

    view->IconPressing();
    harness->RunFrames(192);
    Pictures("_Canvas/DialogPopUpSimple", "finance-about-prize", {});
    CloseNewest();
    view->IconPressing();
    harness->RunFrames(192);
    Pictures("_Canvas/DialogPopUpSimple", "finance-about-sorry", {});
}

TEST_F(FinanceScreensPicturesTest, TheAboutScreenInPortuguese) {
    UseLanguage("PT-PT");
    controller->ShowAboutView();
    const std::string about = "_Canvas/AboutView/";
    Pictures("_Canvas/AboutView", "finance-about-pt",
             {about + "TitleBar/Title", about + "Version", about + "SiteButton/Text", about + "CommentsButton/Text"});
}

TEST_F(FinanceScreensPicturesTest, TheCoachScore) {
    club = MakeHumanClub("Clube Alvorada", 20000, 0);
    club->Coach()->totalSocialPoints = 48210;
    club->Coach()->coachSeason.seasonPoints = 3175;
    dataManager->properties.isSocialGame = true;
    platform::StartTask(Canvas(), controller->ShowCoachScoreView(), "Test.ShowCoachScoreView");
    const std::string block = "_Canvas/ScoreView/Coach/";
    Pictures("_Canvas/ScoreView", "finance-score",
             {block + "Name", block + "CurrentScore", block + "SeasonScore", block + "NewScore"});
}

} // namespace
} // namespace zorbalo::testing
