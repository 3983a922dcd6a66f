// A division's target skills by league place, its type counts and its names.
#include <gtest/gtest.h>

#include "foundation/LanguageController.h"
#include "model/ModelFixture.h"
#include "world/Division.h"
#include "world/GameProperties.h"

namespace zorbalo {
namespace {

class DivisionTest : public testing::ModelTest {
protected:
    void TearDown() override {
        LanguageController::activeLanguage = std::string();
        ModelTest::TearDown();
    }

    // A division of that many clubs with its targets computed.
    static std::shared_ptr<Division> Filled(int number, DivisionType type, int clubs) {
        auto division = std::make_shared<Division>(number, type);
        for (int i = 0; i < clubs; ++i) division->teams.Add(NewTeam("Club", {1, 0, 0, 0}));
        return division;
    }

    static std::vector<int> Targets(const Division& division, int places) {
        std::vector<int> targets;
        for (int p = 1; p <= places; ++p) targets.push_back(division.GetTargetSkillForPosition(p));
        return targets;
    }
};

TEST_F(DivisionTest, TargetSkillsOfFourMainDivisionsOfEightClubs) {
    std::vector<std::shared_ptr<Division>> mains;
    for (int n = 1; n <= 4; ++n) mains.push_back(Filled(n, DivisionType::Main, 8));
    ASSERT_EQ(GameProperties::numDivisionsByType[0], 4);
    for (const auto& d : mains) d->ComputeTargetSkills();
    EXPECT_EQ(Targets(*mains[0], 8), (std::vector<int>{99, 97, 95, 93, 91, 89, 87, 85}));
    EXPECT_EQ(Targets(*mains[1], 8), (std::vector<int>{91, 89, 87, 85, 83, 81, 79, 77}));
    EXPECT_EQ(Targets(*mains[2], 8), (std::vector<int>{83, 72, 62, 52, 42, 31, 21, 11}));
    EXPECT_EQ(Targets(*mains[3], 9), (std::vector<int>{42, 31, 21, 11, 1, 1, 1, 1, 1}));
    EXPECT_EQ(mains[3]->GetTargetSkillForPosition(2000000000), 1) << "never below the skill range";
    EXPECT_EQ(mains[0]->GetTargetSkillForPosition(0), 99) << "nor above it";

    auto regional = Filled(5, DivisionType::Regional, 18);
    auto international = Filled(0, DivisionType::International, 49);
    regional->ComputeTargetSkills();
    international->ComputeTargetSkills();
    EXPECT_EQ(Targets(*regional, 3), (std::vector<int>{19, 17, 15}));
    EXPECT_EQ(Targets(*international, 3), (std::vector<int>{99, 95, 91}));
}

TEST_F(DivisionTest, AFirstDivisionOfTwoClubsAndAnEmptyDivision) {
    auto small = Filled(1, DivisionType::Main, 2);
    small->ComputeTargetSkills();
    EXPECT_EQ(Targets(*small, 2), (std::vector<int>{99, 97}));

    auto empty = Filled(0, DivisionType::International, 0);
    empty->ComputeTargetSkills();
    EXPECT_EQ(Targets(*empty, 2), (std::vector<int>{99, 99})) << "no places, no steps";
}

TEST_F(DivisionTest, TypesAreCountedAndOnlyMainDivisionsAcceptHumanCoaches) {
    Division first(1, DivisionType::Main);
    Division regional(2, DivisionType::Regional);
    Division international(0, DivisionType::International);
    EXPECT_EQ(GameProperties::numDivisionsByType, (std::array<int32_t, 3>{1, 1, 1}));
    EXPECT_EQ(first.ID(), -1) << "divisions have no object id";
    EXPECT_TRUE(first.AcceptsHumanCoaches());
    EXPECT_FALSE(regional.AcceptsHumanCoaches());
    EXPECT_FALSE(international.AcceptsHumanCoaches());
    first.SetType(DivisionType::Regional);
    EXPECT_EQ(GameProperties::numDivisionsByType, (std::array<int32_t, 3>{0, 2, 1}));
    EXPECT_FALSE(first.AcceptsHumanCoaches());
}

TEST_F(DivisionTest, Names) {
    auto* language = platform::GameObject::Create("LanguageController")->AddComponent<LanguageController>();
    LanguageController::activeLanguage = std::string(LanguageController::DEFAULT_LANGUAGE);
    language->Fill_Translation();
    const Division second(2, DivisionType::Main), regional(3, DivisionType::Regional),
        international(0, DivisionType::International);
    EXPECT_EQ(second.GetName(), "Division 2");
    EXPECT_EQ(second.GetShortName(), "Div. 2");
    EXPECT_EQ(regional.GetName(), "Regional League");
    EXPECT_EQ(international.GetName(), "International");
    language->SetLanguage("PT-PT");
    EXPECT_EQ(second.GetName(), "2.ª Divisão");
    EXPECT_EQ(regional.GetShortName(), "Distrital");
    language->SetLanguage("PT-BR");
    EXPECT_EQ(regional.GetShortName(), "Estadual");
}

} // namespace
} // namespace zorbalo
