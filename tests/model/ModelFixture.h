// A clean world for the club and player tests (the world fixture: headless engine, fresh preferences,
// options, generator and economy at their start values, log lines kept) with a data manager as the instance,
// the English text culture, and small builders for players, squads and clubs.
#pragma once

#include <array>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "foundation/TextCulture.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "model/Team.h"
#include "world/DataManager.h"
#include "world/WorldFixture.h"

namespace zorbalo::testing {

class ModelTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        TextCulture::SetCurrent("en");
        dm = MakeDataManager();
    }

    static std::shared_ptr<Player> NewPlayer(const std::string& name, PlayerPosition position, int skill = 50,
                                             bool star = false, const std::string& nationality = "POR",
                                             int dbPlayerID = 1) {
        return std::make_shared<Player>(name, star, position, nationality, skill, dbPlayerID);
    }

    // A squad of gk goalkeepers, def defenders, mid midfielders and fwd forwards, named "<prefix> n".
    static std::shared_ptr<ListOfPlayers> NewSquad(std::array<int, 4> perPosition, const std::string& prefix = "P",
                                                   int skill = 50) {
        auto squad = std::make_shared<ListOfPlayers>();
        int n = 0;
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < perPosition[static_cast<size_t>(p)]; ++i)
                squad->Add(NewPlayer(fmt::format("{} {}", prefix, ++n), static_cast<PlayerPosition>(p), skill));
        return squad;
    }

    static std::shared_ptr<Team> NewTeam(const std::string& name, std::array<int, 4> perPosition = {2, 6, 6, 4},
                                         const std::string& nationality = "POR", int dbTeamID = 7,
                                         int initLevel = 50) {
        return std::make_shared<Team>(dbTeamID, name, std::nullopt, "255,255,255", "0,0,0", initLevel,
                                      NewSquad(perPosition, name), nationality);
    }

    // Puts the club into the world's club list (the relinking after a load looks there).
    std::shared_ptr<Team> WorldTeam(const std::string& name, std::array<int, 4> perPosition = {2, 6, 6, 4}) {
        auto team = NewTeam(name, perPosition);
        dm->allTeams->Add(team);
        return team;
    }

    DataManager* dm = nullptr;
};

} // namespace zorbalo::testing
