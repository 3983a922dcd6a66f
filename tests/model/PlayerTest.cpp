// Footballers: traits from the name, names and cuts, fair salary and price, salary locks, weights, the
// season, match and day steps, the penalty kick, relinking after a load and the names-file row.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Util.h"
#include "platform/nrbf/FieldMarks.h"
#include "model/FieldVisitors.h"
#include "model/ModelFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/ResourceFolder.h"
#include "platform/resources/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "foundation/ListOfParameters.h"
#include "foundation/ZorParameter.h"
#include "world/GameProperties.h"

namespace zorbalo {
namespace {

using PlayerTest = testing::ModelTest;

// Expected values worked out by hand from the checksum of the NFC name (UTF-16 units).
TEST_F(PlayerTest, TraitsComeFromTheNameOnEveryComputer) {
    struct Case {
        std::string name;
        PlayerPosition position;
        int aim, sickness, behaviour;
    };
    const std::vector<Case> cases = {
        {"Rui Costa", PlayerPosition::Forward, 26, 1, 2},
        {"Jos\xC3\xA9 Mourinho", PlayerPosition::Midfield, 12, 9, 4},
        // The same name in decomposed form is the same player.
        {"Jose\xCC\x81 Mourinho", PlayerPosition::Midfield, 12, 9, 4},
        {"\xD0\x90\xD0\xBD\xD0\xB4\xD1\x80\xD0\xB5\xD0\xB9 \xD0\xA8\xD0\xB5\xD0\xB2\xD1\x87\xD0\xB5\xD0\xBD\xD0\xBA\xD0\xBE",
         PlayerPosition::Defender, 13, 6, 1},                                   // Андрей Шевченко
        {"\xE6\x9D\x8E\xE6\x98\x8E", PlayerPosition::Forward, 35, 1, 4},       // 李明
        {"\xF0\x9D\x94\x84lex Brand", PlayerPosition::Forward, 16, 4, 6},      // 𝔄lex Brand
        {"Z\xC3\xA9", PlayerPosition::Goalkeeper, 2, 2, 4},
        {"\xC3\x85ngstr\xC3\xB6m \xC3\x98ster", PlayerPosition::Midfield, 32, 7, 3},
        // 35 units: the traits use all of them, the stored name only 30.
        {"Abcdefghijabcdefghijabcdefghijklmno", PlayerPosition::Defender, 1, 1, 3},
    };
    for (const Case& c : cases) {
        const auto p = NewPlayer(c.name, c.position);
        EXPECT_EQ(p->aim, c.aim) << c.name;
        EXPECT_EQ(p->sickness, c.sickness) << c.name;
        EXPECT_EQ(static_cast<int>(p->Behaviour()), c.behaviour) << c.name;
        EXPECT_TRUE(TextCulture::IsNfc(p->Name())) << c.name;
    }
    EXPECT_EQ(NewPlayer("Jose\xCC\x81", PlayerPosition::Forward)->Name(), "Jos\xC3\xA9");
}

TEST_F(PlayerTest, TraitsStayInTheirRangeForTheOneNegativeChecksum) {
    // "AIM" and "SICK" followed by these names hash to -2^31, whose absolute value stays negative.
    const std::string aimName = "t\xED\x97\xAFrlNrL";   // t헯rlNrL
    const std::string sickName = "\xE8\x84\xA9RlvTIj";  // 脩RlvTIj
    ASSERT_LT(Util::GetCheckSum("AIM" + aimName, 17), 0);
    ASSERT_LT(Util::GetCheckSum("SICK" + sickName, 10), 0);

    const auto forward = NewPlayer(aimName, PlayerPosition::Forward);
    EXPECT_EQ(forward->aim, 1);
    EXPECT_GE(forward->GetSelectionWeight(static_cast<int>(PlayerWeightCriteria::Goal)), 0);
    EXPECT_EQ(NewPlayer(aimName, PlayerPosition::Defender)->aim, 0);
    EXPECT_EQ(NewPlayer(aimName, PlayerPosition::Midfield)->aim, 0);

    const auto sick = NewPlayer(sickName, PlayerPosition::Forward);
    EXPECT_EQ(sick->sickness, 1);
    EXPECT_EQ(sick->GetSelectionWeight(static_cast<int>(PlayerWeightCriteria::Injury)), 3);
}

TEST_F(PlayerTest, AGoalkeepersAimIsAlwaysTwo) {
    for (const char* name : {"A", "Bob Keeper", "\xE6\x9D\x8E"}) EXPECT_EQ(NewPlayer(name, PlayerPosition::Goalkeeper)->aim, 2);
}

TEST_F(PlayerTest, NamesAreCutToThirtyUnitsWithoutSplittingAPair) {
    const auto p = NewPlayer("Abcdefghijabcdefghijabcdefghijklmno", PlayerPosition::Defender);
    EXPECT_EQ(p->Name(), "Abcdefghijabcdefghijabcdefghij");

    const std::string fraktur = "\xF0\x9D\x94\x84";
    const auto q = NewPlayer(std::string(29, 'x') + fraktur, PlayerPosition::Defender);
    EXPECT_EQ(q->Name(), std::string(29, 'x'));
}

TEST_F(PlayerTest, RenamingBackClearsTheChangeAndTheNamesRow) {
    const auto p = NewPlayer("Rui Costa", PlayerPosition::Forward, 50, true, "POR", 12);
    const int aim = p->aim;
    p->SetName("Rui Cost\xC3\xA3o");
    EXPECT_EQ(p->Name(), "Rui Cost\xC3\xA3o");
    EXPECT_EQ(p->OriginalName(), "Rui Costa");
    EXPECT_EQ(p->GetName(), "Rui Cost\xC3\xA3o*");
    EXPECT_EQ(p->aim, aim) << "renaming keeps the traits";
    std::ostringstream row;
    p->WriteChangedName(row);
    EXPECT_EQ(row.str(), "Player;12;Rui Costa;Rui Cost\xC3\xA3o\n");

    p->SetName("Rui Costa");
    EXPECT_FALSE(p->ChangedName());
    std::ostringstream none;
    p->WriteChangedName(none);
    EXPECT_EQ(none.str(), "");

    const auto noId = NewPlayer("Nobody", PlayerPosition::Forward, 50, false, "POR", 0);
    noId->SetName("Somebody");
    std::ostringstream never;
    noId->WriteChangedName(never);
    EXPECT_EQ(never.str(), "");
}

TEST_F(PlayerTest, FairSalaryFollowsThePriceLevelWithHalvesToEven) {
    struct Case {
        double priceLevel;
        int skill;
        int64_t salary;
    };
    const std::vector<Case> cases = {
        {50, 1, 200},   {50, 10, 1400}, {50, 50, 12100}, {50, 70, 19200}, {50, 99, 31200}, {300, 99, 186700},
        // (150 + 100) / 100 = 2.5 rounds to the even 2, not to 3.
        {150, 1, 200},
        // Never below the minimum, never above the maximum given.
        {25, 0, 100},
    };
    for (const Case& c : cases) {
        GameProperties::SetEconomy(c.priceLevel, 0.0);
        EXPECT_EQ(Player::GetFairSalary(c.skill, 200000), c.salary) << c.priceLevel << " " << c.skill;
    }
    GameProperties::SetEconomy(300, 0.0);
    EXPECT_EQ(Player::GetFairSalary(99, 150000), 150000);
}

TEST_F(PlayerTest, ClubAdjustedFairSalaryScalesByTheRootOfTheMoneyRatio) {
    const auto team = NewTeam("Ratio FC");
    const int64_t fair = Player::GetFairSalary(99, 40000);  // 31200 at price level 50
    ASSERT_EQ(fair, 31200);
    team->moneyRatio = 4.0f;
    EXPECT_EQ(Player::GetFairSalary(99, team.get(), 40000), 62400) << "not clamped to the maximum again";
    team->moneyRatio = 0.25f;
    EXPECT_EQ(Player::GetFairSalary(99, team.get(), 40000), 15600);
    team->moneyRatio = 0.0f;
    EXPECT_EQ(Player::GetFairSalary(99, team.get(), 40000), fair);
    team->moneyRatio = -1.0f;
    EXPECT_EQ(Player::GetFairSalary(99, team.get(), 40000), fair);
    team->moneyRatio = 0.01f;
    EXPECT_EQ(Player::GetFairSalary(1, team.get(), 40000), 100) << "never below 100";
}

TEST_F(PlayerTest, FairPriceAndTheStarMark) {
    EXPECT_EQ(NewPlayer("A", PlayerPosition::Forward, 50)->FairPrice(), 2420000);
    EXPECT_EQ(NewPlayer("A", PlayerPosition::Forward, 50, true)->FairPrice(), 3146000);
    EXPECT_EQ(NewPlayer("A", PlayerPosition::Forward, 99)->FairPrice(), 12355200);
    EXPECT_EQ(NewPlayer("A", PlayerPosition::Forward, 99, true)->FairPrice(), 16061760);
    const auto clamped = NewPlayer("A", PlayerPosition::Forward, 140);
    EXPECT_EQ(clamped->skill, 99);
    EXPECT_EQ(NewPlayer("A", PlayerPosition::Forward, -3)->skill, 1);
}

TEST_F(PlayerTest, EverySalaryAfterTheFirstLocksThePlayer) {
    const auto p = NewPlayer("Locked", PlayerPosition::Defender, 50);
    EXPECT_EQ(p->Salary(), Player::GetFairSalary(53, 200000));
    EXPECT_EQ(p->LockedFor(), 0) << "the constructor's salary does not lock";
    p->SetSalary(p->Salary());
    EXPECT_EQ(p->LockedFor(), 10) << "even the same amount locks";
    p->SetLockedFor(3);
    p->ChangeSalaryWithoutBlocking(5000);
    EXPECT_EQ(p->LockedFor(), 3);
    EXPECT_EQ(p->Salary(), 5000);

    p->SetLockedFor(1);
    EXPECT_FALSE(p->CanChangeSalary(true));
    EXPECT_TRUE(p->CanChangeSalary(false));
    p->SetLockedFor(-4);
    EXPECT_EQ(p->LockedFor(), 0);
    EXPECT_TRUE(p->CanChangeSalary(true));
    const auto buyer = NewTeam("Buyer");
    p->SetSoldToTeam(buyer.get());
    EXPECT_EQ(p->SoldToTeamID(), buyer->ID());
    EXPECT_FALSE(p->CanChangeSalary(false)) << "a sold player never changes salary";
}

TEST_F(PlayerTest, SelectionWeights) {
    const auto p = NewPlayer("Rui Costa", PlayerPosition::Forward, 40);  // aim 26, sickness 1, behaviour 2
    EXPECT_EQ(p->GetSelectionWeight(1), 40 * 26);
    EXPECT_EQ(p->GetSelectionWeight(2), 0) << "a Gentleman is never drawn for a card";
    EXPECT_EQ(p->GetSelectionWeight(3), 3);
    EXPECT_EQ(p->GetSelectionWeight(0), 1);
    EXPECT_EQ(p->GetSelectionWeight(9), 1);
}

TEST_F(PlayerTest, GameSkillCountsNationalityAndStar) {
    const auto team = NewTeam("Home", {2, 6, 6, 4}, "POR");
    const auto local = team->Players()->Player(0);
    EXPECT_EQ(local->GetGameSkill(), 53);
    local->SetIsStar(true);
    EXPECT_EQ(local->GetGameSkill(), 56);
    local->SetNationality("BRA");
    EXPECT_EQ(local->GetGameSkill(), 53);
}

TEST_F(PlayerTest, CardsAndInjuriesInTheMatchRecord) {
    Player::PlayerMatch match;
    match.SetYellowCards(1);
    EXPECT_FALSE(match.sentOff);
    match.SetYellowCards(2);
    EXPECT_TRUE(match.sentOff);
    Player::PlayerMatch red;
    red.SetRedCard(false);
    EXPECT_TRUE(red.sentOff) << "setting the red card sends off whatever the value";
    EXPECT_FALSE(red.RedCard());

    const auto p = NewPlayer("Hurt", PlayerPosition::Defender);
    p->SetInjured(1);
    EXPECT_FALSE(p->Available());
    p->PostDay();
    EXPECT_TRUE(p->Available()) << "injured for one day: available the next";
    p->PostDay();
    EXPECT_EQ(p->Injured(), 0);
    p->SetSuspended(-2);
    EXPECT_EQ(p->Suspended(), 0);
}

TEST_F(PlayerTest, PostMatchCountsCareerAndServesSuspensions) {
    dm->properties.numStrikersLists = 3;
    const auto p = NewPlayer("Striker", PlayerPosition::Forward, 60);
    p->BeginSeason();
    ASSERT_EQ(p->playerSeason.goalsScored.size(), 3u);
    p->playerMatch.goalsScored = 2;
    p->playerMatch.played = true;
    p->playerMatch.SetRedCard(true);
    p->playerMatch.SetYellowCards(1);
    p->SetSuspended(1);
    p->SetLockedFor(4);
    p->PostMatch(60, 2);
    EXPECT_EQ(p->playerSeason.goalsScored, (std::vector<int32_t>{0, 0, 2}));
    EXPECT_EQ(p->history.goalsScored, 2);
    EXPECT_EQ(p->history.matchesPlayed, 1);
    EXPECT_EQ(p->history.redCards, 1);
    EXPECT_EQ(p->history.yellowCards, 1);
    EXPECT_EQ(p->Suspended(), 0) << "the match of the card is the first one served";
    EXPECT_EQ(p->LockedFor(), 3);
    p->playerMatch.goalsScored = 1;
    p->PostMatch(60, 0);
    EXPECT_EQ(p->playerSeason.TotalGoalsInSeason(), 3);
    p->EndOfSeason();
    EXPECT_EQ(p->LockedFor(), 0);

    // A best-striker index outside the season's lists is refused, not written past the array.
    p->playerMatch.goalsScored = 5;
    p->PostMatch(60, 3);
    EXPECT_EQ(p->playerSeason.TotalGoalsInSeason(), 3);
    EXPECT_EQ(CountLogged(platform::LogLevel::Error, "best-striker list 3"), 1);
}

// The skill step moves only on a favourable draw (0 of two); the draw is looked at first with the same seed.
TEST_F(PlayerTest, SkillDriftsTowardsTheTargetOnAFavourableDraw) {
    struct Case {
        int deltaSkill, skill, target;
        bool star;
        int expectedOnZero;
    };
    const std::vector<Case> cases = {
        {3, 60, 60, false, 60},  {3, 59, 60, false, 60}, {-1, 56, 60, false, 55},
        {-1, 55, 60, false, 55}, {0, 50, 60, false, 50}, {1, 64, 60, true, 65},
        {1, 99, 120, false, 99},
    };
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        Util::ResetState(seed);
        const bool favourable = Util::GetRandomInt(2) == 0;
        for (const Case& c : cases) {
            auto p = NewPlayer("Drift", PlayerPosition::Midfield, c.skill, c.star);
            p->BeginSeason();
            p->playerMatch.deltaSkill = c.deltaSkill;
            Util::ResetState(seed);
            p->PostMatch(c.target, 0);
            EXPECT_EQ(p->skill, favourable ? c.expectedOnZero : c.skill) << "seed " << seed << " skill " << c.skill;
        }
    }
}

TEST_F(PlayerTest, PenaltyKickTakesThreeDrawsAndAFourthOnlyWhenItFliesHigh) {
    auto keeperTeam = NewTeam("Keepers", {2, 6, 6, 4});
    keeperTeam->teamMatch.selectedPlayers = std::make_shared<ListOfPlayers>(*keeperTeam->Players());
    const auto kicker = NewPlayer("Rui Costa", PlayerPosition::Forward, 70);
    int sawFourth = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        Util::ResetState(seed);
        std::vector<double> stream;
        for (int i = 0; i < 6; ++i) stream.push_back(Util::GetRandomDouble());
        Util::ResetState(seed);
        const MatchEventType result = kicker->ShootPenalty(*keeperTeam, true);
        const double next = Util::GetRandomDouble();
        const int c = static_cast<int>(stream[2] * (kicker->aim + 20));
        const int used = c == 0 ? 4 : 3;
        sawFourth += c == 0 ? 1 : 0;
        EXPECT_EQ(next, stream[static_cast<size_t>(used)]) << "seed " << seed;
        if (c >= 6) {
            const int a = static_cast<int>(stream[0] * (70 * kicker->aim / 2));
            const int b = static_cast<int>(stream[1] * keeperTeam->Players()->Player(0)->GetGameSkill());
            EXPECT_EQ(result, b > a ? MatchEventType::PenaltyDefended : MatchEventType::PenaltyGoalInMatch);
        } else if (c >= 3) {
            EXPECT_EQ(result, MatchEventType::PenaltySide);
        } else if (c >= 1) {
            EXPECT_EQ(result, MatchEventType::PenaltyOver);
        } else {
            EXPECT_TRUE(result == MatchEventType::PenaltyPost || result == MatchEventType::PenaltyOver);
        }
    }
    EXPECT_GT(sawFourth, 0) << "the seeds should include a shot over the bar";
}

TEST_F(PlayerTest, ADefenderWithoutAimScoresOnlyWhenTheKeeperDrawsZero) {
    // Aim 0 (checksum 1 for a defender: (1 * 2) XOR 2) makes the kicker's draw 0.
    auto keeperTeam = NewTeam("Keepers", {2, 6, 6, 4});
    keeperTeam->teamMatch.selectedPlayers = std::make_shared<ListOfPlayers>(*keeperTeam->Players());
    std::shared_ptr<Player> defender;
    for (int i = 0; i < 200 && !defender; ++i) {
        auto p = NewPlayer(fmt::format("Def {}", i), PlayerPosition::Defender);
        if (p->aim == 0) defender = p;
    }
    ASSERT_TRUE(defender);
    EXPECT_EQ(defender->GetSelectionWeight(1), 0);
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        Util::ResetState(seed);
        const double draws[3] = {Util::GetRandomDouble(), Util::GetRandomDouble(), Util::GetRandomDouble()};
        Util::ResetState(seed);
        const MatchEventType result = defender->ShootPenalty(*keeperTeam, false);
        if (static_cast<int>(draws[2] * 20) < 6) continue;
        const int b = static_cast<int>(draws[1] * keeperTeam->Players()->Player(0)->GetGameSkill());
        EXPECT_EQ(result, b > 0 ? MatchEventType::PenaltyDefended : MatchEventType::PenaltyGoalShootout);
    }
}

TEST_F(PlayerTest, PostLoadRelinksClubsFromStoredIds) {
    const auto home = WorldTeam("Home");
    const auto buyer = WorldTeam("Buyer");
    const auto bidder = WorldTeam("Bidder");
    const auto p = home->Players()->Player(0);
    p->SetSoldToTeam(buyer.get());
    p->SetBestOfferTeam(bidder.get());

    // What a loaded game looks like: ids set, links not stored.
    testing::ForgetNotStored forget;
    p->Fields(forget);
    ASSERT_EQ(p->Team(), nullptr);
    ASSERT_EQ(p->SoldToTeam(), nullptr);
    p->PostLoad();
    EXPECT_EQ(p->Team(), home.get());
    EXPECT_EQ(p->SoldToTeam(), buyer.get());
    EXPECT_EQ(p->BestOfferTeam(), bidder.get());

    // A club id that no club has gives no club and clears the id.
    dm->allTeams->Remove(home);
    p->PostLoad();
    EXPECT_EQ(p->Team(), nullptr);
    EXPECT_EQ(p->TeamID(), 0);
}

TEST_F(PlayerTest, PositionAndBehaviourKeys) {
    EXPECT_EQ(Player::GetPositionCode(PlayerPosition::Midfield), "PLAYER_POSITION_CODE_MIDFIELD");
    EXPECT_EQ(Player::GetPositionDesc(PlayerPosition::Goalkeeper), "PLAYER_POSITION_DESC_GOALKEEPER");
    EXPECT_EQ(Player::GetBehaviourDesc(PlayerBehaviour::FairPlay), "PLAYER_BEHAVIOUR_FAIRPLAY");
    EXPECT_EQ(Player::GetBehaviourDesc(static_cast<PlayerBehaviour>(9)), "PLAYER_BEHAVIOUR_9");
    EXPECT_EQ(Player::CanSellPlayer_ToString(SellPlayer::MinTotalPlayers), "CANSELLPLAYER_MinTotalPlayers");
}

// A player row as the club and transfer screens have it: a text on every column, a picture beside the goals
// and the injury or suspension count.
class PlayerRowTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        row = platform::GameObject::Create("Row");
        for (const char* name : {"Position", "Name", "Nationality", "Skill", "Behaviour", "Team", "Value"})
            platform::GameObject::Create(name, row)->AddComponent<platform::Text>();
        for (const char* name : {"GoalsScored", "Suspended"}) {
            auto* child = platform::GameObject::Create(name, row);
            child->AddComponent<platform::Text>();
            child->AddComponent<platform::Image>();
        }
        dm->injuryIcon = platform::Sprite::FromPixels(platform::PixelImage(2, 2, {255, 0, 0, 255}), "injury");
        dm->redCardIcon = platform::Sprite::FromPixels(platform::PixelImage(2, 2, {0, 0, 255, 255}), "red card");
    }
    std::string TextOf(const char* child) const { return Util::GetGameObjectText(row, child)->text; }
    platform::Image* ImageOf(const char* child) const { return Util::GetGameObjectImage(row, child); }

    platform::GameObject* row = nullptr;
};

TEST_F(PlayerRowTest, TheCommonColumnsAndASuspensionThatWinsOverAnInjury) {
    dm->properties.numStrikersLists = 2;
    auto team = NewTeam("Row Club", {1, 1, 1, 1});
    auto p = team->Players()->Player(3);
    p->SetIsStar(true);
    p->BeginSeason();
    p->FillPrefab(row);
    EXPECT_EQ(TextOf("Position"), "PLAYER_POSITION_CODE_FORWARD");
    EXPECT_EQ(TextOf("Name"), "Row Club 4*");
    EXPECT_EQ(TextOf("Nationality"), "POR");
    EXPECT_EQ(TextOf("Skill"), "50");
    EXPECT_EQ(TextOf("GoalsScored"), "");
    EXPECT_FALSE(ImageOf("GoalsScored")->enabled);
    EXPECT_EQ(TextOf("Suspended"), "");
    EXPECT_FALSE(ImageOf("Suspended")->enabled);

    p->playerSeason.goalsScored = {2, 3};
    p->SetInjured(4);
    p->FillPrefab(row);
    EXPECT_EQ(TextOf("GoalsScored"), "5");
    EXPECT_TRUE(ImageOf("GoalsScored")->enabled);
    EXPECT_EQ(TextOf("Suspended"), "4");
    EXPECT_EQ(ImageOf("Suspended")->sprite, dm->injuryIcon);

    p->SetSuspended(2);
    p->FillPrefab(row);
    EXPECT_EQ(TextOf("Suspended"), "2");
    EXPECT_EQ(ImageOf("Suspended")->sprite, dm->redCardIcon);
    EXPECT_TRUE(ImageOf("Suspended")->enabled);
}

TEST_F(PlayerRowTest, SaleAndPurchaseRows) {
    auto team = NewTeam("Seller", {1, 1, 1, 1});
    auto bidder = NewTeam("Bidder", {1, 1, 1, 1});
    auto p = team->Players()->Player(2);
    p->SetBestOfferTeam(bidder.get());
    p->SetBestOfferValue(1234567);
    p->FillPrefabForSale(row);
    EXPECT_EQ(TextOf("Team"), "Bidder");
    EXPECT_EQ(TextOf("Value"), Util::MoneyString(1234567));

    p->directSellPrice = 800000;
    p->FillPrefabForBuy(row, true, SellPlayer::OK, true);
    EXPECT_EQ(TextOf("Value"), Util::MoneyString(800000));
    EXPECT_EQ(TextOf("Team"), "Seller");
    p->FillPrefabForBuy(row, false, SellPlayer::Sold, true);
    EXPECT_EQ(TextOf("Value"), "CANSELLPLAYER_SOLD_ABBV");
    p->FillPrefabForBuy(row, false, SellPlayer::Locked, false);
    EXPECT_EQ(TextOf("Value"), "PLAYERBUY_NOTFORSALE");
    EXPECT_FALSE(Util::GetGameObject(row, "Team")->activeSelf()) << "no club column";
}

TEST_F(PlayerTest, LockIconsAndTheirLegend) {
    platform::testing::ResourceFolder folder;
    folder.WritePicture("Art/Icons/Player sold.png", {1, 0, 0, 255});
    folder.WritePicture("Art/Icons/icon_lockedGreen.png", {0, 1, 0, 255});
    folder.WritePicture("Art/Icons/icon_lockedYellow.png", {0, 0, 1, 255});
    folder.WritePicture("Art/Icons/icon_lockedRed.png", {1, 1, 0, 255});
    folder.WritePicture("Art/Icons/icon_sell.png", {1, 1, 1, 255});
    folder.WritePicture("Art/Icons/icon_salary.png", {0, 1, 1, 255});
    const auto green = PlayerBase::LockedIconGreen();
    const auto yellow = PlayerBase::LockedIconYellow();
    const auto sold = PlayerBase::LockedIconSold();
    const auto red = PlayerBase::LockedIconRed();
    ASSERT_TRUE(green && yellow && sold && red);
    ASSERT_NE(green, yellow);

    EXPECT_EQ(Player::GetLockedIcon(SellPlayer::OK, true), nullptr);
    EXPECT_EQ(Player::GetLockedIcon(SellPlayer::Locked, true), green);
    EXPECT_EQ(Player::GetLockedIcon(SellPlayer::Locked, false), yellow);
    EXPECT_EQ(Player::GetLockedIcon(SellPlayer::Sold, true), sold);
    for (SellPlayer v : {SellPlayer::MinTotalPlayers, SellPlayer::MinFieldPlayers, SellPlayer::MinGoalKeepers})
        EXPECT_EQ(Player::GetLockedIcon(v, true), red);

    // Selling and changing the salary have a picture each.
    ASSERT_TRUE(PlayerBase::IconSell() && PlayerBase::IconChangeSalary());
    EXPECT_NE(PlayerBase::IconSell()->name(), PlayerBase::IconChangeSalary()->name());

    auto team = NewTeam("Icons", {2, 6, 6, 4});
    auto p = team->Players()->Player(3);
    EXPECT_EQ(p->GetSellIcon(*team), PlayerBase::IconSell());
    EXPECT_EQ(p->GetChangeSalaryIcon(*team), PlayerBase::IconChangeSalary());
    p->SetLockedFor(1);
    EXPECT_EQ(p->GetSellIcon(*team), green) << "negotiable on the last match of the lock";
    EXPECT_EQ(p->GetChangeSalaryIcon(*team), PlayerBase::IconChangeSalary());
    p->SetLockedFor(2);
    EXPECT_EQ(p->GetSellIcon(*team), yellow);
    EXPECT_EQ(p->GetChangeSalaryIcon(*team), yellow);

    const ListOfParameters legend = Player::LockedLegendParameters();
    ASSERT_EQ(legend.Count(), 4);
    const std::vector<std::string> labels = {"PLAYER_LOCKED_SOLD", "PLAYER_LOCKED_CONTRACT",
                                             "PLAYER_LOCKED_CONTRACT_LAST_DAY", "PLAYER_LOCKED_MIN_TOTAL_PLAYERS"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(legend.Get(i)->displayName, labels[static_cast<size_t>(i)]);
        EXPECT_EQ(legend.Get(i)->type, ZorParameterType::Icon);
    }
    EXPECT_EQ(std::get<ParameterSprite>(legend.Get(1)->value).resourceName, "Art/Icons/icon_lockedYellow");
}

} // namespace
} // namespace zorbalo
