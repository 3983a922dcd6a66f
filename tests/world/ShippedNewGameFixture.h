// A new game built from the shipped club files: the league fixture with no names file applied, the clubs per
// division and the division limit chosen per test, and a fingerprint of the world for comparing two of them.
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "LeagueFixture.h"
#include "foundation/ZorbaloOptions.h"
#include "world/BasicTeamsReader.h"
#include "world/DataManager.h"
#include "world/GlobalCalendar.h"

namespace zorbalo::testing {

class ShippedNewGameTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        // No names file in the test's data folder, so none is applied.
        previousNamesPath_ = DataManager::CHANGEDNAMES_PATH;
        DataManager::CHANGEDNAMES_PATH = (dataFolder / "ChangedNames.csv").string();
        files = BasicTeamsReader::ReadTeamFiles();
        ASSERT_FALSE(files.empty());
    }
    void TearDown() override {
        DataManager::CHANGEDNAMES_PATH = previousNamesPath_;
        LeagueTest::TearDown();
    }

    void NewGame(const std::string& nation, int perDivision, int divisionsMax) {
        UseClubsPerDivision(perDivision);
        ZorbaloOptions::numDivisionsMax = divisionsMax;
        dm->BuildNewGame(nation, files);
        dm->StartUpNewGame();
    }

    // Every club's place, skills and money and every division's targets, for comparing two worlds.
    std::string Fingerprint() const {
        std::string out;
        for (const auto& d : *dm->allDivisions) {
            const auto& division = static_cast<const Division&>(*d);
            out += fmt::format("D{}:{}:{}|", division.number, static_cast<int>(division.Type()),
                               division.GetTargetSkillForPosition(2));
            for (const auto& t : division.teams) {
                const auto& team = static_cast<const Team&>(*t);
                out += fmt::format("{}/{}/{}", team.dbTeamID, team.Money(), team.averageSkill);
                for (const auto& p : *team.Players()) {
                    const auto& player = static_cast<const Player&>(*p);
                    out += fmt::format(",{}:{}", player.skill, player.Salary());
                }
                out += ';';
            }
        }
        for (const auto& cup : dm->cupTeams)
            for (const auto& t : *cup) {
                const auto& team = static_cast<const Team&>(*t);
                out += fmt::format("C{}:{}:{};", team.dbTeamID, team.teamSeason.cupOrder[0],
                                   team.teamSeason.cupOrder[1]);
            }
        for (const auto& e : dm->properties.globalCalendar) {
            const auto& entry = static_cast<const GlobalCalendarEntry&>(*e);
            out += fmt::format("E{}:{}:{};", static_cast<int>(entry.gameCompetition),
                               static_cast<int>(entry.matchType), entry.round);
        }
        return out;
    }

    std::vector<BasicTeamsReader::TeamFile> files;

private:
    std::string previousNamesPath_;
};

} // namespace zorbalo::testing
