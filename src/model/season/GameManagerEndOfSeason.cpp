// The season's best-striker tables as read-only forms for the parameter grid (the season's lists, and the
// all-time scorers), the season's striker screen with its prizes, the end of a season's titles and last
// winners with the end-of-season screen, and the social log-in's answers, which nothing calls.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "foundation/CompositeFormat.h"
#include "foundation/LanguageController.h"
#include "foundation/ListOfParameters.h"
#include "foundation/ScreenControllerInterface.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/season/GameManager.h"
#include "world/DataManager.h"
#include "world/Division.h"
#include "world/LastWinnersRecord.h"
#include "world/ListOfDivisions.h"

namespace zorbalo {

namespace {

// The all-time table stops after this many scorers.
constexpr int kStrikersEverRowsMax = 50;

// "Name (Club)", the goals aligned right.
void AddStrikerRow(ListOfParameters& list, const Player& player, int goals) {
    const std::string club = player.Team() ? player.Team()->Name() : std::string();
    const FormatResult row = CompositeFormat::FormatWith("{0} ({1})", player.Name(), club);
    list.RegisterReadOnlyParameter(row.text, goals, TextAlignment::MiddleRight);
}

void AddEmptyRow(ListOfParameters& list) {
    list.RegisterReadOnlyParameter(LanguageController::Translate("BESTSTRIKERS_EMPTY"), ParameterValue());
}

void AddTitle(const std::shared_ptr<Team>& winner, CompetitionType competition) {
    if (winner && winner->Coach()) ++winner->Coach()->titles[static_cast<size_t>(competition)];
}

} // namespace

std::shared_ptr<ListOfParameters> GameManager::GetStrikersSeasonListOfParameters(bool forceUpdate, bool onlyTopGoals,
                                                                                 bool setPrizes) {
    DataManager::UpdateStrikers(forceUpdate, onlyTopGoals, setPrizes);
    auto list = std::make_shared<ListOfParameters>();
    const DataManager& dm = World();
    const int lists = static_cast<int>(dm.strikers.size());
    for (const CompetitionType competition :
         {CompetitionType::League, CompetitionType::InternationalCup, CompetitionType::NationalCup}) {
        for (int index = 0; index < lists; ++index) {
            if (DataManager::GetStrikersListCompetitionType(index) != competition) continue;
            list->StartSection(DataManager::GetStrikersListName(index));
            const std::shared_ptr<ListOfPlayers>& strikers = dm.strikers[static_cast<size_t>(index)];
            if (!strikers || strikers->Empty()) {
                AddEmptyRow(*list);
                continue;
            }
            for (int i = 0; i < strikers->Count(); ++i) {
                const Player& player = *strikers->Player(i);
                const auto& goals = player.playerSeason.goalsScored;
                AddStrikerRow(*list, player, index < static_cast<int>(goals.size()) ? goals[static_cast<size_t>(index)] : 0);
            }
        }
    }
    return list;
}

std::shared_ptr<ListOfParameters> GameManager::GetStrikersEverListOfParameters() {
    ListOfPlayers players(*World().allPlayers);
    players.SortByHistoryGoalsDesc();
    auto list = std::make_shared<ListOfParameters>();
    for (int i = 0; i < players.Count() && i < kStrikersEverRowsMax; ++i) {
        const Player& player = *players.Player(i);
        if (player.history.goalsScored == 0) break;
        AddStrikerRow(*list, player, player.history.goalsScored);
    }
    if (list->Empty()) AddEmptyRow(*list);
    return list;
}

platform::Task GameManager::ShowBestStrikers(float secondsToClose) {
    // Rebuilding the lists with their prizes is what pays the season's striker prizes.
    const std::shared_ptr<ListOfParameters> list = GetStrikersSeasonListOfParameters(true, true, true);
    if (ScreenControllerInterface* screens = ScreenControllerInterface::instance)
        co_await screens->ShowParameterEditor(LanguageController::Translate("BESTSTRIKERS_SEASON_TITLE"), list, nullptr,
                                              secondsToClose, GridViewMode::Normal);
}

platform::Task GameManager::ShowEndSeasonView(float secondsToClose) {
    DataManager& dm = World();
    ListOfTeams table;
    if (const std::shared_ptr<Division> first = dm.allDivisions->Division(0)) table = first->teams;
    table.SortByLeaguePosition();
    auto place = [&table](int i) { return i < table.Count() ? table.Get(i) : nullptr; };
    const std::shared_ptr<Team> leagueWinner = place(0);
    const std::shared_ptr<Team> nationalWinner = CupWinner(CompetitionType::NationalCup);
    const std::shared_ptr<Team> internationalWinner = CupWinner(CompetitionType::InternationalCup);
    AddTitle(leagueWinner, CompetitionType::League);
    AddTitle(nationalWinner, CompetitionType::NationalCup);
    AddTitle(internationalWinner, CompetitionType::InternationalCup);

    auto record = std::make_shared<LastWinnersRecord>();
    for (const auto& [competition, winner] :
         {std::pair{CompetitionType::League, leagueWinner}, std::pair{CompetitionType::NationalCup, nationalWinner},
          std::pair{CompetitionType::InternationalCup, internationalWinner}})
        if (winner) record->SetLastWinner(competition, winner, winner->Coach());
    dm.properties.lastWinners.Add(record);

    // The first club with the most goals, in allTeams order.
    std::shared_ptr<Team> bestAttack;
    for (int i = 0; i < dm.allTeams->Count(); ++i) {
        const std::shared_ptr<Team> team = dm.allTeams->Get(i);
        if (!bestAttack || team->teamSeason.goalsFor > bestAttack->teamSeason.goalsFor) bestAttack = team;
    }

    if (ZorbaloOptions::IsSimulationFlagActive(ZorbaloOptions::SimulationFlag::Other)) co_return;
    if (ScreenControllerInterface* screens = ScreenControllerInterface::instance)
        co_await screens->ShowEndSeasonView(leagueWinner, place(1), place(2), nationalWinner, internationalWinner,
                                            bestAttack, secondsToClose);
}

platform::Task GameManager::ShowFacebookScore() { co_await platform::NextFrame{}; }

void GameManager::OnFacebookLoginSuccess() { facebookLoginStatus = 1; }

void GameManager::OnFacebookLoginFail() {
    ScreenControllerInterface* screens = ScreenControllerInterface::instance;
    if (!screens) return;
    const DataManager* dm = DataManager::instance;
    const bool hasProfile = dm && dm->social && dm->social->profile;
    screens->ShowInfoPopUp(hasProfile ? "TEAM_FACEBOOKWRONG" : "TEAM_FACEBOOKERROR", [this] { ErrorOKPressed(); });
}

void GameManager::ErrorOKPressed() { facebookLoginStatus = -1; }

} // namespace zorbalo
