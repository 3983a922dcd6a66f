// STAND-IN coach list (see ListOfCoaches.h).
#include "model/ListOfCoaches.h"

namespace zorbalo {

ListOfCoaches::ListOfCoaches(const std::vector<Item>& other) {
    for (const auto& item : other) ZorListOf<zorbalo::Coach>::Add(item);
}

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
        if (static_cast<const zorbalo::Coach&>(*item).dbCoachID == id) return std::static_pointer_cast<zorbalo::Coach>(item);
    return nullptr;
}

std::shared_ptr<zorbalo::Coach> ListOfCoaches::FindHumanCoach() const {
    for (const auto& item : items_)
        if (static_cast<const zorbalo::Coach&>(*item).human) return std::static_pointer_cast<zorbalo::Coach>(item);
    return nullptr;
}

ListOfCoaches ListOfCoaches::GetAllHumanCoaches() const {
    ListOfCoaches result;
    for (const auto& item : items_)
        if (static_cast<const zorbalo::Coach&>(*item).human) result.items_.push_back(item);
    return result;
}

ListOfCoaches ListOfCoaches::GetAllUnemployedCoaches() const {
    ListOfCoaches result;
    for (const auto& item : items_)
        if (!static_cast<const zorbalo::Coach&>(*item).MyTeam()) result.items_.push_back(item);
    return result;
}

} // namespace zorbalo
