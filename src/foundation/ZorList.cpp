// The model lists' shared operations: element changes, post-load pass, random picks and shuffles
// (Util's generator, except the shuffled copy, which takes the engine's uniform value), neighbour
// lookups, the bounded list's trimming, and PList's logging.
#include "foundation/ZorList.h"

#include "foundation/Util.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace zorbalo {

void ZorList::Insert(int index, Item item) {
    if (index < 0 || index > Count()) throw std::out_of_range("ZorList::Insert: index out of range");
    items_.insert(items_.begin() + index, std::move(item));
}

bool ZorList::Remove(const ZorObject* item) {
    const int index = IndexOf(item);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
}

void ZorList::RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("ZorList::RemoveAt: index out of range");
    items_.erase(items_.begin() + index);
}

int ZorList::IndexOf(const ZorObject* item) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return static_cast<int>(i);
    return -1;
}

void ZorList::PostLoad() {
    for (const Item& item : items_) item->PostLoad();
}

ZorList::Item ZorList::GetRandomItem() const {
    if (items_.empty()) return nullptr;
    return items_[static_cast<size_t>(Util::GetRandomInt(Count()))];
}

ZorList::Item ZorList::GetRandomItem(int weightCriteria) const {
    // Sums wrap like 32-bit arithmetic; they are done unsigned and read as signed at the end.
    uint32_t total = 0;
    for (const Item& item : items_) total += static_cast<uint32_t>(item->GetSelectionWeight(weightCriteria));
    const int draw = Util::GetRandomInt(static_cast<int32_t>(total));

    uint32_t runningSum = 0;
    for (const Item& item : items_) {
        runningSum += static_cast<uint32_t>(item->GetSelectionWeight(weightCriteria));
        if (static_cast<int32_t>(runningSum) > draw) return item;
    }
    // Only reached when every weight is 0 (or the list is empty).
    return items_.empty() ? nullptr : items_.front();
}

void ZorList::Shuffle() {
    for (int i = Count(); i >= 2; --i) {
        const int j = Util::GetRandomInt(i);
        std::swap(items_[static_cast<size_t>(j)], items_[static_cast<size_t>(i - 1)]);
    }
}

std::vector<ZorList::Item> ZorList::CreateShuffledClone() const {
    std::vector<std::pair<float, Item>> keyed;
    keyed.reserve(items_.size());
    for (const Item& item : items_) keyed.emplace_back(platform::Random::value(), item);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Item> clone;
    clone.reserve(keyed.size());
    for (auto& entry : keyed) clone.push_back(std::move(entry.second));
    return clone;
}

int ZorList::NumberOfOccurences(const ZorObject* thisObj) const {
    return static_cast<int>(
        std::count_if(items_.begin(), items_.end(), [thisObj](const Item& i) { return i.get() == thisObj; }));
}

void ZorList::ApplyAll(const std::function<void()>& action) const {
    for (size_t i = 0; i < items_.size(); ++i) action();
}

ZorList::Item ZorList::Next(const ZorObject* myObj, bool rotate) const {
    const int index = IndexOf(myObj);
    if (index < 0) return nullptr;
    if (index == Count() - 1) return rotate ? items_.front() : nullptr;
    return items_[static_cast<size_t>(index + 1)];
}

ZorList::Item ZorList::Previous(const ZorObject* myObj, bool rotate) const {
    const int index = IndexOf(myObj);
    if (index < 0) return nullptr;
    if (index == 0) return rotate ? items_.back() : nullptr;
    return items_[static_cast<size_t>(index - 1)];
}

void ZorLimitedList::Add(Item item) {
    ReviewNumberOfElements(true);
    items_.push_back(std::move(item));
}

void ZorLimitedList::Insert(int index, Item item) {
    ZorList::Insert(index, std::move(item));
    ReviewNumberOfElements(false);
}

void ZorLimitedList::ChangeMaxLength(int newMaxLength) {
    maxLength = std::max(1, newMaxLength);
    ReviewNumberOfElements(false);
}

void ZorLimitedList::ReviewNumberOfElements(bool leaveFreeItem) {
    const size_t keep = static_cast<size_t>(leaveFreeItem ? maxLength - 1 : maxLength);
    if (items_.size() > keep) items_.erase(items_.begin(), items_.end() - static_cast<std::ptrdiff_t>(keep));
    // Only the bound matters; the storage is left to the vector's own growth.
}

void PList::Add(Item player) {
    platform::Log::Debug("PList.Add()");
    items_.push_back(std::move(player));
}

bool PList::Remove(const Item& player) {
    platform::Log::Debug("Removing " + (player ? player->GetName() : std::string()));
    const auto it = std::find(items_.begin(), items_.end(), player);
    if (it == items_.end()) return false;
    items_.erase(it);
    return true;
}

} // namespace zorbalo
