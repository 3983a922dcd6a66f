// A new game in the data manager's two steps: NewGame (while the coaches screen is open) empties the world,
// loads the chosen nation's clubs with the strongest foreign ones and deals them into divisions;
// StartUpNewGame (when the human coaches are confirmed) gives every division its target skills and its
// clubs their initial skills and money.
#include "world/DataManager.h"

#include <memory>
#include <string>
#include <vector>

#include "foundation/SoundManager.h"
#include "foundation/ZorbaloOptions.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "platform/log/Log.h"
#include "foundation/ScreenControllerInterface.h"
#include "world/Division.h"
#include "world/ListOfDivisions.h"
#include "world/RankingCopy.h"
#include "world/WorldLists.h"

namespace zorbalo {

platform::Task DataManager::NewGame(std::string leagueNac) {
    if (ScreenControllerInterface::instance) ScreenControllerInterface::instance->ShowLoadingView();
    co_await platform::NextFrame{};
    BuildNewGame(leagueNac);
}

void DataManager::BuildNewGame(const std::string& leagueNac) {
    const std::vector<BasicTeamsReader::TeamFile> files = BasicTeamsReader::ReadTeamFiles();
    BuildNewGame(leagueNac, files);
    // The club files' texts are released here, as the vector goes; nothing else of them is kept.
}

void DataManager::BuildNewGame(const std::string& leagueNac,
                               std::span<const BasicTeamsReader::TeamFile> teamFiles) {
    if (SoundManager::instance) SoundManager::instance->FadeCurrentMusic();
    ClearData();
    // A new game's economy, whatever a game loaded or played earlier in this run left: otherwise its
    // starting money and prices would depend on that game.
    GameProperties::SetEconomy(static_cast<double>(PRICE_LEVEL_INIT), 0.0);
    properties.mainNationality = leagueNac;
    properties.playerTransferEventList = ZorLimitedList(TRANSFERED_PLAYERS_LENGTH_MAX);
    properties.coachEventNews = ZorLimitedList(COACH_EVENT_NEWS_LENGTH_MAX);
    properties.lastWinners = ZorLimitedList(LAST_WINNERS_LENGTH_MAX);
    matchesWithoutSaving = 0;
    saveFileName.reset();
    // The loader's result (whether the names file applied) does not stop a new game.
    BasicTeamsReader::LoadBasicTeams(WorldLists::Of(*this), teamFiles, true, leagueNac);
    CreateDivisions();
    properties.Initialize(*allDivisions);
    if (ScreenControllerInterface::instance) ScreenControllerInterface::instance->HideLoadingView();
    stopZorbalo = false;
}

void DataManager::CreateDivisions() {
    if (allTeams->Empty()) {
        platform::Log::Error("Teams not loaded before creating divisions!");
        return;
    }
    allDivisions->Clear();
    GameProperties::numDivisionsByType = {};
    // Stable, so that clubs of one level keep the order of the club files: the order of a division's clubs
    // is game state (next season's fixture slots, the cup draws).
    allTeams->StableSortByInitOrder();

    const int perDivision = TeamsPerDivision();
    const int divisionsMax = ZorbaloOptions::numDivisionsMax;
    auto international = std::make_shared<Division>(0, DivisionType::International);
    auto current = std::make_shared<Division>(allDivisions->Count() + 1, DivisionType::Main);
    allDivisions->Add(current);
    bool openNew = false;
    const int clubs = allTeams->Count();
    for (int i = 0; i < clubs; ++i) {
        const auto team = allTeams->Get(i);
        team->ComputeAverageSkill();
        if (team->nationality != properties.mainNationality) {
            international->AddTeam(team);
            continue;
        }
        if (openNew) {
            current = std::make_shared<Division>(allDivisions->Count() + 1, DivisionType::Main);
            allDivisions->Add(current);
        }
        current->AddTeam(team);
        openNew =
            current->teams.Count() >= perDivision && allDivisions->Count() < divisionsMax && i < clubs - 1;
    }

    // Once the list is full every remaining club of the nation went into the last division; a short last
    // division is regional too, unless it is the only one.
    const auto last = allDivisions->Last();
    if (allDivisions->Count() == divisionsMax) last->SetType(DivisionType::Regional);
    if (last->teams.Count() < perDivision && allDivisions->Count() >= 2)
        last->SetType(DivisionType::Regional);

    international->teams.StableSortByInitOrder();
    while (international->teams.Count() > TEAMS_IN_INTERNATIONAL_DIVISION_MAX) {
        const auto weakest = international->teams.Last();
        weakest->RemoveFromGame(*allTeams, *allPlayers, *allCoaches);
        international->RemoveTeam(weakest);
    }
    allDivisions->Add(international);
}

void DataManager::StartUpNewGame() {
    allDivisions->Initialize();
    isNewGame = true;
    RankingCopy::EraseSavedRankingAndFollows();
}

} // namespace zorbalo
