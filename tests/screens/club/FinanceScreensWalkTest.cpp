// A coach's walk through the finance screens as a player taps them, headless, from the club screen's finance
// menu: the stadium of a 5,000-seat club with 51,000,000 grown block by block until it is full, the club
// screen's money and seats redrawn after it, the statement that lists those purchases, the gate incomes, and
// the about screen's tap and holds with the real pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Player.h"
#include "model/TicketIncome.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "screens/club/AboutView.h"
#include "screens/club/TeamMainFixture.h"
#include "ui/ParametersView.h"

namespace zorbalo::testing {
namespace {

constexpr const char* kStadium = "_Canvas/StadiumView";
constexpr const char* kPopUp = "_Canvas/DialogPopUpSimple";
constexpr const char* kClubScreen = "_Canvas/TeamMainView";

class FinanceScreensWalkTest : public TeamMainTest {
protected:
    // A press on the element held for `frames` frames, then the release.
    void Hold(const std::string& path, int frames) {
        platform::Input::pointerPosition = UiHarness::CenterOf(UiHarness::Find(path));
        platform::Input::primaryPointerDown = true;
        platform::Input::primaryPointerHeld = true;
        harness->RunFrames(frames);
        platform::Input::primaryPointerUp = true;
        platform::Input::primaryPointerHeld = false;
        harness->RunFrames(1);
    }
    // Opens the club screen's finance menu and taps one of its entries.
    void FinanceEntry(const std::string& item) {
        ASSERT_TRUE(harness->Press(std::string(kClubScreen) + "/MainButtons/FinanceButton"));
        harness->RunFrames(2);
        ASSERT_TRUE(harness->Press(std::string(kClubScreen) + "/MenuPanel/MenuFrame/MenuGroup/" + item));
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
    }
};

TEST_F(FinanceScreensWalkTest, AClubGrowsItsStadiumToTheFullFromTheClubScreenThenReadsItsBooksAndTheAboutScreen) {
    // The human coach's club at home on a league day, its season's sponsorship already paid.
    MakeDivisions(1, 4);
    const auto entry = MakeEntry(MatchType::League, CompetitionType::League);
    const auto club = MakeHuman(divisions[0]->teams.Get(0), 51000000, 5000);
    human = club;
    const auto visitor = divisions[0]->teams.Get(1);
    match = AddMatch(club, visitor, entry);
    AddMatch(divisions[0]->teams.Get(2), divisions[0]->teams.Get(3), entry);
    club->teamMatch.SetPrepared(false);
    club->teamSeason.SetReceivedSponsorship(true);
    // Salaries fixed for a while: with this much money an underpaid player would demand a raise, and a refused
    // raise sells him, which the statement would list.
    for (const auto& item : *club->Players()) static_cast<Player*>(item.get())->SetLockedFor(10);
    club->teamTicketIncomeList->Add(std::make_shared<TicketIncome>(visitor, "League", 20, 4800, 96000));
    ASSERT_TRUE(Open());
    ClubTurn::AnswerAll(*harness);
    harness->RunFrames(2);
    ASSERT_EQ(club->Money(), 51000000);

    // 1-2: the stadium from the finance menu, bought full.
    FinanceEntry("TEAM_FINANCESTADIUMBUTTON");
    ASSERT_TRUE(UiHarness::Find(kStadium));
    EXPECT_FALSE(UiHarness::Find(std::string(kClubScreen) + "/MenuPanel")->activeSelf()) << "the menu hides";
    std::vector<std::string> paid;
    for (int purchase = 0; purchase < 25; ++purchase) {
        auto* buy = UiHarness::FindComponent<platform::Button>(std::string(kStadium) + "/BuyButton");
        ASSERT_TRUE(buy);
        if (!buy->interactable) break;
        paid.push_back(UiHarness::ReadText(std::string(kStadium) + "/InfoPanel/SeatCostValue"));
        ASSERT_TRUE(harness->Press(std::string(kStadium) + "/BuyButton"));
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        ASSERT_TRUE(harness->Press(std::string(kPopUp) + "/Panel/Buttons/YesButton"));
        harness->RunFrames(2);
    }
    std::vector<int64_t> prices;
    for (auto [count, price] : {std::pair{3, 1000000}, std::pair{6, 2000000}, std::pair{4, 3000000},
                                std::pair{6, 4000000}})
        prices.insert(prices.end(), count, price);
    std::vector<std::string> expected;
    for (int64_t price : prices) expected.push_back(Util::MoneyString(price));
    EXPECT_EQ(paid, expected);
    EXPECT_EQ(club->Money(), 0);
    EXPECT_EQ(club->stadium->NumberSeats(), 100000);
    EXPECT_EQ(UiHarness::ReadText(std::string(kStadium) + "/InfoPanel/CashValue"), "€\u00A00");
    EXPECT_FALSE(UiHarness::FindComponent<platform::Button>(std::string(kStadium) + "/BuyButton")->interactable);

    // 3: back to the club screen, which shows the new figures.
    ASSERT_TRUE(harness->Press(std::string(kStadium) + "/BackButton"));
    harness->RunFrames(2);
    EXPECT_FALSE(UiHarness::Find(kStadium));
    TeamMainView* screen = ClubTurn::ClubScreens().back();
    EXPECT_EQ(screen->bankAmount->text, "€\u00A00");
    EXPECT_EQ(screen->myStadium->text, "100,000 seats");

    // 4: the statement's first 19 rows are the purchases, newest first, above the initial money.
    FinanceEntry("TEAM_FINANCEBANKBUTTON");
    const auto rows = ListRowsAt("_Canvas/BankView/TablePanel/Viewport/Content");
    ASSERT_EQ(rows.size(), 20u);
    int64_t balance = 0;
    for (int r = 0; r < 19; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(CellText(rows[r], "Description"), "Stadium expansion");
        EXPECT_EQ(CellText(rows[r], "Movement"), Util::MoneyString(-prices[static_cast<size_t>(18 - r)]));
        EXPECT_EQ(CellText(rows[r], "Balance"), Util::MoneyString(balance));
        balance += prices[static_cast<size_t>(18 - r)];
    }
    EXPECT_EQ(CellText(rows[0], "Movement"), "€\u00A0-4,000,000");
    EXPECT_EQ(CellText(rows[19], "Movement"), "€\u00A051,000,000");
    ASSERT_TRUE(harness->Press("_Canvas/BankView/BackButton"));
    harness->RunFrames(2);

    // 5: the gate incomes from the finance menu, then the about screen.
    FinanceEntry("TEAM_FINANCETICKETSBUTTON");
    const auto gates = ListRowsAt("_Canvas/TicketsView/TablePanel/Viewport/Content");
    ASSERT_EQ(gates.size(), 1u);
    EXPECT_EQ(CellText(gates[0], "Opponent/Name"), visitor->Name());
    ASSERT_TRUE(harness->Press("_Canvas/TicketsView/BackButton"));
    harness->RunFrames(2);

    controller->ShowAboutView();
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    const std::string icon = "_Canvas/AboutView/Icon";
    ASSERT_TRUE(harness->Press(icon)) << "a short tap";
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    auto* info = UiHarness::FindComponent<ParametersView>("_Canvas/ParametersView");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->titleText->text, "System information");
    info->Close();
    harness->RunFrames(2);

    Hold(icon, 200);
    EXPECT_EQ(ZorbaloOptions::totalCoins, 200);
    EXPECT_FALSE(UiHarness::Find("_Canvas/ParametersView")) << "a hold is no tap";
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    EXPECT_EQ(UiHarness::ReadText(std::string(kPopUp) + "/Panel/TitleBar/Title"), "Congratulations!");
    ASSERT_TRUE(harness->Press(std::string(kPopUp) + "/Panel/Buttons/OkButton"));
    harness->RunFrames(2);

    Hold(icon, 200);
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    EXPECT_EQ(UiHarness::ReadText(std::string(kPopUp) + "/Panel/TitleBar/Title"), "Sorry");
    EXPECT_EQ(ZorbaloOptions::totalCoins, 200);
}

} // namespace
} // namespace zorbalo::testing
