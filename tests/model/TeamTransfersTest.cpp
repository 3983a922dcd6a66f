// The transfer rules of the clubs and players: sale and purchase verdicts, need and loss, offers and best
// bids, direct sell prices, the salary of a bought player, the bookings of a sale, a computer club's sales
// and salary review, and a player's salary demands, with the random draws each takes.
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Util.h"
#include "model/CoachMoneyFixture.h"
#include "world/ListOfDivisions.h"
#include "world/PlayerTransferEvent.h"

namespace zorbalo {
namespace {

using Counts = std::array<int32_t, NUM_PLAYER_POSITIONS>;
constexpr auto GK = PlayerPosition::Goalkeeper;
constexpr auto DF = PlayerPosition::Defender;
constexpr auto MF = PlayerPosition::Midfield;
constexpr auto FW = PlayerPosition::Forward;
// The amount does not fit a 32-bit integer, hence the explicit int64_t. It stands for "money is
// not the limit" where a test looks at another rule.
constexpr int64_t kRich = 100000000000;

// Clubs come from Club(), which gives them a coach, money and an average skill, because the rules
// under test read all three. DivisionsOf() puts clubs into a league for the sales that search it
// for buyers, and DrawsTaken() turns the use of the shared random generator into a number a test
// can check.
class TransfersTest : public testing::CoachMoneyTest {
protected:
    // The behaviour is written through the player's stored fields, with a visitor that replaces
    // the one named "behaviour". The check afterwards catches a name that no longer matches, which
    // would leave the old behaviour in place. A failed ASSERT only leaves this helper; the calling
    // test goes on.
    static void SetBehaviour(Player& player, PlayerBehaviour behaviour) {
        testing::SetStoredField<PlayerBehaviour> set{"behaviour", behaviour};
        player.Fields(set);
        ASSERT_EQ(player.Behaviour(), behaviour);
    }

    // A club with money and its average skill taken from its squad.
    std::shared_ptr<Team> Club(const std::string& name, std::array<int, 4> perPosition, int64_t money,
                               bool human = false) {
        auto team = NewTeam(name, perPosition);
        // The human flag matters to the offer tests: a human coach's club never bids by itself.
        team->SetCoach(std::make_shared<Coach>(name + " coach", 100, 50, human));
        team->InitBank(money);
        // This has to follow the building of the squad, whose skills it averages. The need for a
        // player depends on the result twice, through the row of wanted players and through the
        // skill ratio.
        team->ComputeAverageSkill();
        return team;
    }

    // A defender of another nation who plays fair: with a club of average skill 50 and accountable players
    // {3, 6, 8, 8} the need for him is exactly 1.
    static std::shared_ptr<Player> FairForeignDefender(int skill = 50) {
        auto player = NewPlayer("Visiting Defender", DF, skill, false, "ESP");
        SetBehaviour(*player, PlayerBehaviour::FairPlay);
        return player;
    }

    // How many draws of the shared generator the operation took (at most 1000).
    static int DrawsTaken(const std::function<void()>& operation) {
        // The count is found by replay. After the operation the next value of the sequence is
        // taken, then the generator is seeded again and stepped until that value turns up. An
        // operation with three draws leaves the fourth value as the next one, and the replay meets
        // it at n = 3. Comparing doubles with == is right here, since both come from the same
        // sequence. Integer draws count too, as long as each moves the generator on by one step
        // like a double does.
        constexpr uint64_t kSeed = 4242;
        Util::SeedRandom(kSeed);
        operation();
        const double next = Util::GetRandomDouble();
        Util::SeedRandom(kSeed);
        // Counting from 0 makes an operation without a draw return 0: its next value is the very
        // first one after seeding.
        for (int n = 0; n < 1000; ++n)
            if (Util::GetRandomDouble() == next) return n;
        // ADD_FAILURE is used because the ASSERT macros return without a value and would not
        // compile in a function returning int. The -1 cannot equal an expected count.
        ADD_FAILURE() << "the operation took more than 1000 draws";
        return -1;
    }

    std::shared_ptr<ListOfDivisions>
    DivisionsOf(std::vector<std::vector<std::shared_ptr<Team>>> clubsPerDivision) {
        // An inner list with clubs becomes a main division numbered 1, 2 and so on. An empty one
        // becomes an international division with number 0 and uses up no number, so {{a}, {}, {b}}
        // gives the numbers 1, 0, 2. The finished list replaces the divisions in dm, where the
        // clubs look for buyers.
        auto list = std::make_shared<ListOfDivisions>();
        int number = 1;
        for (const auto& clubs : clubsPerDivision) {
            auto division = NewDivision(clubs.empty() ? 0 : number++,
                                        clubs.empty() ? DivisionType::International : DivisionType::Main);
            for (const auto& club : clubs)
                Place(club, *division, 1);
            list->Add(division);
        }
        dm->allDivisions = list;
        return list;
    }
};

// ---- Verdicts ---------------------------------------------------------------------------------------------

TEST_F(TransfersTest, PurchaseVerdictsFollowMoneyThenSquadThenTodaysPurchases) {
    // A price equal to the money is still affordable, and a club in debt fails even at a price of
    // 0, because -1 is less than 0. The squad limit is 50: with 49 players there is room for one
    // more, and a player bought today takes that place although he has not moved yet.
    struct Case {
        const char* what;
        int64_t money;
        int64_t price;
        std::array<int, 4> squad;
        int boughtToday;
        BuyPlayer expected;
    };
    const std::vector<Case> cases = {
        {"money equal to the price", 1000, 1000, {2, 6, 6, 4}, 0, BuyPlayer::OK},
        {"one unit short", 999, 1000, {2, 6, 6, 4}, 0, BuyPlayer::Price},
        {"debt against a price of 0 (the offer test)", -1, 0, {2, 6, 6, 4}, 0, BuyPlayer::Price},
        {"no money and a price of 0", 0, 0, {2, 6, 6, 4}, 0, BuyPlayer::OK},
        {"49 players", kRich, 1000, {4, 15, 15, 15}, 0, BuyPlayer::OK},
        {"50 players", kRich, 1000, {5, 15, 15, 15}, 0, BuyPlayer::TotalPlayersInSquad},
        {"money is asked first", 10, 1000, {5, 15, 15, 15}, 0, BuyPlayer::Price},
        {"49 players and one bought today, still in his old squad",
         kRich,
         1000,
         {4, 15, 15, 15},
         1,
         BuyPlayer::TotalPlayersIncludingAcquisitions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The buyer starts rich in each case and InitBank later books the difference on top: for a
        // case with 1,000 it gets 1,000 - kRich, which leaves exactly 1,000.
        auto buyer = Club("Buyer", c.squad, kRich);
        auto seller = Club("Seller", {2, 6, 6, 4}, kRich);
        for (int i = 0; i < c.boughtToday; ++i)
            DataManager::PlayerTraded(seller->Players()->Player(5), seller, buyer, 0, 100);
        // Only the money is set after the purchases, so that it is the one the case names.
        buyer->InitBank(c.money - buyer->Money());
        // Player 3 is asked about, not player 5, who may have been traded in the loop above and
        // would no longer be an ordinary candidate.
        EXPECT_EQ(buyer->CanBuyPlayer(*seller->Players()->Player(3), c.price), c.expected);
    }
}

// After a sale at least 14 players, 10 of them in the field, and one goalkeeper must be left. So
// 15 players may sell one and 14 none, and 11 field players may lose one and 10 none. The total is
// asked first: the club with 14 players has only one goalkeeper too, yet the verdict is
// MinTotalPlayers.
TEST_F(TransfersTest, SaleVerdictsCountTodaysSalesAndKeepTheSquadMinimums) {
    struct Case {
        const char* what;
        std::array<int, 4> squad;
        int soldToday; // defenders sold earlier today
        PlayerPosition position;
        SellPlayer expected;
    };
    const std::vector<Case> cases = {
        {"15 players, 11 in the field: a field player", {4, 5, 4, 2}, 0, MF, SellPlayer::OK},
        {"15 players, 10 in the field: a field player", {5, 4, 4, 2}, 0, MF, SellPlayer::MinFieldPlayers},
        {"15 players, 10 in the field: a goalkeeper", {5, 4, 4, 2}, 0, GK, SellPlayer::OK},
        {"14 players: nobody", {1, 5, 5, 3}, 0, GK, SellPlayer::MinTotalPlayers},
        {"one goalkeeper", {1, 6, 6, 4}, 0, GK, SellPlayer::MinGoalKeepers},
        {"two goalkeepers", {2, 6, 6, 4}, 0, GK, SellPlayer::OK},
        {"16 players, one sold today", {2, 6, 5, 3}, 1, FW, SellPlayer::OK},
        {"16 players, two sold today", {2, 6, 5, 3}, 2, FW, SellPlayer::MinTotalPlayers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto club = Club("Club", c.squad, kRich);
        auto buyer = Club("Buyer", {2, 6, 6, 4}, kRich);
        auto candidate = club->Players()->GetFirstPlayerByPosition(c.position);
        // Players sold earlier today stay in the squad list but no longer count. With 16 players,
        // one sale leaves 15 and a further sale is allowed, while two leave 14 and it is refused.
        // The cases with earlier sales ask about a forward, so the candidate is never one of the
        // sold defenders.
        for (int i = 0; i < c.soldToday; ++i) {
            auto defender = club->Players()->GetPlayersByPosition(DF).Player(i);
            DataManager::PlayerTraded(defender, club, buyer, 10, 100);
        }
        EXPECT_EQ(club->CanSellPlayer(*candidate), c.expected);
    }

    // This squad of 18 with two goalkeepers passes the counting rules, so the two verdicts below
    // come from the player's own state alone.
    auto club = Club("Club", {2, 6, 6, 4}, kRich);
    auto player = club->Players()->Player(4);
    player->SetLockedFor(1);
    EXPECT_EQ(club->CanSellPlayer(*player), SellPlayer::Locked);
    player->SetSoldToTeam(club.get());
    EXPECT_EQ(club->CanSellPlayer(*player), SellPlayer::Sold) << "sold is answered before locked";
}

// ---- Need, offers and prices
// --------------------------------------------------------------------------------

TEST_F(TransfersTest, NeedFollowsTheWantedSquadSkillNationBehaviourAndKeepers) {
    // The expected values follow one formula. The wanted number at the position is divided by the
    // club's number there plus 2, the wanted total by the squad total plus 2, and the root of the
    // product is taken. Factors for skill, nation, behaviour and a lone goalkeeper are multiplied
    // onto that. With 6 defenders among 25 players this is 9 / 8 and 24 / 27.
    auto club = Club("Club", {3, 6, 8, 8}, kRich);
    // The whole test rests on this value: it selects the row of wanted players and makes the skill
    // factor 50 / 50 = 1 for the visiting defender.
    ASSERT_EQ(club->averageSkill, 50);
    auto defender = FairForeignDefender();
    // Row 2 of the wanted squad (3, 9, 8, 4; 24 in all): sqrt(9 / 8 * 24 / 27) = 1.
    EXPECT_FLOAT_EQ(club->PlayerNeed(*defender, {3, 6, 8, 8}), 1.0f);
    EXPECT_NEAR(club->PlayerNeed(*defender, {3, 2, 8, 8}), std::sqrt(9.0 / 4 * 24 / 23), 1e-6)
        << "fewer defenders";

    // The skill factor is the root of the player's skill over the club's average: 72 / 50 = 1.44
    // gives 1.2.
    auto stronger = FairForeignDefender(72);
    EXPECT_NEAR(club->PlayerNeed(*stronger, {3, 6, 8, 8}), std::sqrt(72.0 / 50), 1e-6);
    defender->SetNationality("POR");
    EXPECT_NEAR(club->PlayerNeed(*defender, {3, 6, 8, 8}), 1.2, 1e-6) << "the club's own nation";
    // The nation goes back to a foreign one first, so that the next value shows the behaviour
    // factor alone, about 0.41 for a Rascal, without the 1.2.
    defender->SetNationality("ESP");
    SetBehaviour(*defender, PlayerBehaviour::Rascal);
    EXPECT_NEAR(club->PlayerNeed(*defender, {3, 6, 8, 8}), 1.0 / std::sqrt(6.0), 1e-6);

    // For a goalkeeper the row wants 3. With two in the squad the result is about 0.83. With one,
    // the root is about 0.98, and the factor of 1.5 lifts it to about 1.47.
    auto keeper = NewPlayer("Visiting Keeper", GK, 50, false, "ESP");
    SetBehaviour(*keeper, PlayerBehaviour::FairPlay);
    EXPECT_NEAR(club->PlayerNeed(*keeper, {2, 6, 8, 8}), std::sqrt(3.0 / 4 * 24 / 26), 1e-6);
    EXPECT_NEAR(club->PlayerNeed(*keeper, {1, 6, 8, 8}), std::sqrt(3.0 / 3 * 24 / 25) * 1.5, 1e-6)
        << "a club with one goalkeeper needs a second one more";

    // The row comes from the average skill, clamped to the table (a saved game may hold anything).
    club->averageSkill = 250;
    // An average of 250 uses the last row, with 10 defenders and 28 players wanted, but the skill
    // ratio still divides by the unclamped 250. That gives about 1.14 x 0.63 = 0.72.
    EXPECT_NEAR(club->PlayerNeed(*FairForeignDefender(99), {3, 6, 8, 8}),
                std::sqrt(10.0 / 8 * 28 / 27) * std::sqrt(99.0 / 250), 1e-6);
}

TEST_F(TransfersTest, LossIsTheNeedWithoutThePlayer) {
    // One defender more than in the need test: leaving him out gives {3, 6, 8, 8}, the squad for
    // which the need is exactly 1.
    auto club = Club("Club", {3, 7, 8, 8}, kRich);
    auto defender = club->Players()->GetFirstPlayerByPosition(DF);
    defender->SetNationality("ESP");
    SetBehaviour(*defender, PlayerBehaviour::FairPlay);
    EXPECT_FLOAT_EQ(club->PlayerLoss(*defender), 1.0f);
    EXPECT_EQ(club->NumPlayersAccountable(DF), 7) << "the club's own counts are not touched";
    // ComputeLoss stores on the player what PlayerLoss of his club returns, so that a squad can be
    // sorted by it.
    defender->ComputeLoss();
    EXPECT_DOUBLE_EQ(defender->playerLoss, 1.0);
}

// An offer starts from the fair price. It rises to the asking price only when it is above 95
// percent of it: 960,000 against 1,000,000 is raised, 950,000 is not. The budget is the money less
// three times the sum of all salaries and the new one, and a budget below 0 gives no offer.
TEST_F(TransfersTest, OffersAreRaisedToANearAskingPriceCappedByTheBudgetAndRoundedToHundreds) {
    struct Case {
        const char* what;
        int64_t money;
        int64_t fairPrice;
        int64_t sellPrice;
        int64_t expected;
    };
    // Salaries of 1,000 and a new salary of 0: the budget is the money less 3,000.
    const std::vector<Case> cases = {
        {"960,000 against 1,000,000 asked", kRich, 960000, 1000000, 1000000},
        {"exactly 95 percent stays", kRich, 950000, 1000000, 950000},
        {"above the asking price", kRich, 1200000, 1000000, 1200000},
        {"nothing asked", kRich, 960000, 0, 960000},
        {"rounded to a hundred", kRich, 960049, 0, 960000},
        {"the budget caps it", 503000, 960000, 0, 500000},
        {"a budget of 12,250: halves go to the even hundred", 15250, 960000, 0, 12200},
        {"a budget of 12,350", 15350, 960000, 0, 12400},
        {"money below three rounds of salaries", 2000, 960000, 0, 0},
        {"in debt", -1, 960000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto club = Club("Club", {3, 6, 8, 8}, c.money);
        SetSalaries(*club, 1000);
        // The arguments after the player are the asking price, the new salary and the fair price.
        // An asking price of 0 means there is nothing to raise the offer to. In the rounding cases
        // 122.5 hundreds become 122 and 123.5 become 124.
        EXPECT_EQ(club->GetOfferForPlayer(*FairForeignDefender(), c.sellPrice, 0, c.fairPrice), c.expected);
    }
    // With 50 players the purchase would be refused for any price, so the offer is 0 however rich
    // the club is.
    auto full = Club("Full", {5, 15, 15, 15}, kRich);
    EXPECT_EQ(full->GetOfferForPlayer(*FairForeignDefender(), 0, 0, 960000), 0) << "no room in the squad";
    auto club = Club("Club", {3, 6, 8, 8}, 1000000);
    SetSalaries(*club, 1000);
    // 1,000,000 - 3 x (1,000 + 100,000) = 697,000, which is below the fair price and therefore
    // becomes the offer.
    EXPECT_EQ(club->GetOfferForPlayer(*FairForeignDefender(), 0, 100000, 960000), 697000)
        << "the new salary counts three times in the budget";
}

// The price is 1.6 x fair price x loss. Above 100,000 it is rounded to thousands, otherwise to
// hundreds, so 112,480 becomes 112,000 while 16,054.4 becomes 16,100.
TEST_F(TransfersTest, DirectSellPricesAreMultiplesOfAThousandAboveAHundredThousand) {
    auto club = Club("Club", {3, 7, 8, 8}, kRich);
    auto defender = club->Players()->GetFirstPlayerByPosition(DF);
    defender->SetNationality("ESP");
    SetBehaviour(*defender,
                 PlayerBehaviour::FairPlay); // a loss of exactly 1: the price is 1.6 x the fair price
    struct Case {
        int64_t fairPrice;
        int64_t expected;
    };
    for (const Case& c : std::vector<Case>{{70000, 112000},   // 112,000
                                           {70300, 112000},   // 112,480: to the thousand
                                           {62500, 100000},   // exactly 100,000: to the hundred
                                           {10031, 16000},    // 16,049.6
                                           {10034, 16100}}) { // 16,054.4
        EXPECT_EQ(club->PlayerDirectSellPrice(*defender, c.fairPrice), c.expected) << c.fairPrice;
    }
    defender->SetLockedFor(3);
    EXPECT_EQ(club->PlayerDirectSellPrice(*defender, 70000), 0) << "not for sale while locked";

    // The update stores a price on each player of the squad. The defender is still locked, so his
    // becomes 0; the loop then compares the others with a price worked out from their own fair
    // price.
    club->UpdateDirectSellPrices();
    EXPECT_EQ(defender->directSellPrice, 0);
    for (const auto& item : *club->Players()) {
        const auto& player = static_cast<const Player&>(*item);
        if (&player == defender.get()) continue;
        EXPECT_EQ(player.directSellPrice, club->PlayerDirectSellPrice(player, player.FairPrice())) << player.Name();
        EXPECT_GT(player.directSellPrice, 0) << player.Name();
    }
}

TEST_F(TransfersTest, ABoughtPlayerIsPaidTheBuyersSalaryPerSkillPoint) {
    // The divisor is 1 plus the sum of the skills, so an empty squad does not divide by zero. Its
    // average is 0, and the lowest salary of 100 applies at any skill.
    auto empty = Club("Empty", {0, 0, 0, 0}, kRich);
    EXPECT_EQ(empty->AverageSalaryForSkill(1), 100);
    EXPECT_EQ(empty->AverageSalaryForSkill(99), 100);

    // Salaries 30,000 over 1 + 100 skill points: 297 per point.
    auto club = Club("Club", {0, 1, 1, 0}, kRich);
    club->Players()->Player(0)->ChangeSalaryWithoutBlocking(10000);
    club->Players()->Player(1)->ChangeSalaryWithoutBlocking(20000);
    // The salary per point is cut to a whole number before it is multiplied: 30,000 / 101 = 297.03
    // becomes 297. This shows at skill 50, where 297 x 50 = 14,850 rounds to 14,800, while the
    // uncut value would give 14,851 and round to 14,900.
    EXPECT_EQ(club->AverageSalaryForSkill(60), 17800); // 178.2 hundreds
    EXPECT_EQ(club->AverageSalaryForSkill(50), 14800); // 148.5 hundreds: halves to even
    EXPECT_EQ(club->AverageSalaryForSkill(70), 20800); // 207.9 hundreds
    for (int i = 0; i < 2; ++i)
        club->Players()->Player(i)->ChangeSalaryWithoutBlocking(200000);
    // 400,000 / 101 gives 3,960 per point, and 99 points would be 392,040, so the highest salary
    // is the limit.
    EXPECT_EQ(club->AverageSalaryForSkill(99), DataManager::PLAYER_SALARY_MAX);
}

// ---- Best offers ------------------------------------------------------------------------------------------

TEST_F(TransfersTest, TheBestOfferComesFromTenDrawsOfClubsThatAreNeitherHisNorHuman) {
    auto own = Club("Own", {2, 6, 6, 4}, kRich);
    // The human club has ten times the money of the richest computer club, so that it would stand
    // out if it were wrongly allowed to bid.
    auto human = Club("Human", {3, 6, 8, 8}, kRich * 10, true);
    auto richer = Club("Richer", {3, 6, 8, 8}, kRich);
    auto poorer = Club("Poorer", {3, 6, 8, 8}, 5000000);
    // The bidders are drawn from allTeams. A draw that hits the player's own club or the human one
    // is used up and not repeated, so the count below is 10 whatever clubs come up.
    for (const auto& club : {own, human, richer, poorer})
        dm->allTeams->Add(club);
    auto player = own->Players()->GetFirstPlayerByPosition(DF);

    EXPECT_EQ(DrawsTaken([&] { player->ComputeBestOffer(*own); }), 10);
    ASSERT_NE(player->BestOfferTeam(), nullptr) << "with this seed some draw found a computer club";
    EXPECT_NE(player->BestOfferTeam(), own.get());
    EXPECT_NE(player->BestOfferTeam(), human.get());
    // The test does not say which of the two computer clubs wins. It asks the winner again for the
    // same offer: no asking price, the fair salary as the new salary, and the fair price. Nothing
    // has changed since the search, so the amounts must agree.
    const int64_t expected = player->BestOfferTeam()->GetOfferForPlayer(
        *player, 0, Player::GetFairSalary(player->skill, DataManager::PLAYER_SALARY_MAX),
        player->FairPrice());
    EXPECT_EQ(player->BestOfferValue(), expected);
    EXPECT_GT(player->BestOfferValue(), 0);

    // The bidder is asked again, without a draw; an offer of 0 clears him.
    auto* bidder = player->BestOfferTeam();
    // The transaction takes one unit more than the club owns, which leaves it at -1. A club in
    // debt offers 0.
    bidder->MoneyTransaction(-bidder->Money() - 1, TransactionType::Other, false);
    EXPECT_EQ(DrawsTaken([&] { player->CheckBestOffer(*own); }), 0);
    EXPECT_EQ(player->BestOfferTeam(), nullptr);
    EXPECT_EQ(player->BestOfferTeamID(), 0);
    EXPECT_EQ(player->BestOfferValue(), 0);
}

TEST_F(TransfersTest, TheSquadsOffersAreSearchedOncePerMatchDayAndRefreshedAfterwards) {
    auto own = Club("Own", {2, 6, 6, 4}, kRich);
    auto other = Club("Other", {3, 6, 8, 8}, kRich);
    dm->allTeams->Add(own);
    dm->allTeams->Add(other);
    // Each of the 18 players gets his own search of ten draws, 180 in all. The flag checked next
    // is what stops a second search on the same day.
    EXPECT_EQ(DrawsTaken([&] { own->ComputePlayerOffers(); }), 10 * own->NumPlayersTotal());
    EXPECT_TRUE(own->teamMatch.playerOffersComputed);
    // The other club is the only possible bidder. A player whose ten draws all hit his own club
    // would have none; the fixed seed makes the outcome the same on each run.
    for (const auto& item : *own->Players())
        EXPECT_EQ(static_cast<Player&>(*item).BestOfferTeam(), other.get());

    // Later the same day only the bidders are asked again: a poorer bidder offers less.
    const int64_t before = own->Players()->Player(0)->BestOfferValue();
    // This brings the bidder down to exactly 1,500,000, so that its budget and no longer the fair
    // price limits the offer.
    other->MoneyTransaction(-(other->Money() - 1500000), TransactionType::Other, false);
    EXPECT_EQ(DrawsTaken([&] { own->ComputePlayerOffers(); }), 0);
    EXPECT_LT(own->Players()->Player(0)->BestOfferValue(), before);

    // ResetMatch ends the match day for the club, and the next call searches again with the full
    // number of draws.
    own->ResetMatch();
    EXPECT_EQ(DrawsTaken([&] { own->ComputePlayerOffers(); }), 10 * own->NumPlayersTotal())
        << "a new match day";
}

// ---- Bookings ---------------------------------------------------------------------------------------------

TEST_F(TransfersTest, ASaleIsBookedOnBothClubsWithThePlayerOnTheStatement) {
    auto seller = Club("Seller", {2, 6, 6, 4}, 1000);
    auto buyer = Club("Buyer", {2, 6, 6, 4}, 900000);
    auto player = seller->Players()->Player(7);
    // The arguments after the two clubs are the price and the salary the player gets at his new
    // club.
    DataManager::PlayerTraded(player, seller, buyer, 400000, 9000);

    // The same booking is seen from both sides: the amount is positive for the seller and negative
    // for the buyer. The season balances checked after the loop hold both as positive sums, in
    // separate income and expense fields.
    for (const auto& [club, type, amount] :
         {std::tuple{seller, TransactionType::PlayerSold, int64_t{400000}},
          std::tuple{buyer, TransactionType::PlayerBought, int64_t{-400000}}}) {
        const auto& line = club->TeamBank()->transactions->Last();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Type(), type);
        EXPECT_EQ(line->Amount(), amount);
        // This must be an ASSERT, since the next line reads element 0.
        ASSERT_EQ(line->Parameters().size(), 1u);
        EXPECT_EQ(ParameterObject(line->Parameters()[0]), player.get());
    }
    EXPECT_EQ(seller->teamSeason.seasonBalance.inPlayersSold, 400000);
    EXPECT_EQ(buyer->teamSeason.seasonBalance.outPlayerBought, 400000);
    EXPECT_EQ(player->Salary(), player->MyFairInitSalary()) << "his salary changes when he moves";
    EXPECT_EQ(player->nextSalary, 9000);
}

// ---- A computer club's sales
// --------------------------------------------------------------------------------

TEST_F(TransfersTest, InDebtAClubTakesTheBestStandingOfferItMayAccept) {
    auto seller = Club("Seller", {2, 6, 6, 4}, 0);
    seller->MoneyTransaction(-1000, TransactionType::Other, false);
    auto bidder = Club("Bidder", {3, 6, 8, 8}, kRich);
    auto best = seller->Players()->Player(4);
    auto second = seller->Players()->Player(5);
    // The skills differ so that the bidder offers more for the first player than for the second,
    // which fixes the order in which the seller tries them.
    best->skill = 80;
    second->skill = 70;
    best->SetLockedFor(2); // the best offer is for a player the club may not sell
    for (const auto& p : {best, second}) {
        // The offers are set by hand with a value of 1. A final value above 1 therefore shows that
        // the bidder was asked again before the sale.
        p->SetBestOfferTeam(bidder.get());
        p->SetBestOfferValue(1);
    }
    seller->teamMatch.playerOffersComputed = true; // today's search is done: the bidders are asked again

    seller->TrySellPlayers();
    ASSERT_EQ(dm->tradedPlayers->Count(), 1);
    EXPECT_EQ(dm->tradedPlayers->Player(0), second);
    EXPECT_EQ(second->SoldToTeam(), bidder.get());
    // The new salary comes from the buying club's own level of pay, not from the seller's.
    EXPECT_EQ(second->nextSalary, bidder->AverageSalaryForSkill(70));
    EXPECT_GT(second->BestOfferValue(), 1);
    EXPECT_EQ(seller->Money(), -1000 + second->BestOfferValue());
    // The locked player still leads the sorted squad. The sale passes him over and takes the next
    // one the club may sell.
    EXPECT_EQ(seller->Players()->Player(0), best) << "the squad in best-offer order";
}

TEST_F(TransfersTest, AClubWithMoneyAndRoomSellsOnlyWhenTheDrawSaysSo) {
    auto seller = Club("Seller", {2, 6, 6, 4}, kRich);
    DivisionsOf({{seller}});
    // With this seed the draw is not 0: one draw, no search.
    Util::SeedRandom(4242);
    // A club that needs no money sells only when a draw out of ten is 0. This guards the choice of
    // seed: DrawsTaken starts from the same one, so the sale sees the same first draw.
    ASSERT_NE(Util::GetRandomInt(10), 0);
    EXPECT_EQ(DrawsTaken([&] { seller->TrySellPlayers(); }), 1);
    EXPECT_EQ(dm->tradedPlayers->Count(), 0);
}

TEST_F(TransfersTest, TheBuyerSearchUsesATryForEveryDrawItCannotUse) {
    struct Case {
        const char* what;
        std::function<void(std::shared_ptr<Team>)> world;
    };
    const std::vector<Case> cases = {
        {"the selling club alone", [this](auto seller) { DivisionsOf({{seller}}); }},
        {"and a human coach's club",
         [this](auto seller) {
             DivisionsOf({{seller, Club("Human", {3, 6, 8, 8}, kRich, true)}});
         }},
        {"and a club that cannot pay",
         [this](auto seller) {
             DivisionsOf({{seller, Club("Poor", {3, 6, 8, 8}, 10)}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The traded players live in dm and outlast a case, so they are cleared before each one is
        // counted.
        dm->tradedPlayers->Clear();
        // A balance of exactly 0 already counts as having no money, which skips the one-in-ten
        // draw. All the draws counted below belong to the search.
        auto seller = Club("Seller", {2, 6, 6, 4}, 0); // no money: it looks for buyers without a draw
        c.world(seller);
        // Ten tries of one division draw and one club draw each, none of them a buyer.
        EXPECT_EQ(DrawsTaken([&] { seller->TrySellPlayers(); }), 20);
        EXPECT_EQ(dm->tradedPlayers->Count(), 0);
    }

    // An empty division is a try without a club: the uniform pick of an empty list takes no draw.
    dm->tradedPlayers->Clear();
    auto seller = Club("Seller", {2, 6, 6, 4}, 0);
    DivisionsOf({{seller}, {}});
    Util::SeedRandom(4242); // the seed DrawsTaken starts from
    int expected = 0;
    int emptyTries = 0;
    // The loop replays the search to work out its count. A try that lands on the seller's division
    // costs two draws, one on the empty division costs one, so the total is 20 less the empty
    // tries. The otherwise unused club draw must be made, or the replay would fall out of step
    // with the real sequence.
    for (int t = 0; t < 10; ++t) {
        ++expected; // the division
        if (Util::GetRandomInt(2) == 0) {
            ++expected; // a club of the division with the seller
            Util::GetRandomInt(1);
        } else {
            ++emptyTries;
        }
    }
    // Without an empty try the expected count would be 20 and the test would show nothing new
    // about empty divisions.
    ASSERT_GT(emptyTries, 0) << "with this seed some try lands on the empty division";
    // DrawsTaken seeds the generator again, so the draws of the replay do not shift the ones
    // measured here.
    EXPECT_EQ(DrawsTaken([&] { seller->TrySellPlayers(); }), expected);
    EXPECT_EQ(dm->tradedPlayers->Count(), 0);
}

TEST_F(TransfersTest, AClubShortOfMoneySellsItsLeastMissedPlayerAtLeastAtItsPrice) {
    auto seller = Club("Seller", {2, 6, 6, 4}, 0);
    // With one player per position the buyer is far below its wanted numbers, and its money does
    // not limit the offer.
    auto buyer = Club("Buyer", {1, 1, 1, 1}, kRich); // wants anyone more than the seller misses him
    DivisionsOf({{seller, buyer}});
    seller->TrySellPlayers();

    ASSERT_EQ(dm->tradedPlayers->Count(), 1);
    const auto sold = dm->tradedPlayers->Player(0);
    EXPECT_EQ(sold->SoldToTeam(), buyer.get());
    EXPECT_EQ(sold->nextSalary, buyer->AverageSalaryForSkill(sold->skill));
    EXPECT_EQ(seller->Players()->Player(0), sold) << "the squad in loss order, the least missed first";
    // The lowest loss decides who goes. Equal losses are allowed, as many players of a generated
    // squad can be alike.
    for (const auto& item : *seller->Players())
        EXPECT_LE(sold->playerLoss, static_cast<const Player&>(*item).playerLoss);
    const auto& record =
        static_cast<const PlayerTransferEvent&>(*dm->properties.playerTransferEventList.Last());
    // At least his direct sell price, which is rounded to the thousand at most.
    EXPECT_GE(static_cast<double>(record.price) + 500.0, sold->FairPrice() * 1.6 * sold->playerLoss);
    EXPECT_GT(record.price, 0);
    // The seller started at 0, so its balance is the price alone.
    EXPECT_EQ(seller->Money(), record.price);
    // Four players of its own and the one bought today, who counts at once although he is still in
    // the seller's list.
    EXPECT_EQ(buyer->GetTotalAccountablePlayers(), 5);
}

// ---- Salaries ---------------------------------------------------------------------------------------------

TEST_F(TransfersTest, TheSalaryReviewChangesAtMostTwoSalariesAndLeavesTheSquadBySkill) {
    // Skill 50 is worth 12,100 at the starting price level; his salary moves when it is more than 10 percent
    // away from that.
    ASSERT_EQ(Player::GetFairSalary(50, DataManager::PLAYER_SALARY_MAX), 12100);
    // The tolerance is 10 percent of the fair salary, here 1,210. A salary of 13,200 is 1,100 away
    // and stays; 13,400 is 1,300 away and changes. A raise is also limited to 1.2 x the old salary
    // + 500, which for 10,500 is 13,100 and leaves room for the full 12,100.
    struct Case {
        int64_t salary;
        bool changed;
    };
    for (const Case& c : std::vector<Case>{{11500, false}, {10500, true}, {13200, false}, {13400, true}}) {
        auto club = Club("Club", {2, 6, 6, 4}, kRich);
        // The rest of the squad is put exactly on the fair salary, so the one player under test is
        // the only candidate for a change.
        for (const auto& item : *club->Players())
            static_cast<Player&>(*item).ChangeSalaryWithoutBlocking(12100);
        auto player = club->Players()->Player(3);
        player->ChangeSalaryWithoutBlocking(c.salary);
        club->CheckSalaryChanges();
        EXPECT_EQ(player->Salary(), c.changed ? 12100 : c.salary) << c.salary;
        // A changed salary locks the player for a number of matches; an unchanged one leaves him
        // free.
        EXPECT_EQ(player->LockedFor(), c.changed ? DataManager::NUM_MATCHES_BLOCKED_BY_SALARY : 0)
            << c.salary;
    }

    auto club = Club("Club", {2, 6, 6, 4}, kRich);
    int skill = 30;
    for (const auto& item : *club->Players()) {
        auto& player = static_cast<Player&>(*item);
        player.skill = skill++;
        player.ChangeSalaryWithoutBlocking(100); // far too little: at most 1.2 x 100 + 500, so 600
    }
    // Both players are fetched before the review, because it sorts the squad and the positions no
    // longer mean the same afterwards. The skills run from 30 to 47 in list order, so the first is
    // the weakest.
    auto weakest = club->Players()->Player(0);
    auto strongest = club->Players()->Player(club->NumPlayersTotal() - 1);
    club->AutoUpdatePlayerSalaries();
    int changed = 0;
    for (const auto& item : *club->Players())
        changed += static_cast<Player&>(*item).Salary() != 100;
    EXPECT_EQ(changed, 2);
    // The limit of 620 is rounded to the hundred, which gives 600 for both ends of the squad.
    EXPECT_EQ(weakest->Salary(), 600);
    EXPECT_EQ(strongest->Salary(), 600);
    for (int i = 1; i < club->NumPlayersTotal(); ++i)
        EXPECT_GE(club->Players()->Player(i - 1)->skill, club->Players()->Player(i)->skill);

    // Contracts are kept, unless the club is in debt.
    auto locked = Club("Locked", {2, 6, 6, 4}, kRich);
    for (const auto& item : *locked->Players()) {
        static_cast<Player&>(*item).ChangeSalaryWithoutBlocking(100);
        static_cast<Player&>(*item).SetLockedFor(2);
    }
    locked->CheckSalaryChanges();
    EXPECT_EQ(locked->GetTotalSalaries(), 100 * locked->NumPlayersTotal());
    // This leaves the club at -1. The same review that respected the locks above now changes
    // salaries in spite of them.
    locked->MoneyTransaction(-kRich - 1, TransactionType::Other, false);
    locked->CheckSalaryChanges();
    EXPECT_NE(locked->GetTotalSalaries(), 100 * locked->NumPlayersTotal());
}

// The demand is the fair salary x 1.3, limited by MaxSalaryIncrease, which is 1.2 x the salary +
// 500: 12,500 for 10,000. Ninety percent of that is 11,250, the lowest offer he takes.
TEST_F(TransfersTest, SalaryDemandsAreAcceptedFromNinetyPercentOfTheDemand) {
    auto club = Club("Club", {2, 6, 6, 4}, kRich);
    auto player = club->Players()->Player(4);
    player->ChangeSalaryWithoutBlocking(10000);
    EXPECT_EQ(player->MaxSalaryIncrease(), 12500);
    ASSERT_EQ(Player::GetFairSalary(player->skill, DataManager::PLAYER_SALARY_MAX), 12100);

    int64_t demanded = 0;
    // min(12,100 x 1.3 truncated = 15,729, 12,500)
    EXPECT_FALSE(player->AcceptsNewSalary(11249, demanded));
    // The demand is written even when the offer is refused, so the caller can show it. Salary and
    // lock stay as they were.
    EXPECT_EQ(demanded, 12500);
    EXPECT_EQ(player->Salary(), 10000);
    EXPECT_EQ(player->LockedFor(), 0);
    EXPECT_TRUE(player->AcceptsNewSalary(11250, demanded));
    EXPECT_EQ(demanded, 12500);
    // He is paid what was offered, not what he demanded.
    EXPECT_EQ(player->Salary(), 11250);
    EXPECT_EQ(player->LockedFor(), DataManager::NUM_MATCHES_BLOCKED_BY_SALARY);
    EXPECT_EQ(club->GetTotalSalaries(), player->Salary() + 17 * player->MyFairInitSalary());

    player->ChangeSalaryWithoutBlocking(0);
    player->AcceptsNewSalary(0, demanded);
    EXPECT_EQ(demanded, 500) << "from no salary at most 500";

    GameProperties::SetEconomy(300.0, 0.0);
    player->skill = 99;
    // From 199,000 the increase rule alone would allow 239,300, so it is the highest salary that
    // limits the demand.
    player->ChangeSalaryWithoutBlocking(199000);
    player->AcceptsNewSalary(0, demanded);
    EXPECT_EQ(demanded, DataManager::PLAYER_SALARY_MAX) << "never above the highest salary";
}

} // namespace
} // namespace zorbalo
