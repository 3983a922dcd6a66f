// The model world of the coach and money tests: clubs placed in divisions, squads with a chosen salary total,
// the shipped English texts, and a visitor that sets one stored field by name the way the saved-game reader
// does (for states no game operation reaches in one step, such as an exact occupancy rate).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/LanguageController.h"
#include "model/ModelFixture.h"
#include "platform/nrbf/FieldMarks.h"
#include "world/Calendars.h"
#include "world/Division.h"

namespace zorbalo::testing {

template <class Value> struct SetStoredField {
    std::string name;
    Value value;
    template <class T> void operator()(std::string_view fieldName, T& field) {
        if constexpr (std::is_assignable_v<T&, Value>)
            if (fieldName == name) field = value;
    }
    template <class T> void operator()(std::string_view fieldName, T& field, RequiredMark) {
        (*this)(fieldName, field);
    }
    template <class T, class Mark> void operator()(std::string_view, T&, Mark) {}
};

class CoachMoneyTest : public ModelTest {
protected:
    void TearDown() override {
        LanguageController::activeLanguage = std::string();
        ModelTest::TearDown();
    }

    // The shipped table in English.
    void UseEnglishTexts() {
        auto* language = platform::GameObject::Create("LanguageController")->AddComponent<LanguageController>();
        LanguageController::activeLanguage = std::string(LanguageController::DEFAULT_LANGUAGE);
        language->Fill_Translation();
    }

    // The game's configuration with that many clubs per main division.
    void UseClubsPerDivision(int clubs) {
        for (int i = 0; i < DataManager::NUM_DIVISION_CONFIGURATIONS; ++i)
            if (Calendars::TeamsInConfiguration(i) == clubs) dm->properties.divisionConfigurationIndex = i;
        ASSERT_EQ(dm->TeamsPerDivision(), clubs);
    }

    std::shared_ptr<Division> NewDivision(int number, DivisionType type = DivisionType::Main) {
        auto division = std::make_shared<Division>(number, type);
        divisions.push_back(division);
        return division;
    }

    // The club joins the division's list at its end and links back to it, at that league place.
    static void Place(const std::shared_ptr<Team>& team, Division& division, int leaguePosition) {
        division.teams.Add(team);
        team->division = &division;
        team->teamSeason.leaguePosition = leaguePosition;
    }

    // Every player's salary 0 but the first one's, which carries the whole total.
    static void SetSalaries(Team& team, int64_t total) {
        bool first = true;
        for (const auto& item : *team.Players()) {
            static_cast<Player&>(*item).ChangeSalaryWithoutBlocking(first ? total : 0);
            first = false;
        }
        ASSERT_EQ(team.GetTotalSalaries(), total);
    }

    std::shared_ptr<Team> ClubWithCoach(const std::string& name, bool human = false, int skill = 50) {
        auto team = NewTeam(name);
        team->SetCoach(std::make_shared<Coach>(name + " coach", 100, skill, human));
        return team;
    }

    std::vector<std::shared_ptr<Division>> divisions;
};

} // namespace zorbalo::testing
