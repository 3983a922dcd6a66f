// STAND-IN for the list of coaches until the coaches work builds its queries and orders: typed access and
// the lookups clubs and the world need today.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/ZorList.h"
#include "model/Coach.h"

namespace zorbalo {

class ListOfCoaches : public ZorListOf<Coach> {
public:
    using Item = ZorList::Item;

    ListOfCoaches() = default;
    explicit ListOfCoaches(const std::vector<Item>& other);

    // None outside the list.
    std::shared_ptr<zorbalo::Coach> Coach(int index) const;
    std::shared_ptr<zorbalo::Coach> FindCoachByID(int64_t id) const;
    std::shared_ptr<zorbalo::Coach> FindCoachByDBCoachID(int id) const;
    std::shared_ptr<zorbalo::Coach> FindHumanCoach() const;
    ListOfCoaches GetAllHumanCoaches() const;
    ListOfCoaches GetAllUnemployedCoaches() const;
};

} // namespace zorbalo
