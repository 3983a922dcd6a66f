// The divisions' lookups, their season hooks over the whole list and the end of a season.
#include "world/ListOfDivisions.h"

#include <algorithm>
#include <array>

#include "model/Coach.h"
#include "platform/log/Log.h"
#include "world/Calendars.h"
#include "world/DataManager.h"

namespace zorbalo {

ListOfDivisions::ListOfDivisions(const std::vector<Item>& other) {
    for (const auto& item : other)
        Add(item);
}

std::shared_ptr<zorbalo::Division> ListOfDivisions::Division(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return Get(index);
}

ListOfDivisions ListOfDivisions::GetMainDivisions() const {
    ListOfDivisions mains;
    for (int i = 0; i < Count(); ++i)
        if (Get(i)->Type() == DivisionType::Main) mains.Add(Get(i));
    return mains;
}

int ListOfDivisions::CountByType(DivisionType type) const {
    return static_cast<int>(std::count_if(begin(), end(), [type](const Item& item) {
        return static_cast<const zorbalo::Division&>(*item).Type() == type;
    }));
}

bool ListOfDivisions::HasHumanCoach() const {
    return std::any_of(begin(), end(), [](const Item& item) {
        return static_cast<const zorbalo::Division&>(*item).HasHumanCoach();
    });
}

bool ListOfDivisions::HasPresentCoach(ZorbaloOptions::SimulationFlag flag) const {
    return std::any_of(begin(), end(), [flag](const Item& item) {
        return static_cast<const zorbalo::Division&>(*item).HasPresentCoach(flag);
    });
}

void ListOfDivisions::BeginSeason() {
    for (int i = 0; i < Count(); ++i)
        Get(i)->BeginSeason();
}

void ListOfDivisions::PostDay() {
    for (int i = 0; i < Count(); ++i)
        Get(i)->PostDay();
}

void ListOfDivisions::PostLoad() {
    for (int i = 0; i < Count(); ++i)
        Get(i)->PostLoad();
}

void ListOfDivisions::Initialize() {
    for (int i = 0; i < Count(); ++i)
        Get(i)->Initialize();
}

void ListOfDivisions::EndOfSeason() {
    for (int i = 0; i < Count(); ++i) {
        zorbalo::Division& division = *Get(i);
        if (division.Type() == DivisionType::Main)
            division.teams.StableSortByLeaguePosition();
        else
            division.teams.Shuffle();
    }

    if (!Empty()) {
        constexpr std::array<CoachEventType, 3> places = {
            CoachEventType::LeagueWon, CoachEventType::LeagueSecond, CoachEventType::LeagueThird};
        const ListOfTeams& first = Get(0)->teams;
        for (int i = 0; i < static_cast<int>(places.size()) && i < first.Count(); ++i)
            if (const auto& coach = first.Get(i)->Coach()) coach->AddEvent(places[static_cast<size_t>(i)]);
    }

    const DataManager* dm = DataManager::instance;
    const auto swapping =
        dm ? Calendars::NumberTeamsSwapping(dm->properties.divisionConfigurationIndex) : std::nullopt;
    if (!swapping) {
        platform::Log::Error(
            "ListOfDivisions.EndOfSeason(): no division configuration, no promotion or relegation");
        return;
    }
    auto swaps = [](const zorbalo::Division& d) {
        return d.Type() == DivisionType::Main || d.Type() == DivisionType::Regional;
    };
    for (int i = 0; i + 1 < Count(); ++i)
        if (swaps(*Get(i)) && swaps(*Get(i + 1))) Get(i)->SwapTeams(*Get(i + 1), *swapping);
}

} // namespace zorbalo
