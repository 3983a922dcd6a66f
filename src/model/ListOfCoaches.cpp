// The coach list's lookups, filters, sorts and hooks.
#include "model/ListOfCoaches.h"

#include <algorithm>

namespace zorbalo {

namespace {

const Coach& AsCoach(const ZorList::Item& item) { return static_cast<const Coach&>(*item); }

int TitlesOf(const Coach& coach, CompetitionType competition) {
    return coach.titles[static_cast<size_t>(competition)];
}

} // namespace

ListOfCoaches::ListOfCoaches(const std::vector<Item>& other) {
    for (const auto& item : other) ZorListOf<zorbalo::Coach>::Add(item);
}

template <class Keep> ListOfCoaches ListOfCoaches::Filter(Keep keep) const {
    ListOfCoaches result;
    for (const auto& item : items_)
        if (keep(AsCoach(item))) result.items_.push_back(item);
    return result;
}

// ---- Lookups ---------------------------------------------------------------------------------------------

std::shared_ptr<zorbalo::Coach> ListOfCoaches::Coach(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return Get(index);
}

std::shared_ptr<zorbalo::Coach> ListOfCoaches::FindCoachByID(int64_t id) const {
    for (const auto& item : items_)
        if (item->ID() == id) return std::static_pointer_cast<zorbalo::Coach>(item);
    return nullptr;
}

std::shared_ptr<zorbalo::Coach> ListOfCoaches::FindCoachByDBCoachID(int id) const {
    for (const auto& item : items_)
        if (AsCoach(item).dbCoachID == id) return std::static_pointer_cast<zorbalo::Coach>(item);
    return nullptr;
}

std::shared_ptr<zorbalo::Coach> ListOfCoaches::FindHumanCoach() const {
    for (const auto& item : items_)
        if (AsCoach(item).human) return std::static_pointer_cast<zorbalo::Coach>(item);
    return nullptr;
}

// ---- Filters ---------------------------------------------------------------------------------------------

ListOfCoaches ListOfCoaches::GetAllHumanCoaches() const {
    return Filter([](const zorbalo::Coach& c) { return c.human; });
}

ListOfCoaches ListOfCoaches::GetAllCoachesWithTitles() const {
    return Filter([](const zorbalo::Coach& c) { return c.HasTitle(); });
}

ListOfCoaches ListOfCoaches::GetAllUnemployedCoaches() const {
    return Filter([](const zorbalo::Coach& c) { return c.MyTeam() == nullptr; });
}

ListOfCoaches ListOfCoaches::AvailableCoachesBasic(int limit) const {
    ListOfCoaches result = Filter([](const zorbalo::Coach& c) { return c.CanHireBasic() == CanHireCoach::OK; });
    result.SortByEmploymentPriority();
    if (limit > 0 && limit < result.Count()) result.items_.resize(static_cast<size_t>(limit));
    return result;
}

ListOfCoaches ListOfCoaches::AvailableSubstituteCoaches(const zorbalo::Team& toTheTeam,
                                                        const ZorList* pendingInvitations,
                                                        std::span<const FireCoach> flags) const {
    return Filter([&](const zorbalo::Coach& c) {
        return c.CanHire(toTheTeam, pendingInvitations, flags) == CanHireCoach::OK;
    });
}

ListOfCoaches ListOfCoaches::AvailableUnemployedCoaches(const zorbalo::Team& toTheTeam,
                                                        std::span<const FireCoach> flags) const {
    std::vector<FireCoach> withUnemployed(flags.begin(), flags.end());
    withUnemployed.push_back(FireCoach::Unemployed);
    return Filter([&](const zorbalo::Coach& c) {
        return c.CanHire(toTheTeam, nullptr, withUnemployed) == CanHireCoach::OK;
    });
}

// ---- Tests -----------------------------------------------------------------------------------------------

bool ListOfCoaches::HasPresentCoach(ZorbaloOptions::SimulationFlag simulationFlag) const {
    return std::any_of(items_.begin(), items_.end(),
                       [&](const Item& item) { return AsCoach(item).Present(simulationFlag); });
}

bool ListOfCoaches::HasNonPresentCoach(ZorbaloOptions::SimulationFlag simulationFlag) const {
    return std::any_of(items_.begin(), items_.end(),
                       [&](const Item& item) { return !AsCoach(item).Present(simulationFlag); });
}

bool ListOfCoaches::ContainsCoachGuid(std::string_view guid) const {
    for (const auto& item : items_)
        if (static_cast<zorbalo::Coach&>(*item).MyGUID() == guid) return true;
    return false;
}

int64_t ListOfCoaches::NumCoachEvents() const {
    int64_t total = 0;
    for (const auto& item : items_)
        if (const auto& events = AsCoach(item).coachEvents) total += events->Count();
    return total;
}

// ---- Sorts -----------------------------------------------------------------------------------------------

void ListOfCoaches::SortByCurrentSocialPointsDesc() {
    Sort([](const zorbalo::Coach& a, const zorbalo::Coach& b) { return a.CurrentSocialPoints() > b.CurrentSocialPoints(); });
}

void ListOfCoaches::SortBySkillDesc() {
    Sort([](const zorbalo::Coach& a, const zorbalo::Coach& b) { return a.MySkill() > b.MySkill(); });
}

void ListOfCoaches::SortByEmploymentPriority() {
    Sort([](const zorbalo::Coach& a, const zorbalo::Coach& b) {
        const bool aEmployed = a.MyTeam() != nullptr, bEmployed = b.MyTeam() != nullptr;
        if (aEmployed != bEmployed) return aEmployed;
        if (a.MySkill() != b.MySkill()) return a.MySkill() > b.MySkill();
        // The candidates of a dismissal are offered in this order: equals must come in the same order on every
        // build, so the object id (lower first) decides.
        return a.ID() < b.ID();
    });
}

void ListOfCoaches::SortByTotalTitles() {
    Sort([](const zorbalo::Coach& a, const zorbalo::Coach& b) { return a.TotalNumberOfTitles() > b.TotalNumberOfTitles(); });
}

void ListOfCoaches::SortByTitles() {
    Sort([](const zorbalo::Coach& a, const zorbalo::Coach& b) {
        for (CompetitionType competition :
             {CompetitionType::League, CompetitionType::NationalCup, CompetitionType::InternationalCup}) {
            const int ta = TitlesOf(a, competition), tb = TitlesOf(b, competition);
            if (ta != tb) return ta > tb;
        }
        return false;
    });
}

// ---- Hooks -----------------------------------------------------------------------------------------------

void ListOfCoaches::BeginSeason() {
    for (const auto& item : items_) static_cast<zorbalo::Coach&>(*item).BeginSeason();
}

void ListOfCoaches::EndOfSeason() {
    for (const auto& item : items_) static_cast<zorbalo::Coach&>(*item).EndOfSeason();
}

void ListOfCoaches::PostDay() {
    for (const auto& item : items_) static_cast<zorbalo::Coach&>(*item).PostDay();
}

void ListOfCoaches::PostLoad() {
    for (const auto& item : items_) static_cast<zorbalo::Coach&>(*item).PostLoad();
}

} // namespace zorbalo
