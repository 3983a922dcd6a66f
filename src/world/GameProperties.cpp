// The game-wide record: its start values, the start menu's reset, the daily step of the economy and the
// numbering of the best-striker lists.
#include "world/GameProperties.h"

#include <algorithm>
#include <ctime>

#include "foundation/Util.h"
#include "platform/log/Log.h"
#include "world/DataManager.h"
#include "world/ListOfDivisions.h"

namespace zorbalo {

std::array<int32_t, 3> GameProperties::numDivisionsByType{};
double GameProperties::priceLevel = static_cast<double>(DataManager::PRICE_LEVEL_INIT);
double GameProperties::inflation = 0.0;
std::function<int()> GameProperties::localYearClock = &GameProperties::SystemLocalYear;

namespace {

// The oldest season a game starts in, whatever the device's clock says.
constexpr int kFirstSeason = 2015;

} // namespace

GameProperties::GameProperties()
    : playerTransferEventList(DataManager::TRANSFERED_PLAYERS_LENGTH_MAX),
      coachEventNews(DataManager::COACH_EVENT_NEWS_LENGTH_MAX),
      lastWinners(DataManager::LAST_WINNERS_LENGTH_MAX) {}

int GameProperties::SystemLocalYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

void GameProperties::Reset() {
    const int year = localYearClock ? localYearClock() : SystemLocalYear();
    currentSeasonNumber = std::max(kFirstSeason, year);
    gameDay.strikersUpdated = false;
    isSocialGame = false;
    lastUsedID = 0;
    facebookID = 0;
    numDivisionsByType = {};
}

void GameProperties::Initialize() {
    if (DataManager::instance == nullptr) {
        platform::Log::Error(
            "GameProperties.Initialize() without a data manager: the striker lists stay as they are");
        return;
    }
    Initialize(*DataManager::instance->allDivisions);
}

void GameProperties::Initialize(const ListOfDivisions& allDivisions) {
    numStrikersLists = allDivisions.GetMainDivisions().Count() + 2;
}

void GameProperties::ComputePriceLevel() {
    const double u = Util::GetRandomDouble();
    inflation = Util::Clamp(inflation + (u / 50.0 - 0.01), -0.05, 0.05);
    priceLevel = Util::Clamp(priceLevel + inflation, static_cast<double>(DataManager::PRICE_LEVEL_MIN),
                             static_cast<double>(DataManager::PRICE_LEVEL_MAX));
}

void GameProperties::SetEconomy(double newPriceLevel, double newInflation) {
    priceLevel = newPriceLevel;
    inflation = newInflation;
}

CompetitionType GameProperties::GetStrikerListCompetitionType(int index) {
    if (index < 0) return CompetitionType::None;
    if (index == 0) return CompetitionType::NationalCup;
    if (index == 1) return CompetitionType::InternationalCup;
    return CompetitionType::League;
}

std::shared_ptr<Division> GameProperties::GetStrikerListDivision(int index) {
    if (DataManager::instance == nullptr) return nullptr;
    return GetStrikerListDivision(*DataManager::instance->allDivisions, index);
}

std::shared_ptr<Division> GameProperties::GetStrikerListDivision(const ListOfDivisions& allDivisions,
                                                                 int index) {
    if (index < 2) return nullptr;
    // The main divisions stand first, so a list past them (an index from a damaged game) has no division.
    auto division = allDivisions.Division(index - 2);
    return division && division->Type() == DivisionType::Main ? division : nullptr;
}

} // namespace zorbalo
