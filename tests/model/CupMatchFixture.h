// Matches of a calendar day built by hand, as the tests need them until the day's matches and the cup draw
// exist: a prepared fixture of any competition and match type, clubs with a division, cup entries and
// first-leg goals, and a day list with the headless match-day driver.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/ListOfMatches.h"
#include "model/MatchFixture.h"
#include "support/MatchDayDriver.h"
#include "world/Division.h"
#include "world/GlobalCalendar.h"

namespace zorbalo::testing {

class CupMatchTest : public MatchTest {
protected:
    static std::shared_ptr<GlobalCalendarEntry> Entry(MatchType type, CompetitionType competition,
                                                      int round = 1) {
        return std::make_shared<GlobalCalendarEntry>(type, competition, round, false);
    }

    // A division of the game holding the clubs (the post-match step reads its target skills).
    std::shared_ptr<Division> NewDivision(int number = 1) {
        auto division = std::make_shared<Division>(number, DivisionType::Main);
        divisions.push_back(division);
        return division;
    }

    // Two fresh clubs of the division, prepared for their fixture of that type; home first.
    std::shared_ptr<Match> Fixture(MatchType type, CompetitionType competition,
                                   const std::string& prefix = "") {
        if (!division) division = NewDivision();
        auto h = ForeignTeam(prefix + "Home", {3, 8, 8, 6});
        auto a = ForeignTeam(prefix + "Away", {3, 8, 8, 6});
        // Room in every player's season for the match's best-striker list (index 2).
        dm->properties.numStrikersLists = 3;
        for (const auto& club : {h, a}) {
            club->Players()->BeginSeason();
            division->AddTeam(club);
            club->teamSeason.leaguePosition = division->teams.Count();
        }
        auto m = std::make_shared<Match>(h, a, Entry(type, competition), 2);
        h->PrepareMatch(*m);
        a->PrepareMatch(*m);
        m->PreMatch();
        return m;
    }

    // Both clubs in the cup's entry list and marked as playing in it.
    void EnterCup(const Match& m, CompetitionType cup) {
        for (const auto& club : {m.homeTeam, m.awayTeam}) {
            dm->cupTeams[static_cast<size_t>(cup)]->Add(club);
            club->teamSeason.isInCup[static_cast<size_t>(cup)] = IsInCup::Playing;
        }
    }

    static void SetFirstLeg(const Match& m, CompetitionType cup, int homeFirstLeg, int awayFirstLeg) {
        m.homeTeam->teamSeason.goalsFirstLeg[static_cast<size_t>(cup)] = homeFirstLeg;
        m.awayTeam->teamSeason.goalsFirstLeg[static_cast<size_t>(cup)] = awayFirstLeg;
    }

    static void SetScore(const Match& m, int home, int away) {
        m.homeTeam->teamMatch.goals = home;
        m.awayTeam->teamMatch.goals = away;
    }

    std::vector<std::shared_ptr<Division>> divisions;
    std::shared_ptr<Division> division;
};

} // namespace zorbalo::testing
