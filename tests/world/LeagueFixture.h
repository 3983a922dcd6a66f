// A world for the league tests: the model fixture (data manager as the instance, English culture) with
// clubs that have a coach and a squad and stand in the world's lists, a chosen division configuration, and
// short readers of the divisions' shape.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "model/ModelFixture.h"
#include "world/Calendars.h"
#include "world/Division.h"
#include "world/ListOfDivisions.h"

namespace zorbalo::testing {

class LeagueTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        UseClubsPerDivision(8);
    }

    void UseClubsPerDivision(int clubs) {
        for (int c = 0; c < Calendars::NUM_CONFIGURATIONS; ++c)
            if (Calendars::divisionConfigurations[static_cast<size_t>(c)] == clubs)
                dm->properties.divisionConfigurationIndex = c;
        ASSERT_EQ(dm->TeamsPerDivision(), clubs);
    }

    // A club of the nation and level with a coach and a squad of 2 + 6 + 6 + 4 players of skill `skill`, in
    // the world's lists. dbTeamID counts up, so clubs are told apart in failures.
    std::shared_ptr<Team> AddClub(const std::string& nation, int level, int skill = 50) {
        const int id = ++lastDbTeamID_;
        auto team =
            std::make_shared<Team>(id, fmt::format("{} {}", nation, id), std::nullopt, "255,255,255", "0,0,0",
                                   level, NewSquad({2, 6, 6, 4}, fmt::format("P{}", id), skill), nation);
        team->SetCoach(std::make_shared<Coach>(fmt::format("Coach {}", id), id, level));
        dm->allTeams->Add(team);
        dm->allCoaches->Add(team->Coach());
        for (const auto& player : *team->Players())
            dm->allPlayers->Add(player);
        return team;
    }

    // `count` clubs of the nation of levels from `topLevel` down by one.
    void AddClubs(const std::string& nation, int count, int topLevel = 90) {
        for (int i = 0; i < count; ++i)
            AddClub(nation, topLevel - i);
    }

    // "M8 M8 R4 I50": each division's type letter and club count, in list order.
    std::string Shape() const {
        std::string shape;
        for (const auto& item : *dm->allDivisions) {
            const auto& d = static_cast<const Division&>(*item);
            const char letter = d.Type() == DivisionType::Main       ? 'M'
                                : d.Type() == DivisionType::Regional ? 'R'
                                                                     : 'I';
            shape += fmt::format("{}{}{}", shape.empty() ? "" : " ", letter, d.teams.Count());
        }
        return shape;
    }

    std::shared_ptr<Division> DivisionAt(int index) const { return dm->allDivisions->Get(index); }

private:
    int lastDbTeamID_ = 0;
};

} // namespace zorbalo::testing
