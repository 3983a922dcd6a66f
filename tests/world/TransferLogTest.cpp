// The game-wide transfer log: its records' save strings written and read back (fields trimmed, defaults,
// 64-bit ids, links that no longer exist), their texts, and the end-of-day move of the players sold that day.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/LanguageController.h"
#include "model/ModelFixture.h"
#include "model/season/GameManager.h"
#include "world/PlayerTransferEvent.h"

namespace zorbalo {
namespace {

// Checks transfer records from the sale to the end of the day. A PlayerTransferEvent is built from
// live objects, turned into a save string and read back, with its links looked up by id in the
// data manager's lists. The later tests sell through DataManager::PlayerTraded, which adds to the
// log and to tradedPlayers; GameManager::TransferPlayers then empties tradedPlayers and moves the
// players. MakeWorld has to run before a test uses the player and the two clubs held here.
class TransferLogTest : public testing::ModelTest {
protected:
    // Player 12, clubs 17 and 23 of the world: the ids come from the process-wide counter.
    void MakeWorld() {
        // The next object takes the counter's value plus one, so 11 gives the player id 12.
        ZorObject::lastUsedID = 11;
        player = NewPlayer("Tiago Mar", PlayerPosition::Midfield, 1);
        ZorObject::lastUsedID = 16;
        from = NewTeam("Porto Alto", {0, 0, 0, 0});
        ZorObject::lastUsedID = 22;
        to = NewTeam("Rio Claro", {0, 0, 0, 0});
        // The save strings in the tests spell these ids out, so a change in how ids are handed out
        // should fail here first.
        ASSERT_EQ(player->ID(), 12);
        ASSERT_EQ(from->ID(), 17);
        ASSERT_EQ(to->ID(), 23);
        // Reading a record finds its player and clubs through these lists; an object left out of
        // them would read back as null.
        dm->allPlayers->Add(player);
        dm->allTeams->Add(from);
        dm->allTeams->Add(to);
    }

    std::shared_ptr<Player> player;
    std::shared_ptr<Team> from;
    std::shared_ptr<Team> to;
};

TEST_F(TransferLogTest, ASaleWritesItsSaveStringAndReadsBackTheSameRecord) {
    MakeWorld();
    const PlayerTransferEvent sale(player, from, to, 800, 3, 200);
    // A record does not take a number from the id counter; it stays at -1, also when read back.
    EXPECT_EQ(sale.ID(), -1);
    // The fields are player, selling club, buying club, skill, price, season and new salary. The
    // skill of 1 is not passed in but taken from the player.
    EXPECT_EQ(sale.ToSaveString(), "12;17;23;1;800;3;200");

    const PlayerTransferEvent read(sale.ToSaveString());
    EXPECT_EQ(read.ID(), -1);
    EXPECT_EQ(read.player, player);
    EXPECT_EQ(read.fromTeam, from);
    EXPECT_EQ(read.toTeam, to);
    EXPECT_EQ(read.skill, 1);
    EXPECT_EQ(read.price, 800);
    EXPECT_EQ(read.seasonNumber, 3);
    EXPECT_EQ(read.newSalary, 200);
    EXPECT_EQ(read.ToSaveString(), sale.ToSaveString());

    // Price and salary are beyond 32 bits and the season is negative, so a narrower type or a lost
    // sign would show in the text.
    const PlayerTransferEvent large(player, from, to, 9000000000, -2, 123456789012);
    EXPECT_EQ(PlayerTransferEvent(large.ToSaveString()).ToSaveString(),
              "12;17;23;1;9000000000;-2;123456789012");
}

TEST_F(TransferLogTest, ASaveStringReadsWithItsDefaultsAndNeverFails) {
    MakeWorld();
    struct Case {
        const char* text;
        const char* expected; // the record read, written again
        bool warns;
    };
    // Missing links become -1 and missing numbers 0, without a warning; a field that is there but
    // unreadable gets the same default and does warn. Each field is judged by itself, so "x" as
    // selling club leaves the ids around it intact. The season 4294967299 is 2^32 + 3: cut to 32
    // bits it would pass as season 3, but it must give 0. An id that is a number but belongs to
    // nobody is no fault, so it does not warn.
    const std::vector<Case> cases = {
        {"12;17", "12;17;-1;0;0;0;0", false},
        {"", "-1;-1;-1;0;0;0;0", true}, // one empty field
        {" 12 ;\t17; 23 ;1 ;800; 3;200 ", "12;17;23;1;800;3;200", false},
        {"+12;17;23;1;800;3;200", "12;17;23;1;800;3;200", false},
        {"12;17;23;+-5;800;3;200", "12;17;23;0;800;3;200", true}, // one sign only
        {"12;x;23;skill;800;3;2e2", "12;-1;23;0;800;3;0", true},
        {"12;17;23;1;800;3;200;extra", "12;17;23;1;800;3;200", false},
        // A season or skill beyond 32 bits is not a season or a skill; a price may be that large.
        {"12;17;23;1;800;4294967299;9999999999", "12;17;23;1;800;0;9999999999", true},
        // Ids are 64-bit: 2^32 + 12 is not player 12.
        {"4294967308;17;23;1;800;3;200", "-1;17;23;1;800;3;200", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for each case, so that a warning from an earlier record is not counted for this
        // one.
        logged.clear();
        const PlayerTransferEvent read{std::string_view(c.text)};
        EXPECT_EQ(read.ToSaveString(), c.expected);
        EXPECT_EQ(CountLogged(platform::LogLevel::Warning, "Transfer record") > 0, c.warns);
    }
}

TEST_F(TransferLogTest, ARecordWhoseLinksAreGoneIsKeptAndShowsThemEmpty) {
    MakeWorld();
    const PlayerTransferEvent sale(player, from, to, 800, 3, 200);
    // The fixture still holds both objects, so the links come back null because the lists no
    // longer have them, not because the objects were destroyed.
    dm->allTeams->Remove(from);
    dm->allPlayers->Remove(player);
    const PlayerTransferEvent read(sale.ToSaveString());
    EXPECT_EQ(read.player, nullptr);
    EXPECT_EQ(read.fromTeam, nullptr);
    EXPECT_EQ(read.toTeam, to);
    // Writing the record again stores -1, so the old ids are lost from then on, while skill,
    // price, season and salary remain.
    EXPECT_EQ(read.ToSaveString(), "-1;-1;23;1;800;3;200");
    // A missing player leaves three fields empty, name, skill and nationality, and the missing
    // club a fourth, hence four semicolons before "Rio Claro".
    EXPECT_EQ(read.GetDumpRow(), ";;;;Rio Claro;800;200");
    EXPECT_EQ(read.GetDescription(), "PLAYER_TRANSFER") << "the untranslated key without a language";
}

TEST_F(TransferLogTest, TheTextsShowTodaysSkillWhileTheSaveStringKeepsTheSalesSkill) {
    MakeWorld();
    auto* language = platform::GameObject::Create("LanguageController")->AddComponent<LanguageController>();
    // The active language is static and not part of the component, so it is set here and emptied
    // again at the end of the test.
    LanguageController::activeLanguage = std::string(LanguageController::DEFAULT_LANGUAGE);
    language->Fill_Translation();

    player->skill = 40;
    const PlayerTransferEvent sale(player, from, to, 1250000, 2031, 9000);
    // Changed after the sale, so that 40 marks what the record copied and 44 what is read from the
    // player later.
    player->skill = 44;
    EXPECT_EQ(sale.GetDumpHeader(), "Player;Skill;Nac;From team;To team;Price;New salary");
    EXPECT_EQ(sale.GetDumpRow(), "Tiago Mar;44;POR;Porto Alto;Rio Claro;1250000;9000");
    EXPECT_EQ(sale.ToSaveString(), "12;17;23;40;1250000;2031;9000");
    // The description uses the skill at the sale, unlike the dump row, and groups the price by
    // thousands.
    EXPECT_EQ(sale.GetDescription(),
              "Season 2031: Tiago Mar (skill 40) moved from Porto Alto to Rio Claro for 1,250,000.");
    LanguageController::activeLanguage = std::string();
}

TEST_F(TransferLogTest, TheLogKeepsTheLastThirtySales) {
    MakeWorld();
    // Eighteen players: 2 + 6 + 6 + 4.
    auto seller = NewTeam("Seller", {2, 6, 6, 4});
    for (int i = 1; i <= DataManager::TRANSFERED_PLAYERS_LENGTH_MAX + 1; ++i)
        DataManager::PlayerTraded(seller->Players()->Player(0), seller, to, i, 100);
    const auto& log = dm->properties.playerTransferEventList;
    ASSERT_EQ(log.Count(), DataManager::TRANSFERED_PLAYERS_LENGTH_MAX);
    // The price numbers the sales from 1 upwards, so a 2 in front shows that the oldest record was
    // dropped and the order kept.
    EXPECT_EQ(static_cast<const PlayerTransferEvent&>(*log[0]).price, 2) << "the first sale is gone";
    EXPECT_EQ(static_cast<const PlayerTransferEvent&>(*log.Last()).price,
              DataManager::TRANSFERED_PLAYERS_LENGTH_MAX + 1);
}

// ---- The end of the day
// -------------------------------------------------------------------------------------

TEST_F(TransferLogTest, AtTheEndOfTheDayEverySoldPlayerJoinsHisLastBuyerOnce) {
    auto seller = NewTeam("Seller", {2, 6, 6, 4});
    auto firstBuyer = NewTeam("First Buyer", {2, 6, 6, 4});
    auto lastBuyer = NewTeam("Last Buyer", {2, 6, 6, 4});
    auto twice = seller->Players()->Player(5);   // a defender sold on, the same day
    auto unpaid = seller->Players()->Player(12); // a forward who had no salary
    // With no salary before the sale he is the counterpart to the other player: he must get his
    // new salary without being locked.
    unpaid->ChangeSalaryWithoutBlocking(0);
    DataManager::PlayerTraded(twice, seller, firstBuyer, 400000, 9000);
    DataManager::PlayerTraded(twice, firstBuyer, lastBuyer, 500000, 9500);
    DataManager::PlayerTraded(unpaid, seller, firstBuyer, 100000, 3000);
    // Taken after the sales but before the move, so the differences checked below come from
    // TransferPlayers alone.
    const int64_t sellerSalaries = seller->GetTotalSalaries();
    const int64_t lastBuyerSalaries = lastBuyer->GetTotalSalaries();
    // Three entries for two players, as the one sold on is listed once for each sale.
    ASSERT_EQ(dm->tradedPlayers->Count(), 3);

    GameManager().TransferPlayers();
    EXPECT_EQ(dm->tradedPlayers->Count(), 0);
    // One of his two entries moves him straight to the last buyer, and the other finds that done
    // and is skipped with this warning.
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning, "GameManager.TransferPlayers() player " +
                                                           twice->Name() + " already transferred. Ignoring."),
              1);

    EXPECT_EQ(twice->Team(), lastBuyer.get());
    // The pending sale is used up: the buyer becomes his club, the agreed salary his salary, and
    // both pending fields are reset.
    EXPECT_EQ(twice->SoldToTeam(), nullptr);
    EXPECT_EQ(twice->Salary(), 9500);
    EXPECT_EQ(twice->nextSalary, 0);
    EXPECT_EQ(twice->LockedFor(), DataManager::NUM_MATCHES_BLOCKED_BY_SALARY);
    EXPECT_EQ(unpaid->Team(), firstBuyer.get());
    EXPECT_EQ(unpaid->Salary(), 3000);
    EXPECT_EQ(unpaid->LockedFor(), 0) << "a player who was paid nothing is not locked";

    // Squads, counts and salaries add up: the accountable counts moved at the sales and stay.
    EXPECT_FALSE(seller->Players()->Contains(twice));
    EXPECT_FALSE(firstBuyer->Players()->Contains(twice));
    // Counted and not just looked for, since Contains would not notice a player added twice.
    EXPECT_EQ(lastBuyer->Players()->NumberOfOccurences(twice.get()), 1);
    // From 18 each, the seller loses two players and each buyer gains one; the first buyer gets
    // the unpaid forward and never has the player it sold on.
    EXPECT_EQ(seller->NumPlayersTotal(), 16);
    EXPECT_EQ(firstBuyer->NumPlayersTotal(), 19);
    EXPECT_EQ(lastBuyer->NumPlayersTotal(), 19);
    for (const auto& club : {seller, firstBuyer, lastBuyer})
        for (int p = 0; p < NUM_PLAYER_POSITIONS; ++p)
            EXPECT_EQ(club->NumPlayersAccountable(static_cast<PlayerPosition>(p)),
                      club->NumPlayersInSquad(static_cast<PlayerPosition>(p)))
                << club->Name() << " position " << p;
    // Until the move the seller's total still includes the sold players. It drops by the
    // defender's former salary alone, because the other player earned 0.
    EXPECT_EQ(seller->GetTotalSalaries(), sellerSalaries - twice->MyFairInitSalary());
    // The buyer starts paying at the move, and pays the 9500 of the second sale, not the 9000 of
    // the first.
    EXPECT_EQ(lastBuyer->GetTotalSalaries(), lastBuyerSalaries + 9500);
}

} // namespace
} // namespace zorbalo
