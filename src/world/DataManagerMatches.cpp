// The day's matches of a calendar entry and the best-striker lists with their prizes.
//
// The striker lists are rebuilt by sorting the world's players by each list's season goals in turn. The
// sorts are stable and run on a table of indexes with the goals read out once, so that a rebuild costs a few
// passes over whole numbers rather than a sort of shared players per list; the world's list is written back
// once, in the order the last sort left it, exactly as if each sort had run on it in place.
#include "world/DataManager.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

#include "model/Coach.h"
#include "model/ListOfMatches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Match.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/log/Log.h"
#include "world/Division.h"
#include "world/GlobalCalendar.h"
#include "world/ListOfDivisions.h"

namespace zorbalo {

namespace {

// Beyond the first ten scorers a list only takes those level with the leader.
constexpr int kStrikersListed = 10;

void AddCupMatches(DataManager& dm, const std::shared_ptr<GlobalCalendarEntry>& calEntry) {
    const CompetitionType competition = calEntry->gameCompetition;
    const auto c = static_cast<size_t>(competition);
    ListOfTeams& cup = *dm.cupTeams[c];
    cup.SortByCupOrder(competition);
    cup.ResetMatch();
    const bool secondLeg = calEntry->matchType == MatchType::CupSecondLeg;
    for (int k = 1; k < cup.Count(); k += 2) {
        const auto first = cup.Get(k - 1);
        const auto second = cup.Get(k);
        if (first->teamSeason.isInCup[c] != IsInCup::Playing ||
            second->teamSeason.isInCup[c] != IsInCup::Playing)
            continue;
        // A second leg swaps the venues of the first.
        dm.allMatches->Add(secondLeg ? std::make_shared<Match>(second, first, calEntry, static_cast<int>(c))
                                     : std::make_shared<Match>(first, second, calEntry, static_cast<int>(c)));
    }
}

// A stable sort of `order` (indexes of players) by the goals of one list, highest first. Goals are small
// whole numbers, so a counting sort does it in two passes; a spread that a counting table would not fit
// (only a damaged game) falls back to the library's stable sort.
void StableSortByGoalsDesc(std::vector<uint32_t>& order, std::vector<uint32_t>& scratch,
                           const std::vector<int32_t>& goals, size_t lists, size_t list) {
    auto key = [&](uint32_t player) { return goals[player * lists + list]; };
    if (order.empty()) return;
    int32_t high = key(order[0]), low = high;
    for (uint32_t p : order) {
        high = std::max(high, key(p));
        low = std::min(low, key(p));
    }
    const int64_t spread = static_cast<int64_t>(high) - low;
    if (spread > static_cast<int64_t>(order.size()) * 4 + 64) {
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return key(a) > key(b); });
        return;
    }
    std::vector<uint32_t> start(static_cast<size_t>(spread) + 2, 0);
    for (uint32_t p : order)
        ++start[static_cast<size_t>(high - key(p)) + 1];
    for (size_t b = 1; b < start.size(); ++b)
        start[b] += start[b - 1];
    scratch.resize(order.size());
    for (uint32_t p : order)
        scratch[start[static_cast<size_t>(high - key(p))]++] = p;
    order.swap(scratch);
}

} // namespace

void DataManager::CreateMatches(const std::shared_ptr<GlobalCalendarEntry>& calEntry) {
    if (allDivisions->Empty()) {
        platform::Log::Error("Divisions not created before creating matches!");
        return;
    }
    allMatches->Clear();
    if (!calEntry) return;
    switch (calEntry->gameCompetition) {
    case CompetitionType::League:
        for (int d = 0; d < allDivisions->Count(); ++d) {
            Division& division = *allDivisions->Get(d);
            if (division.Type() != DivisionType::Main) continue;
            const int listIndex = GetStrikersListIndex(division);
            division.teams.SortByLeagueRoundPosition(calEntry->round - 1);
            division.teams.ResetMatch();
            for (int k = 1; k < division.teams.Count(); k += 2)
                allMatches->Add(std::make_shared<Match>(division.teams.Get(k - 1), division.teams.Get(k),
                                                        calEntry, listIndex));
        }
        return;
    case CompetitionType::NationalCup:
    case CompetitionType::InternationalCup:
        AddCupMatches(*this, calEntry);
        return;
    case CompetitionType::None:
        return;
    }
}

int DataManager::GetStrikersListIndex(const Division& division) {
    const int index = instance ? instance->allDivisions->IndexOf(&division) : -1;
    return index + 2;
}

int DataManager::GetStrikersListIndex(CompetitionType competition) {
    return static_cast<int>(competition);
}

CompetitionType DataManager::GetStrikersListCompetitionType(int index) {
    return GameProperties::GetStrikerListCompetitionType(index);
}

std::string DataManager::GetStrikersListName(int index) {
    if (index == 0 || index == 1) return GetCompetitionName(GetStrikersListCompetitionType(index));
    const auto division = instance ? instance->allDivisions->Division(index - 2) : nullptr;
    return division ? division->GetName() : std::string();
}

void DataManager::UpdateStrikers(bool forceUpdate, bool onlyTopGoals, bool setPrizes) {
    if (!instance) {
        platform::Log::Error("DataManager.UpdateStrikers() without a data manager");
        return;
    }
    DataManager& dm = *instance;
    if (!forceUpdate && dm.properties.gameDay.strikersUpdated) return;

    ListOfPlayers& players = *dm.allPlayers;
    const size_t lists = dm.strikers.size();
    const auto count = static_cast<size_t>(players.Count());
    // The season goals of every player for every list; goals missing from a short record count 0.
    std::vector<int32_t> goals(count * lists, 0);
    for (size_t p = 0; p < count; ++p) {
        const auto& scored =
            static_cast<const Player&>(*players[static_cast<int>(p)]).playerSeason.goalsScored;
        std::copy_n(scored.begin(), std::min(scored.size(), lists),
                    goals.begin() + static_cast<ptrdiff_t>(p * lists));
    }
    std::vector<uint32_t> order(count), scratch;
    std::iota(order.begin(), order.end(), 0u);

    for (size_t j = 0; j < lists; ++j) {
        StableSortByGoalsDesc(order, scratch, goals, lists, j);
        auto list = std::make_shared<ListOfPlayers>();
        dm.strikers[j] = list;
        if (order.empty()) continue;

        const int index = static_cast<int>(j);
        const CompetitionType type = GameProperties::GetStrikerListCompetitionType(index);
        const std::shared_ptr<Division> division =
            GameProperties::GetStrikerListDivision(*dm.allDivisions, index);
        const int32_t top = goals[order[0] * lists + j];
        const ParameterList prizeArgs = {type, static_cast<const ZorObject*>(division.get())};
        const int64_t prize = PrizeMoneyValue(CoachEventType::BestStriker, prizeArgs);

        for (size_t i = 0; i < count; ++i) {
            const int32_t scored = goals[order[i] * lists + j];
            if (scored < 1) break;
            if (scored != top && (onlyTopGoals || i >= kStrikersListed)) break;
            const auto& player = players[static_cast<int>(order[i])];
            list->Add(player);
            if (!setPrizes) continue;
            Team* club = static_cast<const Player&>(*player).Team();
            if (!club) continue;
            ParameterList eventArgs = {type, static_cast<const ZorObject*>(player.get())};
            if (index >= 2) eventArgs.emplace_back(static_cast<const ZorObject*>(division.get()));
            auto event = std::make_shared<Coach::CoachEvent>(CoachEventType::BestStriker, 0, 0, false,
                                                             std::move(eventArgs));
            club->MoneyTransaction(prize, TransactionType::Prize, true,
                                   {std::shared_ptr<const ZorObject>(std::move(event))});
        }
    }

    if (lists > 0 && count > 1) {
        std::vector<ZorList::Item> sorted;
        sorted.reserve(count);
        for (uint32_t p : order)
            sorted.push_back(players[static_cast<int>(p)]);
        std::move(sorted.begin(), sorted.end(), players.begin());
    }
    dm.properties.gameDay.strikersUpdated = true;
}

} // namespace zorbalo
