// Clubs: construction, names, coach link, squad bookkeeping, accountable players, season, day and match
// hooks, the league calendar, cups, removal, initial skills, colours and relinking after a load.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Util.h"
#include "model/FieldVisitors.h"
#include "model/ModelFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/ResourceFolder.h"
#include "platform/ui/Image.h"
#include "world/Division.h"
#include "world/GlobalCalendar.h"
#include "world/PlayerTransferEvent.h"
#include "world/TeamCalendar.h"

namespace zorbalo {
namespace {

using TeamTest = testing::ModelTest;

// The long name is used to show where the limits bite: the name stops after 30 characters and the
// mini name, when none is passed, is the first 15 characters.
TEST_F(TeamTest, ANewClubFromItsFile) {
    const std::string longName = "Sporting Clube de Exemplo da Ribeira";  // 36 characters
    auto team = std::make_shared<Team>(12, longName, std::nullopt, "10,20,30", "40;50;60", 50, NewSquad({2, 2, 2, 2}),
                                       "POR");
    EXPECT_EQ(team->Name(), "Sporting Clube de Exemplo da R");
    // The cut falls right after a word, and the trailing space stays: the mini name is not
    // trimmed.
    EXPECT_EQ(team->MiniName(), "Sporting Clube ");
    EXPECT_FALSE(team->ChangedName());
    EXPECT_EQ(team->morale, 50);
    EXPECT_EQ(team->NumPlayersTotal(), 8);
    // The squad argument is built before the club exists, so the constructor has to take ownership
    // of the list and point the players back at the new club.
    EXPECT_EQ(team->Players()->MyTeam(), team.get());
    EXPECT_EQ(team->Players()->Player(0)->Team(), team.get());
    EXPECT_EQ(team->Players()->Player(0)->TeamID(), team->ID());
    EXPECT_EQ(team->averageSkill, 1) << "not computed before the first season";
    EXPECT_EQ(team->textColor, "10,20,30");
    EXPECT_EQ(team->backgroundColor, "40;50;60");
    EXPECT_EQ(team->Money(), 0);
    // A club without a coach starts with the long history of 50 entries; SetCoach changes this
    // length later.
    EXPECT_EQ(team->teamTicketIncomeList->MaxLength(), 50);
    EXPECT_EQ(team->teamMatch.numSubstitutionsAvailable, 3);
    EXPECT_EQ(team->teamSeason.isInCup[0], IsInCup::NotPresent);
    // The marker is -1 and not 0, so it stays distinct from a first leg that ended without a goal.
    EXPECT_EQ(team->teamSeason.goalsFirstLeg[1], -1);

    auto named = std::make_shared<Team>(13, "Short", std::string("A very long mini name"), "1,1,1", "2,2,2", 50,
                                        NewSquad({0, 0, 0, 0}), "POR");
    // A mini name passed in by the caller is cut to the same 15 characters as a derived one.
    EXPECT_EQ(named->MiniName(), "A very long min");
}

TEST_F(TeamTest, SeatsFollowTheClubsLevelInWholeBlocks) {
    // The cases fit a straight scale with 50000 seats at level 99. Level 80 gives 40404, which
    // drops to 40000; level 1 gives 505, less than one block, and is lifted to 5000 so that no
    // club is left without seats.
    struct Case {
        int level, seats;
    };
    // 25252 seats for level 50 before the stadium rounds down to blocks of 5000; level 1 gets one block.
    for (const Case c : {Case{99, 50000}, Case{50, 25000}, Case{1, 5000}, Case{80, 40000}}) {
        auto team = NewTeam("Stadium", {1, 1, 1, 1}, "POR", 7, c.level);
        EXPECT_EQ(team->stadium->NumberSeats(), c.seats) << c.level;
    }
}

// One colour has no numbers and the other has two parts instead of three. Text falls back to white
// and background to black, which keeps them readable together, and each replacement logs its own
// warning naming the club.
TEST_F(TeamTest, AColourThatDoesNotParseIsReplacedWithAWarning) {
    auto team = std::make_shared<Team>(5, "Colours", std::nullopt, "white", "1,2", 50, NewSquad({1, 1, 1, 1}), "POR");
    EXPECT_EQ(team->textColor, "255,255,255");
    EXPECT_EQ(team->backgroundColor, "0,0,0");
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning, "Colours"), 2);
}

TEST_F(TeamTest, RenamingAndTheNamesFileRows) {
    auto team = NewTeam("Clube Original", {1, 0, 0, 1}, "POR", 21);
    auto coach = std::make_shared<Coach>("Mister", 31, 50);
    team->SetCoach(coach);
    // The player's row is written with dbPlayerID as its id, so the test gives him a known value
    // first.
    team->Players()->Player(1)->dbPlayerID = 41;

    std::ostringstream nothing;
    // With no name changed the output is completely empty, without a heading line.
    team->WriteChangedNames(nothing);
    EXPECT_EQ(nothing.str(), "");

    team->SetName(std::string("Clube Novo"));
    coach->SetName(std::string("Professor"));
    team->Players()->Player(1)->SetName("Goleador");
    EXPECT_EQ(team->Name(), "Clube Novo");
    EXPECT_EQ(team->OriginalName(), "Clube Original");
    std::ostringstream rows;
    team->WriteChangedNames(rows);
    // A row holds the kind, the id, the original name and the new name, in the order club, coach,
    // players. The original "Clube Original 2" is the fixture's name for the second player, at
    // index 1; the player who kept his name gets no row.
    EXPECT_EQ(rows.str(), "Team;21;Clube Original;Clube Novo\n"
                          "Coach;31;Mister;Professor\n"
                          "Player;41;Clube Original 2;Goleador\n");

    // Whether a club counts as renamed depends on the text: setting the original name again is the
    // same as having no change.
    team->SetName(std::string("Clube Original"));
    EXPECT_FALSE(team->ChangedName());
    team->SetName(std::string("Clube Novo"));
    // Passing no name is the second way back to the original name.
    team->SetName(std::nullopt);
    EXPECT_FALSE(team->ChangedName());
    EXPECT_EQ(team->Name(), "Clube Original");
    std::ostringstream onlyOthers;
    team->WriteChangedNames(onlyOthers);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // "begins with" and proves that no club row comes before the coach.
    EXPECT_EQ(onlyOthers.str().rfind("Coach;31", 0), 0u) << "the club row is gone, the others stay";

    team->SetName(std::string("Os da Vila"));
    // Spaces turn into non-breaking spaces, the UTF-8 bytes C2 A0, for display. The first literal
    // is split because the letters of "da" are hex digits and would be read as part of the escape;
    // "V" is not one, so the second needs no split.
    EXPECT_EQ(team->ScreenName(), "Os\xC2\xA0" "da\xC2\xA0Vila");
}

TEST_F(TeamTest, AssigningACoachResetsMoraleAndLinksBothWays) {
    auto team = NewTeam("Morale");
    auto first = std::make_shared<Coach>("First", 1, 50);
    team->SetCoach(first);
    EXPECT_EQ(first->MyTeam(), team.get());
    first->matchesInTeam = 12;
    team->morale = 80;
    // Assigning the coach who is already there is not skipped as a no-op: morale goes from 80 back
    // to 50 and his match count from 12 to 0.
    team->SetCoach(first);
    EXPECT_EQ(team->morale, 50);
    EXPECT_EQ(first->matchesInTeam, 0) << "the same coach again starts afresh";

    auto second = std::make_shared<Coach>("Second", 2, 50);
    team->morale = 70;
    team->SetCoach(second);
    // Replacing a coach must also clear the old coach's link, or he would still point at a club
    // that no longer has him.
    EXPECT_EQ(first->MyTeam(), nullptr);
    EXPECT_EQ(second->MyTeam(), team.get());
    EXPECT_EQ(team->morale, 50);

    // A coach who already moved on keeps his new club.
    auto other = NewTeam("Other");
    // After this call both clubs hold the same coach, but his own link points to the second one.
    // Clearing the first club's coach may therefore drop his link only if it still points to that
    // club.
    other->SetCoach(second);
    team->SetCoach(nullptr);
    EXPECT_EQ(second->MyTeam(), other.get());
    EXPECT_EQ(team->Coach(), nullptr);
}

TEST_F(TeamTest, HistoryLengthsFollowTheKindOfCoach) {
    auto team = NewTeam("Lengths");
    // Eight entries fit the initial history, so the drop to 5 below comes from assigning the coach
    // and not from adding.
    for (int i = 0; i < 8; ++i) team->TeamBank()->AddTransaction(100, TransactionType::Other);
    // A computer coach shortens both the bank history and the ticket income list to 5, and surplus
    // entries are discarded at once.
    team->SetCoach(std::make_shared<Coach>("Computer", 1, 50));
    EXPECT_EQ(team->TeamBank()->transactions->Count(), 5);
    EXPECT_EQ(team->teamTicketIncomeList->MaxLength(), 5);
    // The last argument marks a human coach, whose club gets the long history of 50 again.
    team->SetCoach(std::make_shared<Coach>("Human", -1, 0, true));
    EXPECT_EQ(team->TeamBank()->transactions->MaxLength(), 50);
    EXPECT_EQ(team->TeamBank()->transactions->Count(), 5) << "a longer list brings nothing back";
}

// The criteria number chooses how the weight is formed. Criteria 2 gives the average skill itself,
// and the values 0 and 5 fall through to a weight of 1, which keeps such a club selectable.
TEST_F(TeamTest, SelectionWeights) {
    auto team = NewTeam("Weights");
    // For criteria 1 the expected weights equal the skill with the bit of value 2 flipped: 72 has
    // it clear and becomes 74, 71 has it set and becomes 69, 1 becomes 3. The weight therefore
    // does not rise steadily with the skill.
    struct Case {
        int averageSkill, criteria, weight;
    };
    for (const Case c : {Case{72, 1, 74}, Case{71, 1, 69}, Case{70, 1, 68}, Case{1, 1, 3}, Case{72, 2, 72},
                         Case{72, 0, 1}, Case{72, 5, 1}}) {
        team->averageSkill = c.averageSkill;
        EXPECT_EQ(team->GetSelectionWeight(c.criteria), c.weight) << c.averageSkill << " " << c.criteria;
    }
}

TEST_F(TeamTest, InitialSkillsAtTheEdgesOfTheScale) {
    auto team = NewTeam("Init", {1, 1, 1, 1});
    // The star is set before the draw because SetInitSkill treats him differently from the other
    // players.
    team->Players()->Player(0)->SetIsStar(true);
    team->SetInitSkill(98);
    EXPECT_EQ(team->Players()->Player(0)->skill, 99) << "a star of base 98 is 99 whatever the draw";
    // The draw is random, so the other players are checked against bounds. The upper one is the
    // cap of the scale, 99, even though the base of 98 is just below it.
    for (int i = 1; i < 4; ++i) {
        const int skill = team->Players()->Player(i)->skill;
        EXPECT_GE(skill, 96);
        EXPECT_LE(skill, 99);
    }
    // A base of 0 lies below the scale, and the three ordinary players end on its lowest value, 1.
    team->SetInitSkill(0);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(team->Players()->Player(i)->skill, 1);

    // The sum is built from the players themselves, to check that the club's running total
    // followed the new salaries. SetInitSkill also puts each salary at the fair value and leaves
    // no player locked.
    int64_t sum = 0;
    for (const auto& item : *team->Players()) {
        const auto& p = static_cast<const Player&>(*item);
        EXPECT_EQ(p.Salary(), p.MyFairSalary());
        EXPECT_EQ(p.LockedFor(), 0);
        sum += p.Salary();
    }
    EXPECT_EQ(team->GetTotalSalaries(), sum);
}

TEST_F(TeamTest, MoraleColour) {
    auto team = NewTeam("Colour");
    // In these cases green stays at 0 up to morale 25 and then gains 10 a point: 30 gives 50 and
    // 50 gives 250. Red is full at 30, 250 at 50 and down to 100 at morale 100, so the colour runs
    // from red over yellow to green.
    struct Case {
        int morale, red, green;
    };
    for (const Case c : {Case{0, 255, 0}, Case{25, 255, 0}, Case{30, 255, 50}, Case{50, 250, 250}, Case{100, 100, 255}}) {
        team->morale = c.morale;
        const Color colour = team->GetMoraleColor();
        // The table holds values from 0 to 255, while the colour stores parts from 0 to 1.
        EXPECT_FLOAT_EQ(colour.r, c.red / 255.0f) << c.morale;
        EXPECT_FLOAT_EQ(colour.g, c.green / 255.0f) << c.morale;
        EXPECT_FLOAT_EQ(colour.b, 0.0f);
        EXPECT_FLOAT_EQ(colour.a, 1.0f);
    }
}

TEST_F(TeamTest, SquadCountsFollowAddsRemovesAndSalaries) {
    auto team = NewTeam("Squad", {3, 7, 7, 5});
    EXPECT_EQ(team->NumPlayersTotal(), 22);
    // Field players are those who are not goalkeepers: 22 - 3 = 19.
    EXPECT_EQ(team->NumPlayersField(), 19);
    // The four positions have the values 0 to 3, goalkeeper first and forward last, in the order
    // of the squad shape passed to NewTeam. With no sale open, the accountable count equals the
    // count in the squad.
    for (int p = 0; p < 4; ++p) {
        const auto position = static_cast<PlayerPosition>(p);
        EXPECT_EQ(team->NumPlayersInSquad(position), team->PlayersByPosition(position));
        EXPECT_EQ(team->NumPlayersAccountable(position), team->NumPlayersInSquad(position));
    }
    EXPECT_EQ(team->GetTotalAccountablePlayers(), 22);
    EXPECT_EQ(team->GetTotalAccountableFieldPlayers(), 19);
    const int64_t salaries = team->GetTotalSalaries();
    // The fixture's players have equal fair salaries, so the total is one salary times 22.
    EXPECT_EQ(salaries, 22 * Player::GetFairSalary(53, 200000));

    auto keeper = NewPlayer("New Keeper", PlayerPosition::Goalkeeper);
    // Adding to a list owned by a club does the bookkeeping too: it sets the player's link, raises
    // the counters and adds his salary. A goalkeeper leaves the field count at 19.
    team->Players()->Add(keeper);
    EXPECT_EQ(keeper->Team(), team.get());
    EXPECT_EQ(team->NumPlayersTotal(), 23);
    EXPECT_EQ(team->NumPlayersField(), 19);
    EXPECT_EQ(team->NumPlayersInSquad(PlayerPosition::Goalkeeper), 4);
    EXPECT_EQ(team->GetTotalSalaries(), salaries + keeper->Salary());

    // Nothing is called on the club here. The salary setter passes the change on through the
    // player's link, which is what keeps the total right.
    keeper->SetSalary(keeper->Salary() + 1000);
    EXPECT_EQ(team->GetTotalSalaries(), salaries + keeper->Salary());

    // The new goalkeeper was appended at index 22, so index 21 is still the last of the five
    // original forwards.
    auto forward = team->Players()->Player(21);
    EXPECT_TRUE(team->Players()->Remove(forward));
    EXPECT_EQ(forward->Team(), nullptr);
    EXPECT_EQ(team->NumPlayersTotal(), 22);
    EXPECT_EQ(team->NumPlayersField(), 18);
    EXPECT_EQ(team->NumPlayersAccountable(PlayerPosition::Forward), 4);
    EXPECT_EQ(team->GetTotalSalaries(), salaries + keeper->Salary() - forward->Salary());
    // The salary of a player who left no longer moves the total.
    const int64_t afterRemoval = team->GetTotalSalaries();
    forward->SetSalary(99999);
    EXPECT_EQ(team->GetTotalSalaries(), afterRemoval);
}

TEST_F(TeamTest, ASquadListChangesOnlyOnARealChange) {
    auto team = NewTeam("Strict", {2, 6, 6, 4});
    auto member = team->Players()->Player(0);
    auto stranger = NewPlayer("Stranger", PlayerPosition::Forward);
    const int64_t salaries = team->GetTotalSalaries();

    // Adding a member again must leave the counters and the salary total alone; counting him twice
    // would make them drift from the list. The call is ignored with a warning.
    team->Players()->Add(member);
    // Removing a player who is not there returns false and also warns, and the counters must not
    // go down for him.
    EXPECT_FALSE(team->Players()->Remove(stranger));
    EXPECT_EQ(team->Players()->Count(), 18);
    EXPECT_EQ(team->NumPlayersTotal(), 18);
    EXPECT_EQ(team->GetTotalSalaries(), salaries);
    EXPECT_EQ(stranger->Team(), nullptr);
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning, "already in the squad"), 1);
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning, "is not in the squad"), 1);

    // A plain list keeps the plain behaviour: a player sold twice stands twice.
    ListOfPlayers traded;
    traded.Add(member);
    traded.Add(member);
    EXPECT_EQ(traded.Count(), 2);
    EXPECT_FALSE(traded.Remove(stranger));
    // This counts warnings of any text. Two came from the owned squad above, so the plain list
    // logged nothing, neither for the duplicate nor for the failed removal.
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning), 2);
}

TEST_F(TeamTest, RemovingAPlayerLinkedElsewhereKeepsHisLink) {
    auto seller = NewTeam("Seller");
    auto buyer = NewTeam("Buyer");
    auto p = seller->Players()->Player(0);
    // The player is pointed at the buyer while he still stands in the seller's list, as when the
    // link moves before the list does.
    p->SetTeam(buyer.get());
    // Removal clears a player's link only if it points to the list's owner. The seller's counters
    // still go down because he leaves the list: 18 becomes 17 players and 2 goalkeepers become 1.
    seller->Players()->Remove(p);
    EXPECT_EQ(p->Team(), buyer.get());
    EXPECT_EQ(seller->NumPlayersTotal(), 17);
    EXPECT_EQ(seller->NumPlayersInSquad(PlayerPosition::Goalkeeper), 1);
}

TEST_F(TeamTest, ClearingASquadEmptiesEveryCounter) {
    auto team = NewTeam("Cleared", {3, 7, 7, 5});
    std::vector<std::shared_ptr<Player>> former;
    // The players are copied out first, since the list can no longer give them once it is cleared
    // and their links have to be checked afterwards.
    for (int i = 0; i < team->Players()->Count(); ++i) former.push_back(team->Players()->Player(i));
    team->Players()->Clear();
    EXPECT_EQ(team->NumPlayersTotal(), 0);
    EXPECT_EQ(team->NumPlayersField(), 0);
    EXPECT_EQ(team->GetTotalAccountablePlayers(), 0);
    EXPECT_EQ(team->GetTotalSalaries(), 0);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(team->NumPlayersInSquad(static_cast<PlayerPosition>(p)), 0);
    for (const auto& p : former) EXPECT_EQ(p->Team(), nullptr);
}

// A sale moves the accountable counts at once; the player moves at the end of the day.
TEST_F(TeamTest, ASoldPlayerCountsForTheBuyerFromTheSale) {
    // Both clubs start with 6 defenders, in the squad and accountable, so the two counts can be
    // followed apart from each other.
    auto seller = NewTeam("Seller", {2, 6, 6, 4});
    auto buyer = NewTeam("Buyer", {2, 6, 6, 4});
    auto p = seller->Players()->Player(5);  // a defender
    // The sale step.
    p->SetSoldToTeam(buyer.get());
    // This changes the accountable count alone: 6 becomes 5 for the seller and 7 for the buyer,
    // while both squads still hold 6.
    seller->ChangeNumPlayersAccountable(PlayerPosition::Defender, -1);
    buyer->ChangeNumPlayersAccountable(PlayerPosition::Defender, +1);
    EXPECT_EQ(seller->NumPlayersAccountable(PlayerPosition::Defender), 5);
    EXPECT_EQ(seller->NumPlayersInSquad(PlayerPosition::Defender), 6);
    EXPECT_EQ(buyer->NumPlayersAccountable(PlayerPosition::Defender), 7);
    EXPECT_EQ(buyer->NumPlayersInSquad(PlayerPosition::Defender), 6);
    // The move at the end of the day, still marked as sold.
    seller->Players()->Remove(p);
    // Removing and adding normally move the accountable count as well. For a player marked as sold
    // they leave it alone, because the sale has already counted him.
    buyer->Players()->Add(p);
    // The mark may go only after both list changes. Cleared earlier, the move would be counted a
    // second time, giving the seller 4 and the buyer 8 instead of 5 and 7.
    p->SetSoldToTeam(nullptr);
    EXPECT_EQ(seller->NumPlayersAccountable(PlayerPosition::Defender), 5);
    EXPECT_EQ(seller->NumPlayersInSquad(PlayerPosition::Defender), 5);
    EXPECT_EQ(buyer->NumPlayersAccountable(PlayerPosition::Defender), 7);
    EXPECT_EQ(buyer->NumPlayersInSquad(PlayerPosition::Defender), 7);
    EXPECT_EQ(p->Team(), buyer.get());
}

TEST_F(TeamTest, RecountingAccountablePlayersFromTheDaysSales) {
    auto seller = NewTeam("Seller", {2, 6, 6, 4});
    auto buyer = NewTeam("Buyer", {2, 6, 6, 4});
    auto p = seller->Players()->Player(0);  // a goalkeeper
    // The recount works from the day's traded players and the transfer events, not from the mark
    // on the player, which has not been set here.
    dm->tradedPlayers->Add(p);
    dm->properties.playerTransferEventList.Add(
        std::make_shared<PlayerTransferEvent>(p, buyer, seller, 10, 1, 100));  // an older sale the other way
    // The event added last decides. Had the older one counted, the goalkeeper would have been
    // booked from buyer to seller.
    dm->properties.playerTransferEventList.Add(std::make_shared<PlayerTransferEvent>(p, seller, buyer, 10, 1, 100));
    // The recount starts from the players in the squad and applies the sale: 2 - 1 = 1 for the
    // seller and 2 + 1 = 3 for the buyer. It also restores the sold mark, while the squad counts
    // wait for the actual move.
    seller->ResetNumPlayersAccountable();
    buyer->ResetNumPlayersAccountable();
    EXPECT_EQ(seller->NumPlayersAccountable(PlayerPosition::Goalkeeper), 1);
    EXPECT_EQ(buyer->NumPlayersAccountable(PlayerPosition::Goalkeeper), 3);
    EXPECT_EQ(p->SoldToTeam(), buyer.get());
    EXPECT_EQ(seller->NumPlayersInSquad(PlayerPosition::Goalkeeper), 2);
}

TEST_F(TeamTest, SaleVerdicts) {
    auto team = NewTeam("Sales", {2, 6, 6, 4});  // 18 players, 16 in the field
    auto keeper = team->Players()->Player(0);
    auto defender = team->Players()->Player(2);
    EXPECT_EQ(team->CanSellPlayer(*defender), SellPlayer::OK);
    defender->SetLockedFor(1);
    EXPECT_EQ(team->CanSellPlayer(*defender), SellPlayer::Locked);
    // The lock from above is still in place, so this shows that a sold player is reported as sold
    // before the lock is looked at. Any club serves as the mark, even his own.
    defender->SetSoldToTeam(team.get());
    EXPECT_EQ(team->CanSellPlayer(*defender), SellPlayer::Sold);
    // With 14 players a sale is refused, while the next club shows that 15 is enough to sell one.
    auto tight = NewTeam("Tight", {1, 5, 5, 3});  // 14 players
    EXPECT_EQ(tight->CanSellPlayer(*tight->Players()->Player(3)), SellPlayer::MinTotalPlayers);
    auto fewField = NewTeam("Few field", {5, 4, 4, 2});  // 15 players, 10 in the field
    // The squad is large enough at 15, but a club with 10 field players may not give one away. The
    // same club can sell a goalkeeper, since that leaves the field count as it is.
    EXPECT_EQ(fewField->CanSellPlayer(*fewField->Players()->Player(6)), SellPlayer::MinFieldPlayers);
    EXPECT_EQ(fewField->CanSellPlayer(*fewField->Players()->Player(0)), SellPlayer::OK);
    auto oneKeeper = NewTeam("One keeper", {1, 6, 6, 4});
    // A club's last goalkeeper cannot be sold, although 17 players would otherwise be plenty.
    EXPECT_EQ(oneKeeper->CanSellPlayer(*oneKeeper->Players()->Player(0)), SellPlayer::MinGoalKeepers);
    EXPECT_EQ(team->CanSellPlayer(*keeper), SellPlayer::OK);
    // A direct sale price of 0 means that the player is not offered.
    keeper->directSellPrice = 0;
    EXPECT_FALSE(team->IsPlayerForSale(*keeper));
    keeper->directSellPrice = 500;
    EXPECT_TRUE(team->IsPlayerForSale(*keeper));
}

TEST_F(TeamTest, PreMatchMarksThePlayersAndFixesSubstitutions) {
    auto team = NewTeam("Match", {3, 8, 8, 6});
    // The line-up takes the first 11 of the squad, indices 0 to 10, which is why player 10 is
    // marked as having played and player 11 is not.
    team->teamMatch.selectedPlayers = std::make_shared<ListOfPlayers>(*team->Players(), 11, false);
    team->teamMatch.substitutePlayers = std::make_shared<ListOfPlayers>();
    team->teamMatch.substitutePlayers->Add(team->Players()->Player(20));
    team->teamMatch.substitutePlayers->Add(team->Players()->Player(21));
    team->PreMatch();
    // The number of substitutions is limited by the bench: two substitutes allow two.
    EXPECT_EQ(team->teamMatch.numSubstitutionsAvailable, 2);
    EXPECT_TRUE(team->Players()->Player(10)->playerMatch.played);
    EXPECT_FALSE(team->Players()->Player(11)->playerMatch.played);
    EXPECT_EQ(team->Players()->Count(), 25) << "the line-up lists have no owner";
    // The bench now holds five, but the allowance stops at 3.
    for (int i = 22; i < 25; ++i) team->teamMatch.substitutePlayers->Add(team->Players()->Player(i));
    team->PreMatch();
    EXPECT_EQ(team->teamMatch.numSubstitutionsAvailable, 3);

    team->teamMatch.goals = 3;
    team->teamMatch.SetPrepared(true);
    // The reset clears the goals, the prepared flag and the players' match data, yet keeps the
    // chosen line-up.
    team->ResetMatch();
    EXPECT_FALSE(team->teamMatch.Prepared());
    EXPECT_EQ(team->teamMatch.goals, 0);
    EXPECT_FALSE(team->Players()->Player(10)->playerMatch.played);
    EXPECT_EQ(team->teamMatch.selectedPlayers->Count(), 11) << "the reset leaves the lists";
}

TEST_F(TeamTest, MoraleAndSkillStayInRange) {
    auto team = NewTeam("Range");
    team->morale = 90;
    // 90 + 30 would be 120 and is held at 100; 50 - 80 below is held at 0. Skill has its own
    // range, 1 to 99.
    team->ChangeMorale(30);
    EXPECT_EQ(team->morale, 100);
    team->morale = 50;
    team->ChangeMorale(-80);
    EXPECT_EQ(team->morale, 0);
    team->averageSkill = 98;
    team->ChangeSkill(5);
    EXPECT_EQ(team->averageSkill, 99);
    team->ChangeSkill(-200);
    EXPECT_EQ(team->averageSkill, 1);
}

TEST_F(TeamTest, AverageSkillsTruncateAndAreZeroWithoutPlayers) {
    auto team = NewTeam("Averages", {0, 0, 0, 0});
    team->Players()->Add(NewPlayer("K", PlayerPosition::Goalkeeper, 50));
    team->Players()->Add(NewPlayer("D", PlayerPosition::Defender, 51));
    team->Players()->Add(NewPlayer("F", PlayerPosition::Forward, 52));
    // The whole squad gives 153 / 3 = 51. The field average leaves out the goalkeeper: 103 / 2 =
    // 51.5, truncated to 51.
    team->ComputeAverageSkill();
    EXPECT_EQ(team->averageSkill, 51);
    EXPECT_EQ(team->averageSkillField, 51);
    EXPECT_EQ(team->averageSkillKeeper, 50);
    team->Players()->Add(NewPlayer("F2", PlayerPosition::Forward, 52));
    team->ComputeAverageSkill();
    EXPECT_EQ(team->averageSkill, 51) << "205 / 4 truncates";

    auto noKeeper = NewTeam("No keeper", {0, 2, 0, 0});
    noKeeper->ComputeAverageSkill();
    EXPECT_EQ(noKeeper->averageSkillKeeper, 0);
    EXPECT_EQ(noKeeper->averageSkill, 50);
    auto empty = NewTeam("Empty", {0, 0, 0, 0});
    empty->ComputeAverageSkill();
    // An empty squad gives 0, below the floor of 1 that ChangeSkill keeps, and must not lead to a
    // division by zero.
    EXPECT_EQ(empty->averageSkill, 0);
}

TEST_F(TeamTest, BeginSeasonResetsTheSeasonButKeepsFixtureSlots) {
    auto team = NewTeam("Season", {1, 1, 1, 1});
    team->teamSeason.points = 30;
    team->teamSeason.goalsFor = 40;
    team->teamSeason.isInCup[0] = IsInCup::Playing;
    team->teamSeason.cupOrder[1] = 4;
    team->teamSeason.leagueRoundPositions[3] = 7;
    team->teamSeason.seasonBalance.totalIn = 500;
    team->teamSeason.SetReceivedSponsorship(true);
    // The old calendar is kept to show that a new one takes its place, rather than the old one
    // being emptied.
    auto oldCalendar = team->teamSeason.calendar;
    // A pending transaction has not reached the balance yet. BeginSeason has to clear the season
    // balance before booking it, or the 1000 would be wiped together with the old 500.
    team->PendingBankTransactions()->Add(std::make_shared<PendingTransaction>(1000, TransactionType::Prize));
    team->BeginSeason();
    EXPECT_EQ(team->teamSeason.points, 0);
    EXPECT_EQ(team->teamSeason.goalsFor, 0);
    EXPECT_EQ(team->teamSeason.isInCup[0], IsInCup::NotPresent);
    EXPECT_EQ(team->teamSeason.cupOrder[1], -1);
    // The fixture slots are input for StartCalendar, so they have to outlive the reset of the
    // season.
    EXPECT_EQ(team->teamSeason.leagueRoundPositions[3], 7);
    EXPECT_EQ(team->teamSeason.seasonBalance.totalIn, 1000) << "the old 500 went; the held-back prize counts anew";
    EXPECT_FALSE(team->teamSeason.ReceivedSponsorship());
    EXPECT_NE(team->teamSeason.calendar, oldCalendar);
    EXPECT_EQ(team->teamSeason.calendar->Count(), 0);
    EXPECT_EQ(team->PendingBankTransactions()->Count(), 0);
    EXPECT_EQ(team->Money(), 1000);
    // The average skill is computed here for the first time; a new club holds 1 until then.
    EXPECT_EQ(team->averageSkill, 50);
}

// Gives the calendar tests a small league whose fixtures can be worked out by hand.
class TeamCalendarTest : public TeamTest {
protected:
    // Four clubs of one main division with the slots of round 1 to 3 set by hand.
    void SetUp() override {
        TeamTest::SetUp();
        division = std::make_shared<Division>(1, DivisionType::Main);
        // Rows are clubs and columns are rounds. An odd slot hosts the next even one, so round 1
        // is club 0 against 1 and 2 against 3, round 2 has the same pairs, and round 3 is club 2
        // against 0 and 3 against 1.
        const int slots[4][3] = {{1, 3, 2}, {2, 4, 4}, {3, 1, 1}, {4, 2, 3}};
        for (int i = 0; i < 4; ++i) {
            auto team = NewTeam(fmt::format("Club {}", i), {1, 1, 1, 1});
            for (int r = 0; r < 3; ++r) team->teamSeason.leagueRoundPositions[static_cast<size_t>(r)] = slots[i][r];
            // The club gets a plain pointer that does not own the division; the fixture's member
            // keeps the division alive during the test.
            team->division = division.get();
            division->teams.Add(team);
        }
        for (int round = 1; round <= 3; ++round) {
            dm->properties.globalCalendar.Add(
                std::make_shared<GlobalCalendarEntry>(MatchType::League, CompetitionType::League, round, false));
            // A cup day is placed between rounds 1 and 2, so that a calendar which took in other
            // kinds of day would be noticed.
            if (round == 1)
                dm->properties.globalCalendar.Add(std::make_shared<GlobalCalendarEntry>(
                    MatchType::CupFirstLeg, CompetitionType::NationalCup, 1, false));
        }
    }
    std::shared_ptr<Team> Club(int i) const { return division->teams.Team(i); }
    std::shared_ptr<Division> division;
};

TEST_F(TeamCalendarTest, TheLeagueCalendarPairsOddSlotsAtHome) {
    auto club0 = Club(0);
    club0->StartCalendar();
    const TeamCalendar& calendar = *club0->teamSeason.calendar;
    // The global calendar has four days, and the cup day must not be copied.
    ASSERT_EQ(calendar.Count(), 3) << "league days only";
    EXPECT_EQ(calendar.Get(0)->Opponent(), Club(1));
    EXPECT_TRUE(calendar.Get(0)->isHome);
    EXPECT_EQ(calendar.Get(1)->Opponent(), Club(1));
    EXPECT_TRUE(calendar.Get(1)->isHome);
    // In round 3 club 0 has slot 2, so it plays away at the club with slot 1, which is club 2.
    EXPECT_EQ(calendar.Get(2)->Opponent(), Club(2));
    EXPECT_FALSE(calendar.Get(2)->isHome);
    EXPECT_EQ(calendar.Get(2)->round, 3);

    // Slot 7 plays at home against slot 8, slot 8 away against 7; an unpaired slot has no opponent.
    Club(2)->teamSeason.leagueRoundPositions[0] = 7;
    Club(3)->teamSeason.leagueRoundPositions[0] = 8;
    const auto& round1 = static_cast<const GlobalCalendarEntry&>(*dm->properties.globalCalendar[0]);
    std::shared_ptr<Team> opponent;
    bool home = false;
    // The opponent and the home flag come back through the reference arguments. Index 0 of the
    // slots belongs to round 1.
    Club(2)->FindOpponent(round1, opponent, home);
    EXPECT_EQ(opponent, Club(3));
    EXPECT_TRUE(home);
    Club(3)->FindOpponent(round1, opponent, home);
    EXPECT_EQ(opponent, Club(2));
    EXPECT_FALSE(home);
    // Slot 9 would host slot 10, which no club has. The opponent still holds club 2 from the call
    // before, so the lookup has to overwrite it with null.
    Club(3)->teamSeason.leagueRoundPositions[0] = 9;
    Club(3)->FindOpponent(round1, opponent, home);
    EXPECT_EQ(opponent, nullptr);
}

TEST_F(TeamCalendarTest, GlobalEquivalentPositionAndSkill) {
    dm->properties.divisionConfigurationIndex = 3;  // 8 clubs per division
    // The target skills are computed first, because the skill checks below read them.
    division->ComputeTargetSkills();
    auto club = Club(0);
    club->teamSeason.leaguePosition = 3;
    EXPECT_EQ(club->GlobalEquivalentPosition(), 11) << "3 x 1.3 + 8 x 1 = 11.9, truncated";
    EXPECT_EQ(club->GlobalEquivalentSkill(), division->GetTargetSkillForPosition(3));
    // Different targets for positions 1 and 3 show that the check above really depends on the
    // league position.
    EXPECT_NE(club->GlobalEquivalentSkill(), division->GetTargetSkillForPosition(1));
}

TEST_F(TeamCalendarTest, RegionalAndForeignClubsHaveNoLeagueDays) {
    Division regional(0, DivisionType::Regional);
    // The slots and league days from the set-up are still there, so the empty calendar comes from
    // the division's type.
    Club(0)->division = &regional;
    Club(0)->StartCalendar();
    EXPECT_EQ(Club(0)->teamSeason.calendar->Count(), 0);
}

TEST_F(TeamTest, LosingACupRound) {
    auto team = NewTeam("Cup");
    // The international cup uses index 1 both in the list of cup teams and in the club's own cup
    // state, and leaving the cup must update the two together.
    dm->cupTeams[1]->Add(team);
    team->teamSeason.isInCup[1] = IsInCup::Playing;
    team->RemoveFromCup(CompetitionType::InternationalCup);
    EXPECT_EQ(team->teamSeason.isInCup[1], IsInCup::Eliminated);
    EXPECT_EQ(dm->cupTeams[1]->Count(), 0);
    // The league has no cup entry to leave, so the call ends in a logged error.
    team->RemoveFromCup(CompetitionType::League);
    EXPECT_EQ(CountLogged(platform::LogLevel::Error, "is not a cup"), 1);
}

TEST_F(TeamTest, RemovingAClubFromTheGame) {
    auto team = NewTeam("Gone", {1, 1, 1, 1});
    auto coach = std::make_shared<Coach>("Gone coach", 3, 40);
    team->SetCoach(coach);
    // A second club shows that removal takes out just the members of the first: one club and one
    // goalkeeper remain.
    auto stays = NewTeam("Stays", {1, 0, 0, 0});
    dm->allTeams->Add(team);
    dm->allTeams->Add(stays);
    for (const auto& p : *team->Players()) dm->allPlayers->Add(p);
    for (const auto& p : *stays->Players()) dm->allPlayers->Add(p);
    dm->allCoaches->Add(coach);
    // The squad is emptied by the removal, so its players are held here to check their links
    // afterwards.
    std::vector<std::shared_ptr<Player>> squad;
    for (int i = 0; i < 4; ++i) squad.push_back(team->Players()->Player(i));

    team->RemoveFromGame(*dm->allTeams, *dm->allPlayers, *dm->allCoaches);
    EXPECT_EQ(dm->allTeams->Count(), 1);
    EXPECT_EQ(dm->allPlayers->Count(), 1);
    EXPECT_EQ(dm->allCoaches->Count(), 0);
    EXPECT_EQ(coach->MyTeam(), nullptr);
    EXPECT_EQ(team->Coach(), nullptr);
    EXPECT_EQ(team->NumPlayersTotal(), 0);
    EXPECT_EQ(team->GetTotalSalaries(), 0);
    for (const auto& p : squad) EXPECT_EQ(p->Team(), nullptr);
}

TEST_F(TeamTest, TheDayHookReportsABrokenCoachLinkAndHeals) {
    auto team = NewTeam("Day", {1, 1, 1, 1});
    team->Players()->Player(0)->SetInjured(2);
    // A missing coach is reported, but the day goes on for the players: the injury drops from 2
    // days to 1.
    team->PostDay();
    EXPECT_EQ(CountLogged(platform::LogLevel::Error, "Equipa sem treinador: Day."), 1);
    EXPECT_EQ(team->Players()->Player(0)->Injured(), 1);

    auto coach = std::make_shared<Coach>("Lost", 3, 40);
    team->SetCoach(coach);
    // The club still has its coach, but he no longer points back. This is a different message from
    // having no coach.
    coach->SetMyTeam(nullptr);
    team->PostDay();
    EXPECT_EQ(CountLogged(platform::LogLevel::Error, "Treinador (Lost) não tem equipa (Team) marcada."), 1);
    auto elsewhere = NewTeam("Elsewhere");
    coach->SetMyTeam(elsewhere.get());
    team->PostDay();
    // Both sides of the message read "Team", so the text does not tell the two clubs apart.
    EXPECT_EQ(CountLogged(platform::LogLevel::Error,
                          "Treinador (Lost) não tem equipa correcta. MyTeam=Team, this team = Team."),
              1);
    EXPECT_EQ(coach->MyTeam(), elsewhere.get()) << "the links are not repaired";
    // Three days have passed for an injury of 2: it went to 1, then 0, and stays there.
    EXPECT_EQ(team->Players()->Player(0)->Injured(), 0);
}

TEST_F(TeamTest, PostLoadMakesTheClubOwnItsSquadAgain) {
    auto team = WorldTeam("Loaded");
    auto coach = std::make_shared<Coach>("Loaded coach", 9, 50);
    team->SetCoach(coach);
    dm->allCoaches->Add(coach);
    for (const auto& p : *team->Players()) dm->allPlayers->Add(p);

    // What the reader leaves: no owner, no links, no pending list in an old game.
    team->Players()->SetMyTeam(nullptr);
    for (const auto& item : *team->Players()) {
        // This visitor resets the fields that are not stored, which leaves a player as he is right
        // after reading.
        testing::ForgetNotStored forget;
        static_cast<Player&>(*item).Fields(forget);
    }
    testing::ForgetNotStored forgetCoach;
    coach->Fields(forgetCoach);
    // Dropping one named field imitates a saved game that does not contain it, and the list
    // pointer is left null.
    testing::DropStoredField drop{"pendingBankTransactions"};
    team->Fields(drop);
    ASSERT_EQ(team->PendingBankTransactions(), nullptr);

    // The clubs go first and take back their squad lists, then the players and the coach are
    // handled. The missing pending list is created on the way.
    dm->allTeams->PostLoad();
    dm->allPlayers->PostLoad();
    coach->PostLoad();
    EXPECT_EQ(team->Players()->MyTeam(), team.get());
    ASSERT_NE(team->PendingBankTransactions(), nullptr);
    EXPECT_EQ(coach->MyTeam(), team.get());
    for (const auto& item : *team->Players()) EXPECT_EQ(static_cast<const Player&>(*item).Team(), team.get());
    // The squad bookkeeping runs again after the load.
    const int before = team->NumPlayersTotal();
    // A squad list without an owner would take the player but not count him, so the higher total
    // proves that the ownership is back.
    team->Players()->Add(NewPlayer("After load", PlayerPosition::Forward));
    EXPECT_EQ(team->NumPlayersTotal(), before + 1);
}

TEST_F(TeamTest, TheStandardShirtIsTintedWithTheBackgroundColour) {
    auto team = std::make_shared<Team>(8, "Shirt", std::nullopt, "255,255,255", "51,102,153", 50,
                                       NewSquad({1, 0, 0, 0}), "POR");
    auto* object = platform::GameObject::Create("ShirtImage");
    auto* image = object->AddComponent<platform::Image>();
    // No shirt of its own in the resources: the catalogue's fallback is the standard shirt.
    team->DrawLogoOnImage(image);
    // A club without a logo gets its shirt drawn instead, and since that is the standard shirt,
    // the image takes the background colour 51,102,153.
    EXPECT_TRUE(team->UsesStandardShirt());
    EXPECT_FLOAT_EQ(image->color.r, 51 / 255.0f);
    EXPECT_FLOAT_EQ(image->color.b, 153 / 255.0f);

    // The flag is not stored: a loaded club finds it again with its shirt.
    team->SetUsesStandardShirt(false);
    // Without a shirt in hand, drawing has to look it up again, and that lookup sets the flag once
    // more.
    team->SetMyShirt(nullptr);
    auto* other = platform::GameObject::Create("Other")->AddComponent<platform::Image>();
    team->DrawShirtOnImage(other);
    EXPECT_TRUE(team->UsesStandardShirt());
    EXPECT_FLOAT_EQ(other->color.g, 102 / 255.0f);
    // A null image has to be accepted without a crash; there is nothing else to check.
    team->DrawShirtOnImage(nullptr);
}

TEST_F(TeamTest, AShirtAndALogoOfItsOwnAreFoundByNationAndClubId) {
    platform::testing::ResourceFolder folder;
    // File names carry the kind, the nation, the club id and a free ending. The ending does not
    // matter for the lookup, as "Home" and "Crest" show.
    folder.WritePicture("Art/Shirts/Shirt_POR_7_Home.png", {200, 0, 0, 255});
    folder.WritePicture("Art/Shirts/Shirt_POR_8_Home.png", {0, 200, 0, 255});
    folder.WritePicture("Art/Shirts/Shirt_POR_8_Away.png", {0, 0, 200, 255});
    folder.WritePicture("Art/Shirts/Shirt_ZZZ_0_Standard_White.png", {255, 255, 255, 255});
    folder.WritePicture("Art/Team logos/Logo_POR_7_Crest.png", {1, 2, 3, 255});

    auto own = NewTeam("Own", {1, 0, 0, 0}, "POR", 7);
    ASSERT_NE(own->MyShirt(), nullptr);
    EXPECT_FALSE(own->UsesStandardShirt());
    // Comparing the sprites works because loading the same path again gives the same sprite.
    EXPECT_EQ(own->MyShirt(), Util::LoadSprite("Art/Shirts/Shirt_POR_7_Home"));
    auto* image = platform::GameObject::Create("Logo")->AddComponent<platform::Image>();
    // A grey that no club here uses makes any tint on the logo visible.
    image->color = platform::UiColor(0.5f, 0.5f, 0.5f);
    own->DrawLogoOnImage(image);
    EXPECT_EQ(image->sprite, Util::LoadSprite("Art/Team logos/Logo_POR_7_Crest"));
    EXPECT_EQ(image->color, platform::UiColor(0.5f, 0.5f, 0.5f)) << "a logo keeps the image colour";

    // Two shirts of one club are no answer: the standard shirt stands in.
    auto twoShirts = NewTeam("Two", {1, 0, 0, 0}, "POR", 8);
    EXPECT_EQ(twoShirts->MyShirt(), Util::LoadSprite("Art/Shirts/Shirt_ZZZ_0_Standard_White"));
    EXPECT_TRUE(twoShirts->UsesStandardShirt());
    // A missing logo stays null; unlike the shirt, it has no standard replacement.
    EXPECT_EQ(twoShirts->MyLogo(), nullptr);

    // Club id 0 never looks anything up.
    auto noId = NewTeam("No id", {1, 0, 0, 0}, "POR", 0);
    // Not even the standard shirt stands in for a club with id 0, although the folder holds one.
    EXPECT_EQ(noId->MyShirt(), nullptr);
    EXPECT_EQ(noId->MyLogo(), nullptr);
}

} // namespace
} // namespace zorbalo
