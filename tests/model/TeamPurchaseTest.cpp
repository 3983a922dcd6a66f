// A human coach's purchase through the screen controller's pop-ups: the question with its texts, the sale
// when it is confirmed, nothing when it is cancelled, the reason when the club cannot buy, the refusal of a
// player who cannot be bought, and each of the screen's two callbacks run once and then forgotten.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/TextCulture.h"
#include "model/ListOfPlayers.h"
#include "model/Player.h"
#include "model/Team.h"
#include "ui/ScreenFixture.h"
#include "world/DataManager.h"

namespace zorbalo {
namespace {

// Prefix of the pop-up's text and button paths. Its uses wrap it in std::string, because two C
// strings cannot be joined with +.
constexpr const char* kPopUp = "_Canvas/DialogPopUpSimple/Panel/";

// Holds one seller, one buyer and the player between them, and counts how often the screen's two
// callbacks run.
class TransfersPurchaseTest : public testing::ScreenTest {
protected:
    // The base class goes first, because Fresh() uses the data manager and the log inherited from
    // it. The language is set to English since the tests compare whole sentences and the grouping
    // in "250,000".
    void SetUp() override {
        ScreenTest::SetUp();
        TextCulture::SetCurrent("en");
        Fresh();
    }

    // A seller whose defender is for sale at 250,000 and a buyer with 1,000,000; nothing sold yet.
    void Fresh() {
        // The table tests call Fresh() again for each case, so whatever a case may change is
        // rebuilt or reset here: clubs, price, today's trades, counters and log.
        seller = Club("Porto Alto", {2, 6, 6, 4}, 0);
        buyer = Club("Rio Claro", {2, 6, 6, 4}, 1000000);
        // Players are added by position, so with {2, 6, 6, 4} the indexes 0 and 1 are keepers and
        // 2 to 7 defenders. Index 5 is the defender "Porto Alto 6", as the names count from 1.
        player = seller->Players()->Player(5);
        player->directSellPrice = 250000;
        dataManager->tradedPlayers->Clear();
        confirmed = cancelled = 0;
        // Without this, a warning from an earlier case would satisfy the CountLogged() check of a
        // later one.
        logged.clear();
    }

    // The array gives the number of players per position, in the order of the PlayerPosition
    // values, since its index is cast to that type.
    static std::shared_ptr<Team> Club(const std::string& name, std::array<int, 4> perPosition,
                                      int64_t money) {
        auto squad = std::make_shared<ListOfPlayers>();
        int n = 0;
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < perPosition[static_cast<size_t>(p)]; ++i)
                squad->Add(std::make_shared<Player>(name + " " + std::to_string(++n), false,
                                                    static_cast<PlayerPosition>(p), "POR", 50, 1));
        auto team = std::make_shared<Team>(1, name, std::nullopt, "255,255,255", "0,0,0", 50, squad, "POR");
        team->InitBank(money);
        return team;
    }

    // Offers the player's price at the time of the call, so a case has to change it beforehand.
    // The frames run afterwards let the pop-up appear before a test reads its texts or presses a
    // button.
    void TryToBuy(const std::shared_ptr<Team>& club, const std::shared_ptr<Player>& who) {
        club->TryBuyPlayerHuman(
            who, who->directSellPrice, [this] { ++confirmed; }, [this] { ++cancelled; });
        harness->RunFrames(SHOW_FRAMES);
    }

public:
    // The cases of a table change them.
    std::shared_ptr<Team> seller;
    // Public because the lambdas in the tables reach these members through a TransfersPurchaseTest
    // reference. A test body belongs to a derived class, and C++ refuses it protected members
    // through a reference to the base.
    std::shared_ptr<Team> buyer;
    std::shared_ptr<Player> player;
    int confirmed = 0;
    int cancelled = 0;
};

// The whole sale happens on pressing Yes: the callback, the new club, the salary, both balances
// and the entry among today's trades.
TEST_F(TransfersPurchaseTest, ConfirmingTheQuestionBuysThePlayerAtHisPriceAndTheBuyersSalary) {
    TryToBuy(buyer, player);
    EXPECT_EQ(testing::UiHarness::ReadText(std::string(kPopUp) + "TitleBar/Title"), "Buy player");
    EXPECT_EQ(testing::UiHarness::ReadText(std::string(kPopUp) + "Description"),
              "Buy " + player->Name() + " for 250,000?");
    EXPECT_EQ(buyer->BuyPlayerSelectedPlayer(), player);
    // The counters only go up, so a sum of 0 means that neither callback has run.
    EXPECT_EQ(confirmed + cancelled, 0) << "nothing before the answer";
    // Read before the answer, so that the agreed salary is compared with the buyer's level before
    // the purchase.
    const int64_t salary = buyer->AverageSalaryForSkill(player->skill);

    ASSERT_TRUE(harness->Press(std::string(kPopUp) + "Buttons/YesButton"));
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(player->SoldToTeam(), buyer.get());
    EXPECT_EQ(player->nextSalary, salary);
    // 1,000,000 - 250,000 for the buyer, while the seller goes from 0 to 250,000. The money moves
    // with the answer and not at a later day change.
    EXPECT_EQ(buyer->Money(), 750000);
    EXPECT_EQ(seller->Money(), 250000);
    EXPECT_EQ(dataManager->tradedPlayers->Count(), 1);

    // Both callbacks are forgotten after the answer.
    buyer->BuyPlayerCancelled();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(TransfersPurchaseTest, CancellingTheQuestionBuysNothing) {
    TryToBuy(buyer, player);
    ASSERT_TRUE(harness->Press(std::string(kPopUp) + "Buttons/NoButton"));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(player->SoldToTeam(), nullptr);
    EXPECT_EQ(buyer->Money(), 1000000);
    EXPECT_EQ(dataManager->tradedPlayers->Count(), 0);
    // A second cancel with no question open. If the callback were still stored, the count would
    // reach 2.
    buyer->BuyPlayerCancelled();
    EXPECT_EQ(cancelled, 1) << "the callback ran once";
}

// A refusal on the buyer's side still opens a pop-up, with the reason in it, and the screen's
// cancel callback has run once the coach has pressed OK.
TEST_F(TransfersPurchaseTest, AClubThatCannotBuyIsToldWhyAndTheScreenGetsItsCancel) {
    struct Case {
        const char* what;
        std::function<void(TransfersPurchaseTest&)> setUp;
        const char* reason;
    };
    // Each case sits right at its limit. The price is one more than the buyer's 1,000,000. The
    // full squad has 5 + 15 + 15 + 15 = 50 players. The third has 49, and one purchase made today
    // brings it to 50.
    const std::vector<Case> cases = {
        {"too little money", [](TransfersPurchaseTest& t) { t.player->directSellPrice = 1000001; },
         "the club does not have enough money."},
        {"a full squad",
         [](TransfersPurchaseTest& t) {
             t.buyer = Club("Rio Claro", {5, 15, 15, 15}, 1000000);
         },
         "the squad already has 50 players."},
        {"a squad full with today's purchases",
         [](TransfersPurchaseTest& t) {
             t.buyer = Club("Rio Claro", {4, 15, 15, 15}, 1000000);
             // Index 8 is the seller's first midfielder and not the player under test, who must
             // stay unsold for the SoldToTeam() check below.
             DataManager::PlayerTraded(t.seller->Players()->Player(8), t.seller, t.buyer, 0, 100);
         },
         "with today's purchases the squad already has 50 players."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // After Fresh(), which would overwrite the case's changes, and before TryToBuy(), which
        // takes the buyer and the price as they are then.
        c.setUp(*this);
        TryToBuy(buyer, player);
        EXPECT_EQ(testing::UiHarness::ReadText(std::string(kPopUp) + "Description"),
                  std::string("You cannot buy this player: ") + c.reason);
        ASSERT_TRUE(harness->Press(std::string(kPopUp) + "Buttons/OkButton"));
        harness->RunFrames(1);
        EXPECT_EQ(cancelled, 1);
        EXPECT_EQ(confirmed, 0);
        EXPECT_EQ(player->SoldToTeam(), nullptr);
    }
}

// Here the player himself rules out the deal, so no pop-up opens and the cancel callback runs
// without any button being pressed.
TEST_F(TransfersPurchaseTest, APlayerWhoCannotBeBoughtIsRefusedWithoutAQuestion) {
    struct Case {
        const char* what;
        std::function<void(TransfersPurchaseTest&)> setUp;
    };
    const std::vector<Case> cases = {
        {"already sold today",
         [](TransfersPurchaseTest& t) {
             DataManager::PlayerTraded(t.player, t.seller, Club("Serra Azul", {2, 6, 6, 4}, 0), 1, 100);
         }},
        {"not for sale", [](TransfersPurchaseTest& t) { t.player->directSellPrice = 0; }},
        {"locked since his price was set", [](TransfersPurchaseTest& t) { t.player->SetLockedFor(4); }},
        {"already in the buyer's club", [](TransfersPurchaseTest& t) { t.buyer = t.seller; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        c.setUp(*this);
        TryToBuy(buyer, player);
        // No screen at all, neither the question nor the pop-up with a reason. The refusal shows
        // only in the callback and in the logged warning.
        EXPECT_EQ(LiveScreens(), 0);
        EXPECT_EQ(cancelled, 1);
        EXPECT_EQ(confirmed, 0);
        EXPECT_GE(CountLogged(platform::LogLevel::Warning, "Team.TryBuyPlayerHuman()"), 1);
    }
}

} // namespace
} // namespace zorbalo
