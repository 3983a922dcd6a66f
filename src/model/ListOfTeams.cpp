// Club lists: finders, filters, the standings and cup orders, the hooks over all clubs, random picks,
// names-file rows and statistics.
#include "model/ListOfTeams.h"

#include <algorithm>

#include "foundation/TextCulture.h"
#include "model/Coach.h"
#include "model/ListOfPlayers.h"
#include "world/DataManager.h"
#include "world/Division.h"
#include "world/ListOfDivisions.h"

namespace zorbalo {

namespace {

const Team& AsTeam(const ZorList::Item& item) { return static_cast<const Team&>(*item); }
Team& AsMutableTeam(const ZorList::Item& item) { return static_cast<Team&>(*item); }

template <class T> int Three(T a, T b) { return a < b ? -1 : (b < a ? 1 : 0); }

bool HasHuman(const Team& team) { return team.Coach() && team.Coach()->human; }

} // namespace

ListOfTeams::ListOfTeams(const std::vector<Item>& other) {
    for (const auto& item : other) ZorListOf<zorbalo::Team>::Add(item);
}

std::shared_ptr<zorbalo::Team> ListOfTeams::Team(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return Get(index);
}

// ---- Finders ----------------------------------------------------------------------------------

template <class Pred> static std::shared_ptr<Team> FindFirst(const ListOfTeams& list, Pred pred) {
    for (const auto& item : list)
        if (pred(AsTeam(item))) return std::static_pointer_cast<Team>(item);
    return nullptr;
}

std::shared_ptr<zorbalo::Team> ListOfTeams::FindTeamByID(int64_t id) const {
    return FindFirst(*this, [id](const zorbalo::Team& t) { return t.ID() == id; });
}

std::shared_ptr<zorbalo::Team> ListOfTeams::FindTeamByDBTeamID(int id) const {
    return FindFirst(*this, [id](const zorbalo::Team& t) { return t.dbTeamID == id; });
}

std::shared_ptr<zorbalo::Team> ListOfTeams::FindTeamByLeagueRoundPosition(int index, int pos) const {
    if (index < 0 || index >= zorbalo::Team::LEAGUE_ROUNDS_MAX) return nullptr;
    return FindFirst(*this, [index, pos](const zorbalo::Team& t) {
        return t.teamSeason.leagueRoundPositions[static_cast<size_t>(index)] == pos;
    });
}

std::shared_ptr<zorbalo::Team> ListOfTeams::FindTeamByName(std::string_view name) const {
    return FindFirst(*this, [name](const zorbalo::Team& t) { return t.Name() == name; });
}

std::shared_ptr<zorbalo::Team> ListOfTeams::FindHumanTeam() const { return FindFirst(*this, HasHuman); }

// ---- Filters and questions --------------------------------------------------------------------

ListOfTeams ListOfTeams::GetAllNonHumanTeams() const {
    ListOfTeams result;
    for (const auto& item : items_)
        if (!HasHuman(AsTeam(item))) result.items_.push_back(item);
    return result;
}

ListOfTeams ListOfTeams::GetAllHumanTeams() const {
    ListOfTeams result;
    for (const auto& item : items_)
        if (HasHuman(AsTeam(item))) result.items_.push_back(item);
    return result;
}

ListOfTeams ListOfTeams::GetTeamsForHumanCoaches(bool onlyLastDivision) const {
    const Division* lastMain = nullptr;
    if (const DataManager* dm = DataManager::instance; dm && dm->allDivisions) {
        const ListOfDivisions mains = dm->allDivisions->GetMainDivisions();
        if (mains.Count() > 0) lastMain = mains.Last().get();
    }
    ListOfTeams result;
    for (const auto& item : items_) {
        const zorbalo::Team& team = AsTeam(item);
        if (HasHuman(team) || !team.division) continue;
        const DivisionType type = team.division->Type();
        const bool qualifies = onlyLastDivision ? (team.division == lastMain || type == DivisionType::Regional)
                                                : (type == DivisionType::Main || type == DivisionType::Regional);
        if (qualifies) result.items_.push_back(item);
    }
    return result;
}

bool ListOfTeams::HasHumanCoach() const { return FindHumanTeam() != nullptr; }

bool ListOfTeams::HasPresentCoach(ZorbaloOptions::SimulationFlag simulationFlag) const {
    return std::any_of(items_.begin(), items_.end(), [simulationFlag](const Item& item) {
        const auto& coach = AsTeam(item).Coach();
        return coach && coach->Present(simulationFlag);
    });
}

void ListOfTeams::RemoveTeam(const std::shared_ptr<zorbalo::Team>& team, bool removeFromAllPlayers) {
    if (!team) return;
    if (removeFromAllPlayers && DataManager::instance && DataManager::instance->allPlayers)
        for (const auto& player : *team->Players()) DataManager::instance->allPlayers->Remove(player);
    Remove(team);
}

// ---- Comparisons and sorts --------------------------------------------------------------------

int ListOfTeams::CompareByGoalDiference(const zorbalo::Team& t1, const zorbalo::Team& t2) {
    // Higher first; the difference of two league goal counts fits easily in 64 bits.
    const int64_t d1 = static_cast<int64_t>(t1.teamSeason.goalsFor) - t1.teamSeason.goalsAgainst;
    const int64_t d2 = static_cast<int64_t>(t2.teamSeason.goalsFor) - t2.teamSeason.goalsAgainst;
    return Three(d2, d1);
}

int ListOfTeams::CompareByGoalsFor(const zorbalo::Team& t1, const zorbalo::Team& t2) {
    return Three(t2.teamSeason.goalsFor, t1.teamSeason.goalsFor);
}

int ListOfTeams::CompareByWins(const zorbalo::Team& t1, const zorbalo::Team& t2) {
    return Three(t2.teamSeason.matchesWon, t1.teamSeason.matchesWon);
}

int ListOfTeams::CompareByLeaguePosition(const zorbalo::Team& t1, const zorbalo::Team& t2) {
    return Three(t1.teamSeason.leaguePosition, t2.teamSeason.leaguePosition);
}

int ListOfTeams::CompareByID(const zorbalo::Team& t1, const zorbalo::Team& t2) { return Three(t2.ID(), t1.ID()); }

int ListOfTeams::CompareBySeasonPoints(const zorbalo::Team& t1, const zorbalo::Team& t2) {
    if (int c = Three(t2.teamSeason.points, t1.teamSeason.points)) return c;
    if (int c = CompareByGoalDiference(t1, t2)) return c;
    if (int c = CompareByGoalsFor(t1, t2)) return c;
    if (int c = CompareByWins(t1, t2)) return c;
    if (int c = CompareByLeaguePosition(t1, t2)) return c;
    return CompareByID(t1, t2);
}

void ListOfTeams::SortByInitOrder() {
    Sort([](const zorbalo::Team& a, const zorbalo::Team& b) { return a.initLevel > b.initLevel; });
}

void ListOfTeams::SortByAverageSkillDesc() {
    Sort([](const zorbalo::Team& a, const zorbalo::Team& b) { return a.averageSkill > b.averageSkill; });
}

void ListOfTeams::SortBySeasonPoints() {
    Sort([](const zorbalo::Team& a, const zorbalo::Team& b) { return CompareBySeasonPoints(a, b) < 0; });
}

void ListOfTeams::SortByLeaguePosition() {
    Sort([](const zorbalo::Team& a, const zorbalo::Team& b) {
        return a.teamSeason.leaguePosition < b.teamSeason.leaguePosition;
    });
}

void ListOfTeams::SortByCupOrder(CompetitionType cupType) {
    const int cup = static_cast<int>(cupType);
    if (cup < 0 || cup >= zorbalo::Team::NUM_CUPS) return;
    const auto c = static_cast<size_t>(cup);
    // The clubs still playing first, then the season's draw order for that cup; stable, since clubs out of
    // the cup can share an order and the result feeds the draw.
    StableSort([c](const zorbalo::Team& a, const zorbalo::Team& b) {
        const bool aPlaying = a.teamSeason.isInCup[c] == IsInCup::Playing;
        const bool bPlaying = b.teamSeason.isInCup[c] == IsInCup::Playing;
        if (aPlaying != bPlaying) return aPlaying;
        return a.teamSeason.cupOrder[c] < b.teamSeason.cupOrder[c];
    });
}

void ListOfTeams::SortByLeagueRoundPosition(int roundIndex) {
    if (roundIndex < 0 || roundIndex >= zorbalo::Team::LEAGUE_ROUNDS_MAX) return;
    const auto r = static_cast<size_t>(roundIndex);
    Sort([r](const zorbalo::Team& a, const zorbalo::Team& b) {
        return a.teamSeason.leagueRoundPositions[r] < b.teamSeason.leagueRoundPositions[r];
    });
}

ListOfTeams& ListOfTeams::SortByName() {
    Sort([](const zorbalo::Team& a, const zorbalo::Team& b) { return TextCulture::Compare(a.Name(), b.Name()) < 0; });
    return *this;
}

ListOfTeams& ListOfTeams::SortByNumberOfPlayers() {
    Sort([](const zorbalo::Team& a, const zorbalo::Team& b) { return a.Players()->Count() < b.Players()->Count(); });
    return *this;
}

ListOfTeams& ListOfTeams::SortForReborn() {
    // The 32-bit product wraps as the game always computed it; done unsigned so that it is defined.
    const auto key = [](const zorbalo::Team& t) {
        return static_cast<int32_t>(static_cast<uint32_t>(t.Players()->Count()) * static_cast<uint32_t>(t.averageSkill));
    };
    Sort([&key](const zorbalo::Team& a, const zorbalo::Team& b) { return key(a) < key(b); });
    return *this;
}

// ---- Hooks ------------------------------------------------------------------------------------

void ListOfTeams::PostLoad() {
    for (const auto& item : items_) item->PostLoad();
}
void ListOfTeams::BeginSeason() {
    for (const auto& item : items_) AsMutableTeam(item).BeginSeason();
}
void ListOfTeams::EndOfSeason() {
    for (const auto& item : items_) AsMutableTeam(item).EndOfSeason();
}
void ListOfTeams::ResetMatch() {
    for (const auto& item : items_) AsMutableTeam(item).ResetMatch();
}
void ListOfTeams::PostDay() {
    for (const auto& item : items_) AsMutableTeam(item).PostDay();
}
void ListOfTeams::SetHistoryDataLength() {
    for (const auto& item : items_) AsMutableTeam(item).SetHistoryDataLength();
}

std::shared_ptr<zorbalo::Team> ListOfTeams::GetRandomItem(TeamWeightCriteria weightCriteria) const {
    return std::static_pointer_cast<zorbalo::Team>(ZorList::GetRandomItem(static_cast<int>(weightCriteria)));
}

void ListOfTeams::WriteChangedNames(std::ostream& out) const {
    for (const auto& item : items_) AsTeam(item).WriteChangedNames(out);
}

// ---- Statistics -------------------------------------------------------------------------------

int64_t ListOfTeams::NumBankTransactions() const {
    int64_t sum = 0;
    for (const auto& item : items_) sum += AsTeam(item).NumBankTransactions();
    return sum;
}

int64_t ListOfTeams::NumTicketIncomeEntries() const {
    int64_t sum = 0;
    for (const auto& item : items_)
        if (const auto& list = AsTeam(item).teamTicketIncomeList) sum += list->Count();
    return sum;
}

float ListOfTeams::AverageMoneyRatio() const {
    if (items_.empty()) return 0.0f;
    float sum = 0.0f;
    for (const auto& item : items_) sum += AsTeam(item).moneyRatio;
    return std::max(0.0f, sum / static_cast<float>(items_.size()));
}

int ListOfTeams::NumTeamsWithDebt() const {
    return static_cast<int>(
        std::count_if(items_.begin(), items_.end(), [](const Item& item) { return AsTeam(item).Money() < 0; }));
}

int ListOfTeams::CountByNac(std::string_view nac) const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(),
                                          [nac](const Item& item) { return AsTeam(item).nationality == nac; }));
}

} // namespace zorbalo
