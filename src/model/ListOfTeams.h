// The ordered list of clubs behind every set of clubs of the game: the world's clubs, the cup entry lists,
// every division's clubs and the filtered lists of screens. Finders, filters, the standings order, the cup
// order, the hooks that reach every club, random picks, the names-file rows and a few statistics.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ZorList.h"
#include "foundation/ZorbaloOptions.h"
#include "model/ModelTypes.h"
#include "model/Team.h"
#include "world/WorldTypes.h"

namespace zorbalo {

class ListOfTeams : public ZorListOf<Team> {
public:
    using Item = ZorList::Item;

    ListOfTeams() = default;
    explicit ListOfTeams(ForReadingTag tag) : ZorListOf(tag) {}
    explicit ListOfTeams(const std::vector<Item>& other);

    // None outside the list.
    std::shared_ptr<zorbalo::Team> Team(int index) const;

    std::shared_ptr<zorbalo::Team> FindTeamByID(int64_t id) const;
    std::shared_ptr<zorbalo::Team> FindTeamByDBTeamID(int id) const;
    std::shared_ptr<zorbalo::Team> FindTeamByLeagueRoundPosition(int index, int pos) const;
    std::shared_ptr<zorbalo::Team> FindTeamByName(std::string_view name) const;
    std::shared_ptr<zorbalo::Team> FindHumanTeam() const;

    ListOfTeams GetAllNonHumanTeams() const;
    ListOfTeams GetAllHumanTeams() const;
    ListOfTeams GetTeamsForHumanCoaches(bool onlyLastDivision) const;

    bool HasHumanCoach() const;
    bool HasPresentCoach(ZorbaloOptions::SimulationFlag simulationFlag) const;

    void RemoveTeam(const std::shared_ptr<zorbalo::Team>& team, bool removeFromAllPlayers);

    void SortByInitOrder();
    void SortByAverageSkillDesc();
    // Points, goal difference, goals for, wins (each more first), previous position (lower first), id
    // (higher first): a total order.
    void SortBySeasonPoints();
    void SortByLeaguePosition();
    // Playing clubs first, then by the season's cup order for that cup; nothing for League and None.
    void SortByCupOrder(CompetitionType cupType);
    void SortByLeagueRoundPosition(int roundIndex);
    ListOfTeams& SortByName();
    ListOfTeams& SortByNumberOfPlayers();
    ListOfTeams& SortForReborn();
    // Stable forms of three of these orders, for the sorts whose result feeds later draws (a shuffle, a
    // weighted pick, next season's fixture slots): equal clubs keep their places, so a seeded game replays
    // the same with any standard library.
    void StableSortByInitOrder() {
        StableSort([](const zorbalo::Team& a, const zorbalo::Team& b) { return a.initLevel > b.initLevel; });
    }
    void StableSortByAverageSkillDesc() {
        StableSort(
            [](const zorbalo::Team& a, const zorbalo::Team& b) { return a.averageSkill > b.averageSkill; });
    }
    void StableSortByLeaguePosition() {
        StableSort([](const zorbalo::Team& a, const zorbalo::Team& b) {
            return a.teamSeason.leaguePosition < b.teamSeason.leaguePosition;
        });
    }

    // Negative when t1 comes first, 0 when equal, positive when t2 comes first.
    static int CompareBySeasonPoints(const zorbalo::Team& t1, const zorbalo::Team& t2);
    static int CompareByGoalDiference(const zorbalo::Team& t1, const zorbalo::Team& t2);
    static int CompareByGoalsFor(const zorbalo::Team& t1, const zorbalo::Team& t2);
    static int CompareByWins(const zorbalo::Team& t1, const zorbalo::Team& t2);
    static int CompareByLeaguePosition(const zorbalo::Team& t1, const zorbalo::Team& t2);
    static int CompareByID(const zorbalo::Team& t1, const zorbalo::Team& t2);

    void PostLoad() override;
    void BeginSeason();
    void EndOfSeason();
    void ResetMatch();
    void PostDay();
    void SetHistoryDataLength();

    // The uniform pick is ZorList::GetRandomItem() (typed: RandomItem()); this is the weighted one.
    using ZorList::GetRandomItem;
    std::shared_ptr<zorbalo::Team> GetRandomItem(TeamWeightCriteria weightCriteria) const;

    void WriteChangedNames(std::ostream& out) const;

    int64_t NumBankTransactions() const;
    int64_t NumTicketIncomeEntries() const;
    float AverageMoneyRatio() const;
    int NumTeamsWithDebt() const;
    int CountByNac(std::string_view nac) const;

private:
    template <class Less> void StableSort(Less less) {
        std::stable_sort(items_.begin(), items_.end(), [&less](const Item& a, const Item& b) {
            return less(static_cast<const zorbalo::Team&>(*a), static_cast<const zorbalo::Team&>(*b));
        });
    }
};

} // namespace zorbalo
