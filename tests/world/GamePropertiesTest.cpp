// The game-wide record: the start menu's reset on a given clock, the daily price-level walk with its clamps
// and its single draw, the numbering of the best-striker lists, and the order in which the saved game will
// write the record's fields.
#include "world/GameProperties.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "platform/random/Xoshiro.h"
#include "world/Division.h"
#include "world/ListOfDivisions.h"

namespace zorbalo {
namespace {

using GamePropertiesTest = testing::WorldTest;

TEST_F(GamePropertiesTest, ANewRecordAndTheStartMenusReset) {
    GameProperties properties;
    EXPECT_EQ(properties.currentSeasonNumber, 1);
    EXPECT_EQ(properties.mainNationality, "POR");
    EXPECT_EQ(properties.numStrikersLists, 1);
    EXPECT_EQ(properties.gameDay.currentCalendarDay, 0);
    EXPECT_FALSE(properties.gameDay.strikersUpdated);
    EXPECT_TRUE(properties.globalCalendar.Empty());
    EXPECT_EQ(properties.playerTransferEventList.MaxLength(), DataManager::TRANSFERED_PLAYERS_LENGTH_MAX);
    EXPECT_EQ(properties.coachEventNews.MaxLength(), DataManager::COACH_EVENT_NEWS_LENGTH_MAX);
    EXPECT_EQ(properties.lastWinners.MaxLength(), DataManager::LAST_WINNERS_LENGTH_MAX);

    struct Case {
        int clockYear;
        int season;
    };
    for (const Case c : {Case{2014, 2015}, Case{2015, 2015}, Case{2031, 2031}}) {
        GameProperties::localYearClock = [year = c.clockYear] { return year; };
        GameProperties::SetEconomy(123.5, -0.02);
        GameProperties::numDivisionsByType = {3, 1, 1};
        properties.gameDay = {.strikersUpdated = true, .currentCalendarDay = 7};
        properties.isSocialGame = true;
        properties.lastUsedID = 99;
        properties.facebookID = 5;
        properties.globalCalendar.Add(
            std::make_shared<GlobalCalendarEntry>(MatchType::League, CompetitionType::League, 1, false));
        properties.lastWinners.Add(std::make_shared<GlobalCalendarEntry>(forReading));

        properties.Reset();

        EXPECT_EQ(properties.currentSeasonNumber, c.season) << "clock year " << c.clockYear;
        EXPECT_FALSE(properties.gameDay.strikersUpdated);
        EXPECT_FALSE(properties.isSocialGame);
        EXPECT_EQ(properties.lastUsedID, 0);
        EXPECT_EQ(properties.facebookID, 0);
        EXPECT_EQ(GameProperties::numDivisionsByType, (std::array<int32_t, 3>{0, 0, 0}));
        // Left alone: the economy, the day, the calendar and the histories.
        EXPECT_EQ(GameProperties::PriceLevel(), 123.5);
        EXPECT_EQ(GameProperties::Inflation(), -0.02);
        EXPECT_EQ(properties.gameDay.currentCalendarDay, 7);
        EXPECT_FALSE(properties.globalCalendar.Empty());
        EXPECT_FALSE(properties.lastWinners.Empty());
    }
}

TEST_F(GamePropertiesTest, ThePriceLevelWalksByOneDrawADay) {
    constexpr uint64_t seed = 42;
    Util::SeedRandom(seed);
    platform::Xoshiro256 reference(seed);
    double level = 50.0, inflation = 0.0;
    for (int day = 0; day < 200; ++day) {
        GameProperties::ComputePriceLevel();
        const double u = reference.NextDouble();
        inflation = std::clamp(inflation + (u / 50 - 0.01), -0.05, 0.05);
        level = std::clamp(level + inflation, 25.0, 300.0);
        ASSERT_EQ(GameProperties::Inflation(), inflation) << "day " << day;
        ASSERT_EQ(GameProperties::PriceLevel(), level) << "day " << day;
    }
    // The next draw of the shared generator is the reference's next one: no call took a second draw.
    EXPECT_EQ(Util::GetRandomDouble(), reference.NextDouble());
}

TEST_F(GamePropertiesTest, ThePriceLevelAndTheInflationStayWithinTheirBounds) {
    // At the top with the steepest rise, the level stays at 300 and the inflation falls by at most 0.01.
    GameProperties::SetEconomy(300.0, 0.05);
    GameProperties::ComputePriceLevel();
    EXPECT_EQ(GameProperties::PriceLevel(), 300.0);
    EXPECT_GE(GameProperties::Inflation(), 0.04);
    EXPECT_LE(GameProperties::Inflation(), 0.05);

    // With the steepest fall and a draw in the lower half, the inflation is held at -0.05, never below.
    uint64_t seed = 0;
    while (platform::Xoshiro256(seed).NextDouble() >= 0.5)
        ++seed;
    Util::SeedRandom(seed);
    GameProperties::SetEconomy(25.0, -0.05);
    GameProperties::ComputePriceLevel();
    EXPECT_EQ(GameProperties::Inflation(), -0.05);
    EXPECT_EQ(GameProperties::PriceLevel(), 25.0);

    Util::SeedRandom(7);
    GameProperties::SetEconomy(50.0, 0.0);
    for (int day = 0; day < 20000; ++day) {
        GameProperties::ComputePriceLevel();
        ASSERT_GE(GameProperties::PriceLevel(), 25.0);
        ASSERT_LE(GameProperties::PriceLevel(), 300.0);
        ASSERT_GE(GameProperties::Inflation(), -0.05);
        ASSERT_LE(GameProperties::Inflation(), 0.05);
    }
}

TEST_F(GamePropertiesTest, StrikerListsBelongToTheCupsAndTheMainDivisions) {
    ListOfDivisions divisions;
    for (int number = 1; number <= 3; ++number)
        divisions.Add(std::make_shared<Division>(number, DivisionType::Main));
    divisions.Add(std::make_shared<Division>(4, DivisionType::Regional));
    divisions.Add(std::make_shared<Division>(0, DivisionType::International));

    GameProperties properties;
    properties.Initialize(divisions);
    EXPECT_EQ(properties.numStrikersLists, 5);

    EXPECT_EQ(GameProperties::GetStrikerListDivision(divisions, 2), divisions.Division(0));
    EXPECT_EQ(GameProperties::GetStrikerListDivision(divisions, 4), divisions.Division(2));
    EXPECT_EQ(GameProperties::GetStrikerListDivision(divisions, 4)->number, 3);
    // The cups' lists have no division; past the main divisions there is none either, and an index from a
    // damaged game never reads outside the list.
    for (int index : {-1, 0, 1, 5, 6, 7, 1000})
        EXPECT_EQ(GameProperties::GetStrikerListDivision(divisions, index), nullptr) << index;

    struct Case {
        int index;
        CompetitionType type;
    };
    for (const Case c : {Case{0, CompetitionType::NationalCup}, Case{1, CompetitionType::InternationalCup},
                         Case{2, CompetitionType::League}, Case{7, CompetitionType::League},
                         Case{-1, CompetitionType::None}})
        EXPECT_EQ(GameProperties::GetStrikerListCompetitionType(c.index), c.type) << c.index;
}

TEST_F(GamePropertiesTest, StrikerListsOfTheDataManagersWorld) {
    DataManager* manager = MakeDataManager();
    manager->allDivisions->Add(std::make_shared<Division>(1, DivisionType::Main));
    manager->allDivisions->Add(std::make_shared<Division>(2, DivisionType::Main));
    manager->allDivisions->Add(std::make_shared<Division>(0, DivisionType::International));
    manager->properties.Initialize();
    EXPECT_EQ(manager->properties.numStrikersLists, 4);
    EXPECT_EQ(GameProperties::GetStrikerListDivision(3), manager->allDivisions->Division(1));
}

// The saved game writes the record one field at a time, in this order.
TEST_F(GamePropertiesTest, TheSavedGameWritesTheFieldsInOrder) {
    std::vector<std::string> names;
    auto visitor = [&names](std::string_view name, auto&) { names.emplace_back(name); };
    GameProperties properties;
    properties.Fields(visitor);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "gameDay", "currentSeasonNumber", "globalCalendar", "divisionConfigurationIndex",
                         "lastUsedID", "facebookID", "numDivisionsByType", "mainNationality", "isSocialGame",
                         "numStrikersLists", "priceLevel", "inflation", "playerTransferEventListMaxLength",
                         "strPlayerTransferEventList", "coachEventNewsMaxLength", "strCoachEventNews",
                         "lastWinnersMaxLength", "strLastWinners"}));
}

} // namespace
} // namespace zorbalo
