// The bank statement and the gate incomes through the harness: rows built once the grid reports its size, newest
// first, with alternating shading from a light first row; the screen transparent until 0.2 s after that; the
// texts of each row in the culture's number forms; empty lists; and a gate against a club that has left the
// world.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Util.h"
#include "model/TicketIncome.h"
#include "platform/services/Culture.h"
#include "platform/ui/Image.h"
#include "screens/club/BankView.h"
#include "screens/club/FinanceScreensFixture.h"
#include "screens/club/TicketsView.h"

namespace zorbalo::testing {
namespace {

constexpr const char* kBank = "_Canvas/BankView";
constexpr const char* kBankRows = "_Canvas/BankView/TablePanel/Viewport/Content";
constexpr const char* kTickets = "_Canvas/TicketsView";
constexpr const char* kTicketRows = "_Canvas/TicketsView/TablePanel/Viewport/Content";

class BankAndTicketsViewTest : public FinanceScreensTest {
protected:
    void SetUp() override {
        FinanceScreensTest::SetUp();
        // A culture unlike the default one, so that the rows are seen to take its marks.
        platform::Culture::SetCurrent(platform::Culture{".", "\u2212", ","});
    }
    void TearDown() override {
        platform::Culture::SetCurrent(platform::Culture{});
        FinanceScreensTest::TearDown();
    }

    static platform::UiColor Shade(platform::GameObject* row) {
        return row->FindPath("DisplayBackground")->GetComponent<platform::Image>()->color;
    }
    void ExpectAlternatingShading(const std::vector<platform::GameObject*>& rows) const {
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(Shade(rows[i]), i % 2 == 0 ? dataManager->COLOR_OBSCURE_LIST_LIGHT
                                                 : dataManager->COLOR_OBSCURE_LIST_DARK)
                << "row " << i;
    }
};

TEST_F(BankAndTicketsViewTest, TheStatementListsEveryMovementNewestFirstOnceTheGridHasItsSize) {
    club = MakeHumanClub("Clube Alvorada", 15000, 2000000);
    club->MoneyTransaction(750000, TransactionType::Sponsorship, false);
    club->PaySalaries();
    club->MoneyTransaction(-1000000, TransactionType::Stadium, false);
    const auto& lines = *club->TeamBank()->transactions;
    ASSERT_EQ(lines.Count(), 4);

    controller->ShowBankAccount(club->TeamBank());
    auto* view = UiHarness::FindComponent<BankView>(kBank);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->listFilled) << "no rows before the grid reports a size";
    EXPECT_EQ(Opacity(kBank), 0.0f);
    // The first frame's layout gives the grid its size; the rows follow, and the screen shows 0.2 s later.
    harness->RunUntil([&] { return view->listFilled; }, 8);
    ASSERT_TRUE(view->listFilled);
    EXPECT_EQ(Opacity(kBank), 0.0f);
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    EXPECT_EQ(Opacity(kBank), 1.0f);

    const auto rows = ListRowsAt(kBankRows);
    ASSERT_EQ(rows.size(), 4u);
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto line = lines.Get(3 - static_cast<int>(r));
        EXPECT_EQ(CellText(rows[r], "Description"), line->GetDescription()) << r;
        EXPECT_EQ(CellText(rows[r], "Movement"), Util::MoneyString(line->Amount())) << r;
        EXPECT_EQ(CellText(rows[r], "Balance"), Util::MoneyString(line->CurrentBalance())) << r;
    }
    EXPECT_EQ(CellText(rows[0], "Description"), "Stadium expansion");
    EXPECT_EQ(CellText(rows[0], "Movement"), "€\u00A0\u22121.000.000");
    EXPECT_EQ(CellText(rows[2], "Movement"), "€\u00A0750.000");
    EXPECT_EQ(CellText(rows[3], "Balance"), "€\u00A02.000.000");
    ExpectAlternatingShading(rows);

    // Built once: a later change of the grid's size adds nothing.
    view->OnGridChanged();
    harness->RunFrames(2);
    EXPECT_EQ(ListRowsAt(kBankRows).size(), 4u);
}

TEST_F(BankAndTicketsViewTest, EmptyListsShowNoRowsAndTheScreenStillShows) {
    club = MakeHumanClub("Clube Alvorada", 15000, 0);
    club->TeamBank()->transactions->Clear();
    controller->ShowBankAccount(club->TeamBank());
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    ASSERT_TRUE(UiHarness::FindComponent<BankView>(kBank)->listFilled);
    EXPECT_TRUE(ListRowsAt(kBankRows).empty());
    EXPECT_EQ(Opacity(kBank), 1.0f);

    controller->ShowTicketsView(club->teamTicketIncomeList);
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    ASSERT_TRUE(UiHarness::FindComponent<TicketsView>(kTickets)->listFilled);
    EXPECT_TRUE(ListRowsAt(kTicketRows).empty()) << "the template's grid holds no row of its own";
    EXPECT_EQ(Opacity(kTickets), 1.0f);

    // A bank without a statement at all, as a damaged world might give, is an empty list too.
    controller->ShowBankAccount(nullptr);
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    EXPECT_EQ(CountLogged(platform::LogLevel::Error), 0);
}

TEST_F(BankAndTicketsViewTest, TheGatesAreListedNewestFirstAndOneAgainstAGoneClubHasNoNameNorShirt) {
    club = MakeHumanClub("Clube Alvorada", 40000, 0);
    auto visitor = MakeClub("Atlético Serrano");
    auto gone = MakeClub("Desportivo Extinto");
    auto& gates = *club->teamTicketIncomeList;
    gates.Add(std::make_shared<TicketIncome>(visitor, "League", 25, 38250, 956250));
    gates.Add(std::make_shared<TicketIncome>(gone, "National Cup", 30, 1234567, 37037010));
    gates.Add(std::make_shared<TicketIncome>(visitor, "International Cup", 40, 900, 36000));
    gone.reset(); // the club leaves the world: only the gate's weak link named it

    controller->ShowTicketsView(club->teamTicketIncomeList);
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    const auto rows = ListRowsAt(kTicketRows);
    ASSERT_EQ(rows.size(), 3u);
    struct Expected {
        const char* name;
        const char* match;
        const char* tickets;
        const char* attendance;
        const char* income;
        bool shirt;
    };
    const Expected expected[] = {{"Atlético Serrano", "International Cup", "€\u00A040", "900", "€\u00A036.000", true},
                                 {"", "National Cup", "€\u00A030", "1.234.567", "€\u00A037.037.010", false},
                                 {"Atlético Serrano", "League", "€\u00A025", "38.250", "€\u00A0956.250", true}};
    for (size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(CellText(rows[r], "Opponent/Name"), expected[r].name);
        EXPECT_EQ(CellText(rows[r], "Match"), expected[r].match);
        EXPECT_EQ(CellText(rows[r], "Tickets"), expected[r].tickets);
        EXPECT_EQ(CellText(rows[r], "Attendance"), expected[r].attendance);
        EXPECT_EQ(CellText(rows[r], "Income"), expected[r].income);
        auto* shirt = rows[r]->FindPath("Opponent/Shirt")->GetComponent<platform::Image>();
        EXPECT_EQ(shirt->enabled, expected[r].shirt);
        if (expected[r].shirt) {
            EXPECT_TRUE(shirt->sprite);
        }
    }
    ExpectAlternatingShading(rows);
}

} // namespace
} // namespace zorbalo::testing
