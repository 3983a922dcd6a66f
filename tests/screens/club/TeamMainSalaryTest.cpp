// The club screen's salary and sale dialogs: the raise demand at the start of a turn, the salary picker and
// the proposal, the sale to the best bidder, the squad row selection and the player card's actions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TeamMainFixture.h"

#include "foundation/Util.h"
#include "model/ListOfPlayers.h"
#include "model/Player.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "screens/club/PlayerDetailsView.h"
#include "ui/PickerScrollList.h"
#include "ui/ZorView.h"
#include "world/DataManager.h"
#include "world/GameConstants.h"
#include "world/GameProperties.h"

namespace zorbalo::testing {
namespace {

using Answer = ClubTurn::Answer;

// Checks how the club screen asks for, changes and refuses salaries and how it sells a player, by
// driving a real screen over a small world. SetUp builds the world, opens the screen and closes
// its first pop-ups, so a test starts with no demand pending. A test then shapes one player, the
// club's money and a bid through the helpers, triggers the screen directly or by a button press,
// answers the pop-ups and reads the result back from the player, the club and the drawn row. The
// world has to exist before the screen opens, and frames have to run before a pop-up can be
// answered.
class SalaryTest : public TeamMainTest {
protected:
    void SetUp() override {
        TeamMainTest::SetUp();
        MakeWorld();
        // This team places the bids in these tests. Keeping it here lets a test compare its name
        // and its average salary with what the screen reports.
        bidder = divisions[0]->teams.Get(2);
        view = Open();
        ASSERT_NE(view, nullptr);
        // Pop-ups from opening the screen would otherwise be on top and be taken for the one a
        // test waits for.
        ClubTurn::AnswerAll(*harness, Answer::No);
        ASSERT_EQ(ClubTurn::TopPopUp(), nullptr);
        // -1 stands for "no demand"; the tests rely on it to tell a check that found nobody from
        // one that set an amount.
        ASSERT_EQ(view->playerSalaryDemand, -1) << "a fairly paid squad demands nothing";
    }
    void TearDown() override {
        // The reference to the team is dropped before the base class takes the world down, so the
        // fixture does not keep a team alive past it.
        bidder.reset();
        TeamMainTest::TearDown();
    }

    std::shared_ptr<Player> PlayerAt(int index) const { return human->Players()->Player(index); }
    int SquadSize() const { return human->Players()->Count(); }

    // Every player but this one has a contract that keeps him from demanding; he is paid `salary`.
    void OnlyCandidate(const std::shared_ptr<Player>& player, int64_t salary) {
        // The loop also locks the chosen player, so unlocking him has to come after it.
        for (const auto& item : *human->Players()) std::static_pointer_cast<Player>(item)->SetLockedFor(1);
        player->SetLockedFor(0);
        // The salary is set without starting a new lock. A lock would keep him from demanding,
        // just like the rest of the squad.
        player->ChangeSalaryWithoutBlocking(salary);
    }
    // The club's money set to exactly this amount.
    void SetMoney(int64_t money) { human->InitBank(money - human->Money()); }
    // The fair salary the demand check works from.
    static int64_t FairOf(const Player& player) {
        // The second argument caps the result. It comes from the player himself here, so the value
        // can differ from one worked out with PLAYER_SALARY_MAX.
        return Player::GetFairSalary(player.skill, player.MaxSalaryIncrease());
    }
    void GiveBid(const std::shared_ptr<Player>& player, int64_t value) {
        // A bid has two parts, the team and the value. Clearing the team alone is how the tests
        // say that nobody wants the player, whatever value is left behind.
        player->SetBestOfferTeam(bidder.get());
        player->SetBestOfferValue(value);
    }
    // Makes every player of the club unsellable (the squad's accountable players below the minimum).
    void MakeUnsellable() { human->ChangeNumPlayersAccountable(PlayerPosition::Defender, -11); }

    platform::GameObject* SalaryPanel() const { return view->changeSalaryPanel.Get(); }
    // Looks the column up afresh on each call and gives null when the picker or the column is not
    // found, which Shown turns into "?".
    PickerScrollList* Column(int index) const {
        platform::GameObject* picker = view->salaryPanelContent->FindPath("SalaryPanelMain/SalaryArea/SalaryPicker");
        platform::GameObject* column =
            picker ? picker->FindPath(index == 0 ? "ColumnList/FirstColumn" : "ColumnList/SecondColumn") : nullptr;
        return column ? column->GetComponent<PickerScrollList>() : nullptr;
    }
    // The names of the two columns' current items.
    std::string Shown(int index) const {
        const PickerScrollList* column = Column(index);
        if (!column || !column->content) return "?";
        const platform::GameObject* items = column->content->gameObject();
        // CurrentItem counts only live children, so inactive and destroyed ones must not advance
        // the index. If child 0 is inactive and the current item is 0, the answer is the name of
        // child 1.
        int live = 0;
        for (int i = 0; i < items->ChildCount(); ++i) {
            const platform::GameObject* item = items->Child(i);
            if (!item->activeSelf() || item->IsDestroyed()) continue;
            if (live++ == column->CurrentItem()) return item->name;
        }
        return "?";
    }
    void OpenSalaryDialog(const std::shared_ptr<Player>& player) {
        // The selection is set directly, without tapping a row, because ChangeSalaryPressed works
        // on selectedPlayer and no card should open here.
        view->selectedPlayer = player;
        view->ChangeSalaryPressed();
        harness->RunFrames(2);
    }
    // Answers the newest pop-up once it shows.
    bool Press(Answer answer) {
        // The pop-up needs its frames to show before it takes a press, and one more frame
        // afterwards lets the answer take effect. The result is false when the answer could not be
        // pressed, so callers assert on it.
        harness->RunFrames(ClubTurn::kShowFrames);
        const bool pressed = ClubTurn::Press(*harness, ClubTurn::TopPopUp(), answer);
        harness->RunFrames(1);
        return pressed;
    }
    // A card for the actions the club screen is asked to carry out, showing `player`.
    PlayerDetailsView* MakeCard(const std::shared_ptr<Player>& player) {
        platform::GameObject* object = platform::GameObject::Create("PlayerCard", Canvas());
        // The group is what hides and shows the card: its alpha goes to 0 while the salary dialog
        // is open and back to 1 afterwards.
        object->AddComponent<platform::CanvasGroup>();
        auto* card = object->AddComponent<PlayerDetailsView>();
        card->myPlayer = player;
        return card;
    }
    // Reads the text as drawn in the squad list, not the player's own data, so it reveals a row
    // that was not redrawn. A missing row, child or text gives "?", which no expected amount
    // equals.
    std::string RowText(const std::shared_ptr<Player>& player, const std::string& child) const {
        const auto row = view->playerObjList.find(player);
        if (row == view->playerObjList.end() || !row->second) return "?";
        platform::GameObject* object = row->second->FindPath(child);
        auto* text = object ? object->GetComponent<platform::Text>() : nullptr;
        return text ? text->text : "?";
    }

    std::shared_ptr<Team> bidder;
    TeamMainView* view = nullptr;
};

// ---- Arithmetic -------------------------------------------------------------------------------------------

TEST(SalaryArithmetic, DemandIsTheFairSalaryWithATwentyPercentRaiseInHundredsWithinTheAllowedSalaries) {
    struct Case {
        int64_t fair, demand;
    } cases[] = {
        {4300, 5200},     // 5160 rounds up
        {4200, 5000},     // 5040 rounds down
        {100, 100},       // 120 rounds to 100
        {0, 100},         // never below the lowest salary
        {166600, 199900}, // 199,920
        {180500, 200000}, // 216,600 would be above the highest salary
    };
    // The raise comes first, then the rounding, then the limits. For 0 the raise and the rounding
    // leave 0, and only the lower limit makes it 100. Results are whole hundreds, which the picker
    // can show without loss.
    for (const Case& c : cases) EXPECT_EQ(TeamMainView::SalaryDemandFor(c.fair), c.demand) << "fair " << c.fair;
}

TEST(SalaryArithmetic, TheMoneyGateIsSixTimesTheSalariesInSinglePrecisionAndNotANumberIsBelowIt) {
    // The literals are rounded before the division: floats near 100,000,000 are 8 apart, so
    // 100,000,001 becomes 100,000,000 and 99,999,990 becomes 99,999,992. Near 6 floats are about
    // 4.8e-7 apart. The first quotient lies about 1.2e-7 below 6 and rounds to it; the second lies
    // about 6.0e-7 below and stays under it.
    struct Case {
        float money, salaries;
        bool covers;
    } cases[] = {
        {600000.0f, 100000.0f, true},
        {599999.0f, 100000.0f, false},
        // One short of six times 16,666,667, but the single-precision quotient rounds to 6.
        {100000001.0f, 16666667.0f, true},
        {99999990.0f, 16666667.0f, false},
        {0.0f, 0.0f, false}, // 0 / 0
        {1.0f, 0.0f, true},  // no salaries at all
        {-1.0f, 0.0f, false},
    };
    // The last three cases rest on floating-point division by zero: 0 / 0 is not a number and
    // fails every comparison, 1 / 0 is plus infinity and passes, -1 / 0 is minus infinity and
    // fails. Integer arithmetic could not express them.
    for (const Case& c : cases)
        EXPECT_EQ(TeamMainView::MoneyCoversSalaries(c.money, c.salaries), c.covers)
            << c.money << " / " << c.salaries;
}

TEST(SalaryArithmetic, AutoScrollMovesTheListJustEnoughToShowTheRow) {
    // h is the height of a row, n the number of rows, i the row to show and v the height of the
    // view. Positions run from 1 at the top of the list to 0 at the bottom.
    struct Case {
        const char* what;
        float current, h;
        int n, i;
        float v, expected;
    } cases[] = {
        {"every row fits", 0.3f, 40.0f, 10, 9, 400.0f, 1.0f},
        {"a row above the view: its top at the view's top", 0.0f, 40.0f, 30, 10, 400.0f, 1.0f - 40.0f / 800.0f * 10},
        {"a row below the view: its bottom at the view's bottom", 1.0f, 40.0f, 30, 20, 400.0f, 40.0f / 800.0f * 9},
        {"a row in view: no move", 0.5f, 40.0f, 30, 15, 400.0f, 0.5f},
        {"the first row: the top", 0.2f, 40.0f, 30, 0, 400.0f, 1.0f},
        {"the last row: the bottom", 0.8f, 40.0f, 30, 29, 400.0f, 0.0f},
        // A view lower than a row: the bounds cross (lower 1 - 10/1170 x 5, upper 10/1170 x 24) and the upper
        // one, tested last, wins.
        {"a view lower than one row", 1.0f, 40.0f, 30, 5, 30.0f, 40.0f / 1170.0f * 24},
    };
    // The scroll range is n x h - v, here 30 x 40 - 400 = 800. Row 10 starts 400 below the top, so
    // its position is 1 - 400 / 800 = 0.5. Row 20 has 9 rows under it, 360 in height, so its
    // position is 360 / 800 = 0.45. At 0.5 the view spans 400 to 800 and row 15, from 600 to 640,
    // needs no move.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TeamMainView::ScrollPositionToShowRow(c.current, c.h, c.n, c.i, c.v), c.expected) << c.what;
}

// ---- The raise demand at the start of a turn ----------------------------------------------------------------

TEST_F(SalaryTest, APlayerWhoseRaiseWouldTakeTheMoneyBelowSixTimesTheSalariesIsPassedOver) {
    // The first candidate in the squad's order has a large raise to ask for, the second a small one; the money
    // is exactly six times the salaries after the second one's raise.
    const auto first = PlayerAt(3);
    // The order matters: the expensive player has to come earlier in the squad, or the test could
    // not show that the check goes on after passing someone over.
    const auto second = PlayerAt(12);
    first->skill = 99;
    second->skill = 10;
    // Half of the fair salary leaves a large gap, so his raise alone takes the salaries beyond
    // what the money covers in both halves of the test.
    OnlyCandidate(first, Player::GetFairSalary(99, DataManager::PLAYER_SALARY_MAX) / 2);
    second->SetLockedFor(0);
    // Five sixths of the fair salary is the point where no raise is asked for; 100 less puts him
    // just under it, with the smallest gap that is still a demand in whole hundreds.
    second->ChangeSalaryWithoutBlocking(Player::GetFairSalary(10, DataManager::PLAYER_SALARY_MAX) * 5 / 6 - 100);
    ASSERT_GT(FairOf(*first) - first->Salary(), FairOf(*second) - second->Salary());
    // The total counts his fair salary, not the higher sum he then asks for. The pop-up below
    // names the demand, 20 percent above the fair salary, although the money was measured against
    // the fair one.
    const int64_t afterSecond = human->GetTotalSalaries() - second->Salary() + FairOf(*second);

    // One unit short is a visible difference only while the amounts are small enough for single
    // precision, which holds whole numbers exactly up to 16,777,216.
    SetMoney(6 * afterSecond - 1);
    view->CheckPlayerSalaries();
    EXPECT_EQ(ClubTurn::TopPopUp(), nullptr) << "one below six times: nobody asks";
    EXPECT_EQ(view->playerSalaryDemand, -1);

    SetMoney(6 * afterSecond);
    view->CheckPlayerSalaries();
    DialogPopUpView* popUp = ClubTurn::TopPopUp();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(view->playerSalaryDemand, TeamMainView::SalaryDemandFor(FairOf(*second)));
    EXPECT_NE(ClubTurn::TextOf(popUp).find(second->Name()), std::string::npos) << ClubTurn::TextOf(popUp);
    EXPECT_NE(ClubTurn::TextOf(popUp).find(Util::MoneyString(view->playerSalaryDemand)), std::string::npos);
    EXPECT_EQ(ClubTurn::TitleOf(popUp), "Salary raise");
}

TEST_F(SalaryTest, APlayerWhosePayTimesOnePointTwoReachesHisFairSalaryDemandsNothing) {
    // A skill whose fair salary is a multiple of 600, so that a salary of five sixths of it is exact.
    const auto player = PlayerAt(5);
    int skill = 1;
    // If no skill fits, the loop ends at 100 and the assertion after it stops the test before a
    // meaningless salary is used.
    for (; skill < 100; ++skill)
        if (Player::GetFairSalary(skill, DataManager::PLAYER_SALARY_MAX) % 600 == 0) break;
    ASSERT_LT(skill, 100);
    player->skill = skill;
    const int64_t fair = Player::GetFairSalary(skill, DataManager::PLAYER_SALARY_MAX);
    // Far more than six times the salaries, so that only the comparison with the fair salary
    // decides.
    SetMoney(1'000'000'000);

    // For a fair salary of 4200 this is 3500, and 3500 x 1.2 is exactly 4200: no demand. Dividing
    // first is exact because the fair salary is a multiple of 600.
    OnlyCandidate(player, fair / 6 * 5);
    // `fair` was worked out with the highest salary as the cap, FairOf with the player's own. They
    // have to agree, or the boundary tested here would not be the one the check uses.
    ASSERT_EQ(FairOf(*player), fair);
    view->CheckPlayerSalaries();
    EXPECT_EQ(ClubTurn::TopPopUp(), nullptr);

    // In the same example he now earns 3400, and 3400 x 1.2 = 4080 falls short of 4200, so he
    // asks.
    OnlyCandidate(player, fair / 6 * 5 - 100);
    view->CheckPlayerSalaries();
    EXPECT_NE(ClubTurn::TopPopUp(), nullptr);
    EXPECT_EQ(view->playerSalaryDemand, TeamMainView::SalaryDemandFor(FairOf(*player)));
}

TEST_F(SalaryTest, ARaiseDemandNeverGoesAboveTheHighestSalary) {
    // At the highest price level a star player earning 150,000 would ask for 216,600.
    struct HighestPrices {
        // The economy is shared by the whole program, so its values are read here, before the
        // constructor body replaces them. The destructor puts them back even when a failed
        // assertion leaves the test early.
        double level = GameProperties::PriceLevel(), inflation = GameProperties::Inflation();
        HighestPrices() { GameProperties::SetEconomy(300.0, 0.0); }
        ~HighestPrices() { GameProperties::SetEconomy(level, inflation); }
    } prices;
    const auto player = PlayerAt(6);
    player->skill = 99;
    // 150,000 x 1.2 = 180,000 is just under the fair 180,500, so he still has a reason to ask.
    OnlyCandidate(player, 150000);
    SetMoney(2'000'000'000);
    ASSERT_EQ(FairOf(*player), 180500);
    view->CheckPlayerSalaries();
    EXPECT_EQ(view->playerSalaryDemand, DataManager::PLAYER_SALARY_MAX);
    ASSERT_TRUE(Press(Answer::Yes));
    EXPECT_EQ(player->Salary(), DataManager::PLAYER_SALARY_MAX);
}

TEST_F(SalaryTest, APlayerWhoCannotBeSoldGetsHisDemandWithoutAChoice) {
    const auto player = PlayerAt(7);
    OnlyCandidate(player, 500);
    SetMoney(1'000'000'000);
    // Without the possibility of a sale there is nothing to choose between, so the pop-up offers
    // Ok and no No, and Ok pays the demand.
    MakeUnsellable();
    view->CheckPlayerSalaries();
    DialogPopUpView* popUp = ClubTurn::TopPopUp();
    ASSERT_NE(popUp, nullptr);
    EXPECT_FALSE(ClubTurn::Offers(popUp, Answer::No));
    EXPECT_EQ(ClubTurn::TitleOf(popUp), "Salary raise");
    ASSERT_TRUE(Press(Answer::Ok));
    EXPECT_EQ(player->Salary(), view->playerSalaryDemand);
    // A raise that was paid starts the lock, unlike ChangeSalaryWithoutBlocking, which the tests
    // use to set a salary up.
    EXPECT_EQ(player->LockedFor(), DataManager::NUM_MATCHES_BLOCKED_BY_SALARY);
    EXPECT_EQ(RowText(player, "Value"), Util::MoneyString(player->Salary())) << "the row is redrawn";
}

TEST_F(SalaryTest, TheCoachAnswersARaiseDemand) {
    struct Case {
        const char* what;
        Answer answer;
        bool hasBidder;
    } cases[] = {{"accepted", Answer::Yes, true}, {"refused, nobody wants him", Answer::No, false},
                 {"refused, sold to the best bidder", Answer::No, true}};
    int64_t demanded = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The position of the case in the table picks the player, 8, 9 or 10, so that a raise or a
        // sale in one round does not touch the player of the next.
        const auto player = PlayerAt(8 + static_cast<int>(&c - cases));
        OnlyCandidate(player, 500);
        // Clears a bid the world may already have given him, so that hasBidder alone decides
        // whether there is a buyer.
        player->SetBestOfferTeam(nullptr);
        if (c.hasBidder) GiveBid(player, 77000);
        // Set again in each round, which lets the checks below compare with a fixed amount
        // whatever the round before paid or earned.
        SetMoney(1'000'000'000);
        // Read before the demand is answered, so the sale itself cannot have influenced the
        // expected value.
        const int64_t expectedSalary = bidder->AverageSalaryForSkill(player->skill);
        view->CheckPlayerSalaries();
        ASSERT_NE(ClubTurn::TopPopUp(), nullptr);
        demanded = view->playerSalaryDemand;
        ASSERT_TRUE(Press(c.answer));

        if (c.answer == Answer::Yes) {
            EXPECT_EQ(player->Salary(), demanded);
            EXPECT_EQ(ClubTurn::TopPopUp(), nullptr);
            // An accepted raise ends without another pop-up, so this round must skip the closing
            // Ok that a refusal needs.
            continue;
        }
        EXPECT_EQ(player->Salary(), 500) << "a refused raise is never paid";
        DialogPopUpView* told = ClubTurn::TopPopUp();
        ASSERT_NE(told, nullptr);
        EXPECT_NE(ClubTurn::TextOf(told).find(player->Name()), std::string::npos);
        if (!c.hasBidder) {
            EXPECT_EQ(player->SoldToTeam(), nullptr);
            EXPECT_EQ(dataManager->tradedPlayers->Count(), 0);
            EXPECT_EQ(human->Money(), 1'000'000'000);
        } else {
            EXPECT_EQ(player->SoldToTeam(), bidder.get());
            EXPECT_EQ(player->nextSalary, expectedSalary);
            // The money arrives at once, while the player leaves only when the day ends. Until
            // then SoldToTeam and nextSalary hold what has been agreed.
            EXPECT_EQ(human->Money(), 1'000'000'000 + 77000);
            EXPECT_TRUE(human->Players()->Contains(player)) << "he stays until the day ends";
            EXPECT_NE(ClubTurn::TextOf(told).find(bidder->Name()), std::string::npos);
            EXPECT_NE(ClubTurn::TextOf(told).find(Util::MoneyString(77000)), std::string::npos);
        }
        ASSERT_TRUE(Press(Answer::Ok));
    }
}

// ---- The salary dialog --------------------------------------------------------------------------------------

TEST_F(SalaryTest, ThePickerShowsTheSalaryInThousandsAndHundredsWithinTheAllowedSalaries) {
    // The salary is brought within 100 to 200,000 and split into two columns, with anything below
    // a hundred dropped: 5340 shows as 05 and 300, 50 as 00 and 100, 250,000 as 200 and 000.
    struct Case {
        int64_t salary;
        const char* thousands;
        const char* hundreds;
    } cases[] = {{100, "00", "100"},     {200000, "200", "000"}, {5340, "05", "300"},
                 {12900, "12", "900"},   {50, "00", "100"},      {250000, "200", "000"}};
    const auto player = PlayerAt(4);
    for (const Case& c : cases) {
        player->ChangeSalaryWithoutBlocking(c.salary);
        // A player locked for longer than one match gets a message instead of the dialog, so the
        // lock is taken off first.
        player->SetLockedFor(0);
        OpenSalaryDialog(player);
        ASSERT_TRUE(SalaryPanel()->activeSelf());
        EXPECT_EQ(Shown(0), c.thousands) << c.salary;
        EXPECT_EQ(Shown(1), c.hundreds) << c.salary;
        // Opening and going back leaves the player as he was, even outside the allowed salaries.
        ASSERT_TRUE(harness->Press("_Canvas/" + view->gameObject()->name +
                                   "/ChangeSalaryPanel/Content/CancelButton"));
        EXPECT_FALSE(SalaryPanel()->activeSelf());
        EXPECT_EQ(player->Salary(), c.salary);
        EXPECT_EQ(player->LockedFor(), 0);
    }
    // 201 items are the thousands from 0 to 200, and ten are the hundreds from 000 to 900. Six
    // openings have passed by now, so filling the columns on each one would show up as higher
    // counts.
    EXPECT_EQ(Column(0)->ItemCount(), 201) << "the columns are filled once";
    EXPECT_EQ(Column(1)->ItemCount(), 10);
}

TEST_F(SalaryTest, TheStepButtonsKeepTheSalaryWithinTheAllowedSalaries) {
    // A step that would leave the range stops at its end: 199,500 + 1000 gives 200,000 and 100 -
    // 1000 gives 100. Going from 199,900 to 200,000 also has to carry from the hundreds into the
    // thousands.
    struct Case {
        int64_t salary;
        const char* button;
        int64_t shown;
    } cases[] = {{199500, "Increase1000", 200000}, {100, "Decrease100", 100},   {100, "Decrease1000", 100},
                 {5300, "Increase100", 5400},      {5300, "Decrease1000", 4300}, {199900, "Increase100", 200000}};
    const auto player = PlayerAt(4);
    for (const Case& c : cases) {
        player->ChangeSalaryWithoutBlocking(c.salary);
        OpenSalaryDialog(player);
        ASSERT_TRUE(harness->Press("_Canvas/" + view->gameObject()->name +
                                   "/ChangeSalaryPanel/Content/SalaryPanelMain/SalaryArea/" + c.button));
        EXPECT_EQ(view->PickedSalary(), c.shown) << c.salary << " " << c.button;
        // Closes the dialog without proposing, so the stepped value is not given to the player and
        // the next case opens a fresh dialog.
        view->BackSalaryPressed(player);
    }
}

TEST_F(SalaryTest, AProposalAboveTheHighestSalaryIsReportedAndTheDialogStaysOpen) {
    const auto player = PlayerAt(4);
    const int64_t salary = player->Salary();
    OpenSalaryDialog(player);
    // The columns move independently, so together they can show 200,900 although the step buttons
    // stop at 200,000. The range therefore has to be checked again when the salary is proposed.
    Column(0)->SetStartingItem(200);
    Column(0)->StartAtStartingItem();
    Column(1)->SetStartingItem(9);
    Column(1)->StartAtStartingItem();
    ASSERT_EQ(Shown(0) + Shown(1), "200900");
    ASSERT_TRUE(harness->Press("_Canvas/" + view->gameObject()->name + "/ChangeSalaryPanel/Content/ProposeButton"));
    harness->RunFrames(1);
    DialogPopUpView* popUp = ClubTurn::TopPopUp();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(ClubTurn::TextOf(popUp), view->salaryOutOfBoundsMsg);
    EXPECT_NE(view->salaryOutOfBoundsMsg.find("200000"), std::string::npos) << view->salaryOutOfBoundsMsg;
    EXPECT_TRUE(SalaryPanel()->activeSelf());
    EXPECT_EQ(player->Salary(), salary);
}

TEST_F(SalaryTest, APlayerWhoseSalaryMayNotChangeGetsNoDialog) {
    const auto player = PlayerAt(4);
    // Two is the smallest lock that refuses the dialog; one, tried below, already allows it.
    player->SetLockedFor(2);
    OpenSalaryDialog(player);
    EXPECT_FALSE(SalaryPanel()->activeSelf());
    EXPECT_EQ(ClubTurn::TextOf(ClubTurn::TopPopUp()), view->cantChangeSalaryMsg);
    ASSERT_TRUE(Press(Answer::Ok));
    player->SetLockedFor(1); // one more day: the salary may change
    OpenSalaryDialog(player);
    EXPECT_TRUE(SalaryPanel()->activeSelf());
    view->BackSalaryPressed(player);

    // With nobody selected the button has no player to work on and reports that instead of opening
    // the dialog.
    view->selectedPlayer = nullptr;
    view->ChangeSalaryPressed();
    EXPECT_EQ(ClubTurn::TextOf(ClubTurn::TopPopUp()), view->noPlayerSelectedMsg);
}

TEST_F(SalaryTest, ThePlayerAnswersAProposal) {
    enum class Club { MaySell, MayNotSell };
    struct Case {
        const char* what;
        bool generous;
        Club club;
        bool hasBidder;
        // Ok also marks the refusals that leave no choice: the check on Answer::Yes below expects
        // a question only when this is Yes or No.
        Answer answer;            // to the question, when there is one
        bool sold;
    } cases[] = {
        {"accepted", true, Club::MaySell, true, Answer::Ok, false},
        {"refused, the club may not sell him: he must be paid", false, Club::MayNotSell, true, Answer::Ok, false},
        {"refused, nobody wants him: he must be paid", false, Club::MaySell, false, Answer::Ok, false},
        {"refused, the coach pays the demand", false, Club::MaySell, true, Answer::Yes, false},
        {"refused, the coach lets him go", false, Club::MaySell, true, Answer::No, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Players 10 to 14, one for each case, since a paid or sold player could not serve as a
        // fresh one again.
        const auto player = PlayerAt(10 + static_cast<int>(&c - cases));
        player->SetBestOfferTeam(nullptr);
        if (c.hasBidder) GiveBid(player, 55000);
        if (c.club == Club::MayNotSell) MakeUnsellable();
        const int64_t before = player->Salary();
        int64_t demand = 0;
        // Nobody accepts a salary of 0, so this asks for the demand without changing the salary:
        // the refusal writes it into `demand`.
        ASSERT_FALSE(player->AcceptsNewSalary(0, demand)); // what he will ask for
        // The generous proposal is exactly what he asks for, which is the lowest one known to be
        // accepted. The other is the lowest allowed salary, which he refuses.
        const int64_t proposal = c.generous ? demand : 100;
        OpenSalaryDialog(player);
        view->ShowSalaryInPicker(proposal);
        ASSERT_EQ(view->PickedSalary(), proposal);
        ASSERT_TRUE(harness->Press("_Canvas/" + view->gameObject()->name + "/ChangeSalaryPanel/Content/ProposeButton"));
        harness->RunFrames(1);
        EXPECT_FALSE(SalaryPanel()->activeSelf());
        EXPECT_EQ(view->playerSalaryDemand, demand);
        if (c.generous) {
            EXPECT_EQ(player->Salary(), proposal);
            EXPECT_EQ(ClubTurn::TopPopUp(), nullptr);
        } else {
            DialogPopUpView* popUp = ClubTurn::TopPopUp();
            ASSERT_NE(popUp, nullptr);
            EXPECT_EQ(ClubTurn::TitleOf(popUp), "Salary change");
            EXPECT_NE(ClubTurn::TextOf(popUp).find(Util::MoneyString(demand)), std::string::npos);
            EXPECT_EQ(ClubTurn::Offers(popUp, Answer::Yes), c.answer != Answer::Ok);
            ASSERT_TRUE(Press(c.answer));
            if (c.sold) {
                EXPECT_EQ(player->SoldToTeam(), bidder.get());
                // The sale leaves his present salary alone; he is neither given the refused
                // proposal nor the demand.
                EXPECT_EQ(player->Salary(), before);
                EXPECT_NE(ClubTurn::TextOf(ClubTurn::TopPopUp()).find(bidder->Name()), std::string::npos);
                ASSERT_TRUE(Press(Answer::Ok));
            } else {
                EXPECT_EQ(player->SoldToTeam(), nullptr);
                // Once he has refused, the club pays his demand and not the 100 that was proposed.
                EXPECT_EQ(player->Salary(), demand);
            }
        }
        EXPECT_EQ(ClubTurn::TopPopUp(), nullptr);
        EXPECT_EQ(RowText(player, "Value"), Util::MoneyString(player->Salary()));
        // Gives the defenders back that MakeUnsellable took, or the later cases could not offer a
        // sale.
        if (c.club == Club::MayNotSell) human->ChangeNumPlayersAccountable(PlayerPosition::Defender, 11);
    }
}

// ---- The sale and the card's actions ------------------------------------------------------------------------

TEST_F(SalaryTest, TheCardSellsThePlayerToHisBestBidderOnceAndAsksTheOtherBiddersAgain) {
    const auto player = PlayerAt(6);
    GiveBid(player, 91000);
    const auto other = PlayerAt(15);
    // A value of 1 is a marker that is easy to recognise if it survives the sale.
    GiveBid(other, 1); // a bid of yesterday, which the bidder is asked to renew
    const int64_t money = human->Money();
    // Taken before the sale, since it is the bidder's average at that moment that becomes the
    // player's next salary.
    const int64_t newSalary = bidder->AverageSalaryForSkill(player->skill);
    PlayerDetailsView* card = MakeCard(player);

    view->OnPlayerDetailsReturnAction(card->gameObject(), player, PlayerDetailsReturnAction::Sell);
    DialogPopUpView* question = ClubTurn::TopPopUp();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(ClubTurn::TitleOf(question), LanguageController::Translate("PLAYERSELL_TITLE"));
    EXPECT_NE(ClubTurn::TextOf(question).find(Util::MoneyString(91000)), std::string::npos);
    ASSERT_TRUE(Press(Answer::Yes));

    EXPECT_EQ(player->SoldToTeam(), bidder.get());
    EXPECT_EQ(player->nextSalary, newSalary);
    EXPECT_EQ(human->Money(), money + 91000);
    EXPECT_EQ(dataManager->tradedPlayers->Count(), 1);
    EXPECT_TRUE(human->Players()->Contains(player));
    EXPECT_NE(ClubTurn::TextOf(ClubTurn::TopPopUp()).find(bidder->Name()), std::string::npos);
    EXPECT_EQ(card->myPlayer, player);
    // Asking again may bring a new bid or none, so both pass; only the old bid left as it was
    // fails.
    EXPECT_TRUE(other->BestOfferTeam() == nullptr || other->BestOfferValue() != 1) << "the bidder was not asked again";
    ASSERT_TRUE(Press(Answer::Ok));

    // A second confirmation of the same sale: only the warning.
    view->SellOnePlayerConfirmed(player);
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning, "Possible duplicate player click"), 1);
    EXPECT_EQ(human->Money(), money + 91000);
    EXPECT_EQ(dataManager->tradedPlayers->Count(), 1);
    EXPECT_EQ(ClubTurn::TopPopUp(), nullptr);
}

TEST_F(SalaryTest, ASaleWhoseBidderIsGoneIsRefused) {
    const auto player = PlayerAt(6);
    GiveBid(player, 91000);
    const int64_t money = human->Money();
    // This only puts the question. The bid is looked at again when Yes is pressed, which is why a
    // bidder who leaves in between stops the sale.
    view->SellOnePlayer(MakeCard(player)->gameObject(), player);
    player->SetBestOfferTeam(nullptr); // the bidder withdrew while the question was open
    ASSERT_TRUE(Press(Answer::Yes));
    EXPECT_EQ(player->SoldToTeam(), nullptr);
    EXPECT_EQ(human->Money(), money);
    EXPECT_EQ(dataManager->tradedPlayers->Count(), 0);
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning, "no bidder left"), 1);
    EXPECT_EQ(ClubTurn::TopPopUp(), nullptr);
}

TEST_F(SalaryTest, PreviousAndNextGoRoundTheSquadAndScrollTheRowIntoView) {
    platform::ScrollRect* scroll = view->playersScroll.Get();
    ASSERT_NE(scroll, nullptr);
    const auto first = PlayerAt(0);
    const auto last = PlayerAt(SquadSize() - 1);
    PlayerDetailsView* card = MakeCard(last);
    view->PlayerSelected(last, true);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f) << "the last row is at the bottom";

    // Next on the last player goes round to the first, and Previous below goes back again. The
    // selection, the card, the row's marks and the scroll position have to change together.
    view->OnPlayerDetailsReturnAction(card->gameObject(), last, PlayerDetailsReturnAction::Next);
    EXPECT_EQ(view->selectedPlayer, first);
    EXPECT_EQ(card->myPlayer, first);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "the first row is at the top";
    const auto row = [this](const std::shared_ptr<Player>& p) { return view->playerObjList.at(p).Get(); };
    EXPECT_TRUE(row(first)->Find("Frame")->activeSelf());
    EXPECT_FALSE(row(last)->Find("Frame")->activeSelf());
    EXPECT_EQ(row(last)->Find("Selected")->GetComponent<platform::Image>()->color,
              platform::UiColor(view->unselectedColor));

    view->OnPlayerDetailsReturnAction(card->gameObject(), first, PlayerDetailsReturnAction::Previous);
    EXPECT_EQ(view->selectedPlayer, last);
    EXPECT_EQ(card->myPlayer, last);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_EQ(row(last)->Find("Selected")->GetComponent<platform::Image>()->color,
              platform::UiColor(view->selectedColor));

    // A player who is no longer in the squad: nothing.
    auto stranger = std::make_shared<Player>("Estranho", false, PlayerPosition::Forward, "POR", 50, 999);
    // Previous and Next start from the player's place in the squad. Without one there is no
    // neighbour, so the selection and the card stay as they are.
    view->OnPlayerDetailsReturnAction(card->gameObject(), stranger, PlayerDetailsReturnAction::Next);
    EXPECT_EQ(view->selectedPlayer, last);
    EXPECT_EQ(card->myPlayer, last);
}

TEST_F(SalaryTest, ATappedRowOpensThePlayersCardWhoseButtonsTheScreenCarriesOut) {
    const auto player = PlayerAt(3);
    // A tap at the row's place on the screen, so the row's own input handling is tested as well as
    // the handler behind it.
    harness->TapAt(UiHarness::CenterOf(view->playerObjList.at(player).Get()));
    harness->RunFrames(ClubTurn::kShowFrames);
    const auto cards = ClubTurn::OnCanvas<PlayerDetailsView>();
    ASSERT_EQ(cards.size(), 1u);
    PlayerDetailsView* card = cards.back();
    EXPECT_EQ(card->myPlayer, player);
    EXPECT_EQ(view->selectedPlayer, player);
    EXPECT_TRUE(view->playerObjList.at(player)->Find("Frame")->activeSelf());

    // The card passes its button on to the screen, which picks the neighbour, moves the frame and
    // gives the card its new player.
    card->OnNextPressed();
    EXPECT_EQ(view->selectedPlayer, PlayerAt(4));
    EXPECT_EQ(card->myPlayer, PlayerAt(4));
    EXPECT_FALSE(view->playerObjList.at(player)->Find("Frame")->activeSelf());

    // The salary change hides the card behind the dialog; going back shows it again.
    card->OnChangeSalaryPressed();
    harness->RunFrames(2);
    EXPECT_TRUE(SalaryPanel()->activeSelf());
    auto* group = card->gameObject()->GetComponent<platform::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The card is made transparent, not destroyed, so `card` and `group` stay valid while the
    // dialog is open.
    EXPECT_EQ(group->alpha, 0.0f);
    ASSERT_TRUE(harness->Press("_Canvas/" + view->gameObject()->name + "/ChangeSalaryPanel/Content/CancelButton"));
    harness->RunFrames(ClubTurn::kShowFrames);
    EXPECT_FALSE(SalaryPanel()->activeSelf());
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(card->myPlayer, PlayerAt(4));
}

TEST_F(SalaryTest, TheCardHealsLiftsSuspensionsAndIgnoresBuying) {
    const auto player = PlayerAt(9);
    player->SetInjured(3);
    player->SetSuspended(2);
    // The setters above change only the player; the row has to be redrawn by hand before its texts
    // mean anything.
    view->UpdatePlayerObject(player);
    // The card starts without a player, so a later value in myPlayer shows that the screen
    // refreshed it. Buying leaves it null, which proves that nothing was done.
    PlayerDetailsView* card = MakeCard(nullptr);

    view->OnPlayerDetailsReturnAction(card->gameObject(), player, PlayerDetailsReturnAction::Buy);
    EXPECT_EQ(player->Injured(), 3);
    EXPECT_EQ(card->myPlayer, nullptr);

    view->OnPlayerDetailsReturnAction(card->gameObject(), player, PlayerDetailsReturnAction::RemoveSuspension);
    EXPECT_EQ(player->Suspended(), 0);
    EXPECT_EQ(player->Injured(), 3);
    EXPECT_EQ(card->myPlayer, player);
    EXPECT_EQ(RowText(player, "Suspended/Text"), "3") << "the row shows the injury now";

    // Emptied again so that the check after Heal does not pass on the value left by the action
    // before.
    card->myPlayer = nullptr;
    view->OnPlayerDetailsReturnAction(card->gameObject(), player, PlayerDetailsReturnAction::Heal);
    EXPECT_EQ(player->Injured(), 0);
    EXPECT_EQ(card->myPlayer, player);
    // With neither a suspension nor an injury left, the row has nothing to show and its icon goes
    // away.
    EXPECT_FALSE(view->playerObjList.at(player)->FindPath("Suspended/Icon")->activeSelf());
    EXPECT_EQ(ClubTurn::TopPopUp(), nullptr);
}

TEST_F(SalaryTest, TheCardsSalaryChangeBringsTheCardBackWhenTheDialogCloses) {
    const auto player = PlayerAt(4);
    view->selectedPlayer = player;
    PlayerDetailsView* card = MakeCard(nullptr);
    ZorView::SetGameObjectTransparent(card->gameObject(), true); // as the card does before it asks
    view->OnPlayerDetailsReturnAction(card->gameObject(), player, PlayerDetailsReturnAction::ChangeSalary);
    EXPECT_TRUE(SalaryPanel()->activeSelf());
    EXPECT_EQ(card->gameObject()->GetComponent<platform::CanvasGroup>()->alpha, 0.0f) << "the dialog stands alone";

    // Going back both restores the alpha and gives the card its player, which it did not have when
    // it was made.
    view->BackSalaryPressed(player);
    EXPECT_EQ(card->gameObject()->GetComponent<platform::CanvasGroup>()->alpha, 1.0f);
    EXPECT_EQ(card->myPlayer, player);

    // Closing the card redraws the squad.
    player->ChangeSalaryWithoutBlocking(4321);
    view->OnPlayerDetailsReturnAction(card->gameObject(), nullptr, PlayerDetailsReturnAction::Close);
    harness->RunFrames(1);
    EXPECT_EQ(RowText(player, "Value"), Util::MoneyString(4321));
}

} // namespace
} // namespace zorbalo::testing
