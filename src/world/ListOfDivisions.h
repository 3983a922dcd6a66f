// The world's divisions: the main divisions numbered 1, 2, 3 ... first, then at most one regional division,
// then always last the international one. The list runs the divisions' season hooks in its order and the end
// of a season: the final ranking, the league's top three and promotion and relegation between neighbours.
#pragma once

#include <memory>
#include <vector>

#include "foundation/ZorList.h"
#include "foundation/ZorbaloOptions.h"
#include "world/Division.h"

namespace zorbalo {

class ListOfDivisions : public ZorListOf<Division> {
public:
    ListOfDivisions() = default;
    explicit ListOfDivisions(ForReadingTag tag) : ZorListOf(tag) {}
    // The elements of another list in order; each must be a division.
    explicit ListOfDivisions(const std::vector<Item>& other);

    // The division at index; nullptr outside the list (an index read from a saved game is not trusted).
    std::shared_ptr<zorbalo::Division> Division(int index) const;
    // A new list of the main divisions only, in list order.
    ListOfDivisions GetMainDivisions() const;
    int CountByType(DivisionType type) const;
    bool HasHumanCoach() const;
    bool HasPresentCoach(ZorbaloOptions::SimulationFlag flag) const;

    // Each division's hook in list order.
    void BeginSeason();
    void PostDay();
    void PostLoad() override;
    // A new game's set-up of every division.
    void Initialize();
    // The regional and international divisions shuffle their clubs (the shared generator) and the main ones
    // take their final standings; the first three of the first division win their places; then each pair of
    // neighbouring main or regional divisions, from the top down, swaps the configuration's number of clubs.
    void EndOfSeason();
};

} // namespace zorbalo
