// A list of coaches: the world's list of all coaches is one, and every query that gives a list gives a new
// one over the same coaches, in the order of the list it was made from. Lookups by id, the filters of the
// coaches, titles and ranking screens, the candidates of a dismissal in their employment priority, the sorts
// of the local ranking and the titles screen, and the season, day and load hooks of all coaches.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/ZorList.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"

namespace zorbalo {

class ListOfCoaches : public ZorListOf<Coach> {
public:
    using Item = ZorList::Item;

    ListOfCoaches() = default;
    explicit ListOfCoaches(ForReadingTag tag) : ZorListOf(tag) {}
    // Every element must be a coach (std::invalid_argument otherwise).
    explicit ListOfCoaches(const std::vector<Item>& other);

    // ---- Lookups: the first match in list order, or none -----------------------------------------------
    std::shared_ptr<zorbalo::Coach> Coach(int index) const;
    std::shared_ptr<zorbalo::Coach> FindCoachByID(int64_t id) const;
    std::shared_ptr<zorbalo::Coach> FindCoachByDBCoachID(int id) const;
    std::shared_ptr<zorbalo::Coach> FindHumanCoach() const;

    // ---- Filters: new lists in list order -----------------------------------------------------------------
    ListOfCoaches GetAllHumanCoaches() const;
    ListOfCoaches GetAllCoachesWithTitles() const;
    ListOfCoaches GetAllUnemployedCoaches() const;
    // The candidates of a dismissal: coaches free to be hired by any club, employed ones first, each group
    // by skill, best first; cut to the first `limit` when 0 < limit < count.
    ListOfCoaches AvailableCoachesBasic(int limit) const;
    ListOfCoaches AvailableSubstituteCoaches(const zorbalo::Team& toTheTeam, const ZorList* pendingInvitations,
                                             std::span<const FireCoach> flags) const;
    // The coaches CanHire accepts with no pending invitations and the flags plus Unemployed.
    ListOfCoaches AvailableUnemployedCoaches(const zorbalo::Team& toTheTeam, std::span<const FireCoach> flags) const;

    // ---- Tests --------------------------------------------------------------------------------------------
    bool HasPresentCoach(ZorbaloOptions::SimulationFlag simulationFlag) const;
    bool HasNonPresentCoach(ZorbaloOptions::SimulationFlag simulationFlag) const;
    // Reading the GUIDs gives every human coach without one a GUID on the way.
    bool ContainsCoachGuid(std::string_view guid) const;
    int64_t NumCoachEvents() const;

    // ---- Sorts, in place, descending; the order of equal keys is not fixed -------------------------------
    void SortByCurrentSocialPointsDesc();
    void SortBySkillDesc();
    // Employed coaches before unemployed ones, each group by skill; equal skills by object id, lower first.
    void SortByEmploymentPriority();
    void SortByTotalTitles();
    // League titles, then national-cup titles, then international-cup titles.
    void SortByTitles();

    // ---- Hooks of every coach, in list order ---------------------------------------------------------------
    void BeginSeason();
    void EndOfSeason();
    void PostDay();
    void PostLoad() override;

private:
    template <class Keep> ListOfCoaches Filter(Keep keep) const;
};

} // namespace zorbalo
