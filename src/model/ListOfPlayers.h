// The ordered list of players behind every set of players of the game: the world's lists, a club's squad,
// line-ups, best-striker lists, search results. Only a club's own squad has an owning club; adding to or
// removing from that one runs the club's squad bookkeeping. Also the transfer-market search and the sorts.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "foundation/ZorList.h"
#include "model/Coach.h"
#include "model/ModelTypes.h"
#include "model/Player.h"

namespace zorbalo {

class Match;
class Team;

class ListOfPlayers : public ZorListOf<Player> {
public:
    using Item = ZorList::Item;

    ListOfPlayers() = default;
    // No owner: the club takes the list again after a load.
    explicit ListOfPlayers(ForReadingTag tag) : ZorListOf(tag) {}
    // Copies never have an owner.
    ListOfPlayers(const ListOfPlayers& other);
    ListOfPlayers& operator=(const ListOfPlayers& other);
    explicit ListOfPlayers(const std::vector<Item>& other);
    // A copy in order, skipping unavailable players when onlyAvailable, stopping at maxSize (0: no limit).
    ListOfPlayers(const ListOfPlayers& other, int maxSize, bool onlyAvailable);

    zorbalo::Team* MyTeam() const { return myTeam; }
    void SetMyTeam(zorbalo::Team* team) { myTeam = team; }

    // With an owner: adding a player who is already in the list, or removing one who is not, changes
    // nothing and logs a warning; otherwise the club is told after the change.
    void Add(Item item) override;
    void Insert(int index, Item item) override;
    using ZorList::Remove;
    bool Remove(const ZorObject* item) override;
    void RemoveAt(int index) override;
    // With an owner the club is told about every player first.
    void Clear() override;

    // None outside the list.
    std::shared_ptr<zorbalo::Player> Player(int index) const;

    // Substitutions on a line-up: Add, then a PlayerIn event of the club at gameTime.
    void AddWithEvent(Match& match, const zorbalo::Team& team, const std::shared_ptr<zorbalo::Player>& player,
                      int gameTime);
    // Removes the player without telling an owner, then a PlayerOut event; whether he was in the list.
    bool RemoveWithEvent(Match& match, const zorbalo::Team& team, const std::shared_ptr<zorbalo::Player>& player,
                         int gameTime);
    // Appends an event of the club with both score fields -1 and the club's home flag in this match.
    static void GenerateMatchEvent(Match& match, const zorbalo::Team& team,
                                   const std::shared_ptr<zorbalo::Player>& player, MatchEventType matchEventType,
                                   int gameTime);

    std::shared_ptr<zorbalo::Player> FindPlayerByDBPlayerID(int id) const;
    // Object ids are 64-bit (a saved game's transfer records name players by them).
    std::shared_ptr<zorbalo::Player> FindPlayerByID(int64_t id) const;
    std::shared_ptr<zorbalo::Player> GetFirstPlayerByPosition(PlayerPosition position) const;
    ListOfPlayers GetPlayersByPosition(PlayerPosition position) const;
    // The transfer market: the first maxSize players in list order that pass every test of the search.
    ListOfPlayers GetPlayersBySearch(const Coach::PlayerSearchOptions& searchOptions, const zorbalo::Team* excludeTeam,
                                     int maxSize) const;
    // The uniform pick is ZorList::GetRandomItem() (typed: RandomItem()); this is the weighted one.
    using ZorList::GetRandomItem;
    std::shared_ptr<zorbalo::Player> GetRandomItem(PlayerWeightCriteria weightCriteria) const;
    std::shared_ptr<zorbalo::Player> GetPlayer(std::string_view preferredNac) const;

    // Hooks over every player in list order.
    void BeginSeason();
    void EndOfSeason();
    void ResetMatch();
    void PostMatch(int targetPlayerSkill, int strikersListIndex);
    void PostDay();
    void ComputePlayerLoss();
    void PostLoad() override;
    void WriteChangedNames(std::ostream& out) const;

    // In-place sorts (not stable).
    // By position, then name, then object id: a total order, so that every sorted copy of a squad lists its
    // players alike (the club screen's rows and its previous and next steps rely on it).
    void SortByPosition();
    void SortBySalaryAsc();
    void SortBySalaryDesc();
    void SortBySkill();
    void SortByGoalSkillDesc();
    void SortByBestOfferDesc();
    void SortByPlayerLoss();
    void SortBySeasonGoalsDesc(int strikersListIndex);
    void SortByHistoryGoalsDesc();
    void SortByPlayerSearchOptions(const Coach::PlayerSearchSortCriteria& sortCriteria);

    // The owner link is not stored: the club sets it again after a load.
    template <class V> void Fields(V& v) {
        ZorListOf::Fields(v);
        v("myTeam", myTeam, notStored);
    }

private:
    zorbalo::Team* myTeam = nullptr;
};

} // namespace zorbalo
