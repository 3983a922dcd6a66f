// Player lists: the squad bookkeeping of an owned list, finds and copies, the transfer-market search, the
// hooks over all players and the sorts.
#include "model/ListOfPlayers.h"

#include "model/Match.h"

#include "foundation/TextCulture.h"
#include "model/Team.h"
#include "platform/log/Log.h"

namespace zorbalo {

namespace {

Player& AsPlayer(const ZorList::Item& item) { return static_cast<Player&>(*item); }

int SeasonGoals(const Player& p, int index) {
    return (index >= 0 && index < static_cast<int>(p.playerSeason.goalsScored.size()))
               ? p.playerSeason.goalsScored[static_cast<size_t>(index)]
               : 0;
}

} // namespace

ListOfPlayers::ListOfPlayers(const ListOfPlayers& other) : ZorListOf<zorbalo::Player>(other), myTeam(nullptr) {}

ListOfPlayers& ListOfPlayers::operator=(const ListOfPlayers& other) {
    if (this != &other) {
        // The owner stays: assigning a copy into a squad list is not a way to bypass its bookkeeping.
        if (myTeam) {
            Clear();
            for (const auto& item : other) Add(item);
        } else {
            items_ = other.items_;
        }
    }
    return *this;
}

ListOfPlayers::ListOfPlayers(const std::vector<Item>& other) {
    for (const auto& item : other) ZorListOf<zorbalo::Player>::Add(item);
}

ListOfPlayers::ListOfPlayers(const ListOfPlayers& other, int maxSize, bool onlyAvailable) {
    for (const auto& item : other) {
        if (maxSize != 0 && Count() >= maxSize) break;
        if (onlyAvailable && !AsPlayer(item).Available()) continue;
        ZorListOf<zorbalo::Player>::Add(item);
    }
}

// ---- Membership -------------------------------------------------------------------------------

void ListOfPlayers::Add(Item item) {
    if (myTeam && item && Contains(item)) {
        platform::Log::Warningf("ListOfPlayers.Add(): {} is already in the squad of {}; nothing changes",
                                item->GetName(), myTeam->Name());
        return;
    }
    ZorListOf<zorbalo::Player>::Add(item);
    if (myTeam && item) myTeam->PlayerWasAdded(AsPlayer(item));
}

void ListOfPlayers::Insert(int index, Item item) {
    if (myTeam && item && Contains(item)) {
        platform::Log::Warningf("ListOfPlayers.Insert(): {} is already in the squad of {}; nothing changes",
                                item->GetName(), myTeam->Name());
        return;
    }
    ZorListOf<zorbalo::Player>::Insert(index, item);
    if (myTeam && item) myTeam->PlayerWasAdded(AsPlayer(item));
}

bool ListOfPlayers::Remove(const ZorObject* item) {
    const int index = IndexOf(item);
    if (index < 0) {
        if (myTeam)
            platform::Log::Warningf("ListOfPlayers.Remove(): {} is not in the squad of {}; nothing changes",
                                    item ? item->GetName() : std::string("null"), myTeam->Name());
        return false;
    }
    RemoveAt(index);
    return true;
}

void ListOfPlayers::RemoveAt(int index) {
    // Kept alive until the club has been told.
    const Item removed = (*this)[index];
    ZorListOf<zorbalo::Player>::RemoveAt(index);
    if (myTeam && removed) myTeam->PlayerWasRemoved(AsPlayer(removed));
}

void ListOfPlayers::AddWithEvent(Match& match, const zorbalo::Team& team,
                                 const std::shared_ptr<zorbalo::Player>& player, int gameTime) {
    Add(player);
    GenerateMatchEvent(match, team, player, MatchEventType::PlayerIn, gameTime);
}

bool ListOfPlayers::RemoveWithEvent(Match& match, const zorbalo::Team& team,
                                    const std::shared_ptr<zorbalo::Player>& player, int gameTime) {
    const int index = IndexOf(player.get());
    if (index >= 0) ZorListOf<zorbalo::Player>::RemoveAt(index);
    GenerateMatchEvent(match, team, player, MatchEventType::PlayerOut, gameTime);
    return index >= 0;
}

void ListOfPlayers::GenerateMatchEvent(Match& match, const zorbalo::Team& team,
                                       const std::shared_ptr<zorbalo::Player>& player,
                                       MatchEventType matchEventType, int gameTime) {
    match.AddEvent(matchEventType, gameTime, team, player, -1, -1);
}

void ListOfPlayers::Clear() {
    if (myTeam)
        for (const auto& item : items_)
            if (item) myTeam->PlayerWasRemoved(AsPlayer(item));
    ZorListOf<zorbalo::Player>::Clear();
}

std::shared_ptr<zorbalo::Player> ListOfPlayers::Player(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return Get(index);
}

// ---- Finds and copies -------------------------------------------------------------------------

std::shared_ptr<zorbalo::Player> ListOfPlayers::FindPlayerByDBPlayerID(int id) const {
    for (const auto& item : items_)
        if (AsPlayer(item).dbPlayerID == id) return std::static_pointer_cast<zorbalo::Player>(item);
    return nullptr;
}

std::shared_ptr<zorbalo::Player> ListOfPlayers::FindPlayerByID(int64_t id) const {
    for (const auto& item : items_)
        if (item->ID() == id) return std::static_pointer_cast<zorbalo::Player>(item);
    return nullptr;
}

std::shared_ptr<zorbalo::Player> ListOfPlayers::GetFirstPlayerByPosition(PlayerPosition position) const {
    for (const auto& item : items_)
        if (AsPlayer(item).position == position) return std::static_pointer_cast<zorbalo::Player>(item);
    return nullptr;
}

ListOfPlayers ListOfPlayers::GetPlayersByPosition(PlayerPosition position) const {
    ListOfPlayers result;
    for (const auto& item : items_)
        if (AsPlayer(item).position == position) result.items_.push_back(item);
    return result;
}

ListOfPlayers ListOfPlayers::GetPlayersBySearch(const Coach::PlayerSearchOptions& options,
                                                const zorbalo::Team* excludeTeam, int maxSize) const {
    ListOfPlayers result;
    int64_t low = -1;
    int64_t high = -1;
    if (options.priceIntervalIndex >= 0 && options.priceIntervalIndex < Coach::PlayerSearchOptions::NUM_PRICE_INTERVALS) {
        const auto& band = options.priceIntervals[static_cast<size_t>(options.priceIntervalIndex)];
        low = band[0];
        high = band[1];
    } else {
        platform::Log::Warningf("ListOfPlayers.GetPlayersBySearch(): price band {} does not exist; any price",
                                options.priceIntervalIndex);
    }
    // Lower-cased once per search; each player keeps his own lower-cased name.
    const std::string text = TextCulture::ToLower(TextCulture::ToNfc(options.playerName));
    const std::string* nationality = excludeTeam ? &excludeTeam->nationality : nullptr;

    for (const auto& item : items_) {
        if (result.Count() >= maxSize) break;
        const zorbalo::Player& p = AsPlayer(item);
        const zorbalo::Team* team = p.Team();
        if (!team || team == excludeTeam) continue;
        if (const auto& coach = team->Coach(); coach && coach->Present(ZorbaloOptions::SimulationFlag::Other)) continue;
        if (team->CanSellPlayer(p) != SellPlayer::OK) continue;
        const int64_t price = p.directSellPrice;
        if (price <= 0) continue;
        if (low != -1 && price < low) continue;
        if (high != -1 && price > high) continue;
        if (!text.empty() && p.LowerCaseName().find(text) == std::string::npos) continue;
        if (p.skill < options.minSkill || p.skill > options.maxSkill) continue;
        if (options.starPlayer && !p.IsStar()) continue;
        if (options.filterByPosition && p.position != options.playerPosition) continue;
        if (options.filterByBehaviour && p.Behaviour() != options.playerBehaviour) continue;
        if (options.filterByNationality && (!nationality || p.Nationality() != *nationality)) continue;
        result.items_.push_back(item);
    }
    return result;
}

std::shared_ptr<zorbalo::Player> ListOfPlayers::GetRandomItem(PlayerWeightCriteria weightCriteria) const {
    return std::static_pointer_cast<zorbalo::Player>(ZorList::GetRandomItem(static_cast<int>(weightCriteria)));
}

std::shared_ptr<zorbalo::Player> ListOfPlayers::GetPlayer(std::string_view preferredNac) const {
    if (items_.empty()) return nullptr;
    for (const auto& item : items_)
        if (AsPlayer(item).Nationality() == preferredNac) return std::static_pointer_cast<zorbalo::Player>(item);
    return Get(0);
}

// ---- Hooks ------------------------------------------------------------------------------------

void ListOfPlayers::BeginSeason() {
    for (const auto& item : items_) AsPlayer(item).BeginSeason();
}
void ListOfPlayers::EndOfSeason() {
    for (const auto& item : items_) AsPlayer(item).EndOfSeason();
}
void ListOfPlayers::ResetMatch() {
    for (const auto& item : items_) AsPlayer(item).ResetMatch();
}
void ListOfPlayers::PostMatch(int targetPlayerSkill, int strikersListIndex) {
    for (const auto& item : items_) AsPlayer(item).PostMatch(targetPlayerSkill, strikersListIndex);
}
void ListOfPlayers::PostDay() {
    for (const auto& item : items_) item->PostDay();
}
void ListOfPlayers::ComputePlayerLoss() {
    for (const auto& item : items_) AsPlayer(item).ComputeLoss();
}
void ListOfPlayers::PostLoad() { ZorListOf<zorbalo::Player>::PostLoad(); }

void ListOfPlayers::WriteChangedNames(std::ostream& out) const {
    for (const auto& item : items_) AsPlayer(item).WriteChangedName(out);
}

// ---- Sorts ------------------------------------------------------------------------------------

void ListOfPlayers::SortByPosition() {
    Sort([](const zorbalo::Player& a, const zorbalo::Player& b) {
        if (a.position != b.position) return a.position < b.position;
        if (const int byName = TextCulture::Compare(a.Name(), b.Name()); byName != 0) return byName < 0;
        return a.ID() < b.ID();
    });
}

void ListOfPlayers::SortBySalaryAsc() {
    Sort([](const zorbalo::Player& a, const zorbalo::Player& b) { return a.skill < b.skill; });
}

void ListOfPlayers::SortBySalaryDesc() {
    Sort([](const zorbalo::Player& a, const zorbalo::Player& b) { return a.skill > b.skill; });
}

void ListOfPlayers::SortBySkill() {
    Sort([](const zorbalo::Player& a, const zorbalo::Player& b) { return a.skill > b.skill; });
}

void ListOfPlayers::SortByGoalSkillDesc() {
    Sort([](const zorbalo::Player& a, const zorbalo::Player& b) { return a.GoalSkill() > b.GoalSkill(); });
}

void ListOfPlayers::SortByBestOfferDesc() {
    Sort([](const zorbalo::Player& a, const zorbalo::Player& b) { return a.BestOfferValue() > b.BestOfferValue(); });
}

void ListOfPlayers::SortByPlayerLoss() {
    Sort([](const zorbalo::Player& a, const zorbalo::Player& b) { return a.playerLoss < b.playerLoss; });
}

void ListOfPlayers::SortBySeasonGoalsDesc(int strikersListIndex) {
    Sort([strikersListIndex](const zorbalo::Player& a, const zorbalo::Player& b) {
        return SeasonGoals(a, strikersListIndex) > SeasonGoals(b, strikersListIndex);
    });
}

void ListOfPlayers::SortByHistoryGoalsDesc() {
    Sort([](const zorbalo::Player& a, const zorbalo::Player& b) {
        return a.history.goalsScored > b.history.goalsScored;
    });
}

namespace {

int CompareBy(Coach::PlayerSearchSortCriteria::SortField field, const Player& a, const Player& b) {
    using Field = Coach::PlayerSearchSortCriteria::SortField;
    const auto three = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (field) {
    case Field::Name: return TextCulture::Compare(a.Name(), b.Name());
    case Field::Skill: return three(a.skill, b.skill);
    case Field::Price: return three(a.directSellPrice, b.directSellPrice);
    case Field::Star: return three(a.IsStar() ? 1 : 0, b.IsStar() ? 1 : 0);
    case Field::Position: return three(static_cast<int>(a.position), static_cast<int>(b.position));
    case Field::Nationality: return TextCulture::Compare(a.Nationality(), b.Nationality());
    case Field::Team: {
        static const std::string none;
        return TextCulture::Compare(a.Team() ? a.Team()->Name() : none, b.Team() ? b.Team()->Name() : none);
    }
    case Field::Behaviour: return three(static_cast<int>(a.Behaviour()), static_cast<int>(b.Behaviour()));
    }
    return 0;
}

} // namespace

void ListOfPlayers::SortByPlayerSearchOptions(const Coach::PlayerSearchSortCriteria& sortCriteria) {
    using Field = Coach::PlayerSearchSortCriteria::SortField;
    const Field field = sortCriteria.sortField;
    if (static_cast<int>(field) < static_cast<int>(Field::Name) ||
        static_cast<int>(field) > static_cast<int>(Field::Behaviour)) {
        platform::Log::Warningf("ListOfPlayers.SortByPlayerSearchOptions(): no sort field {}", static_cast<int>(field));
        return;
    }
    if (sortCriteria.sortOrder == Coach::PlayerSearchSortCriteria::SortOrder::Descending)
        Sort([field](const zorbalo::Player& a, const zorbalo::Player& b) { return CompareBy(field, b, a) < 0; });
    else
        Sort([field](const zorbalo::Player& a, const zorbalo::Player& b) { return CompareBy(field, a, b) < 0; });
}

} // namespace zorbalo
