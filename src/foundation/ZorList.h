// The model lists: ZorList, the ordered list of shared saved objects behind every world list, with
// the post-load pass, random picks, shuffles and neighbour lookups the game relies on;
// ZorLimitedList, the bounded history list that drops its oldest entries; and PList.
//
// Elements are std::shared_ptr<ZorObject>: the same object stands in several lists (a player in the
// world list and in his squad), and a list never owns more than a share of it. Every lookup by
// position uses object identity (the pointer), never value equality. A missing result is nullptr.
//
// Typed access: ZorListOf<T> (or ZorListOf<T, ZorLimitedList>) is the base a model list such as
// ListOfTeams derives from. It refuses elements that are not a T, so Get(i), Last() and the random
// picks can hand back std::shared_ptr<T> with a static cast.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/ZorObject.h"

namespace zorbalo {

class ZorList {
public:
    using Item = std::shared_ptr<ZorObject>;
    using Storage = std::vector<Item>;

    ZorList() = default;
    explicit ZorList(ForReadingTag) {}
    virtual ~ZorList() = default;
    ZorList(const ZorList&) = default;
    ZorList& operator=(const ZorList&) = default;
    ZorList(ZorList&&) = default;
    ZorList& operator=(ZorList&&) = default;

    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }
    // Bounds-checked: a bad index throws std::out_of_range.
    const Item& operator[](int index) const { return items_.at(static_cast<size_t>(index)); }
    Item& operator[](int index) { return items_.at(static_cast<size_t>(index)); }

    // The element changes are virtual so that lists with bookkeeping (a club's squad, the day's
    // matches) run it however they are reached. An override of Remove adds `using ZorList::Remove;`
    // to keep the shared-pointer form visible.
    virtual void Add(Item item) { items_.push_back(std::move(item)); }
    // index in [0, Count]; otherwise std::out_of_range.
    virtual void Insert(int index, Item item);
    // Removes the first position of this very object; false when it is not in the list.
    virtual bool Remove(const ZorObject* item);
    template <class U> bool Remove(const std::shared_ptr<U>& item) { return Remove(AsBase(item)); }
    virtual void RemoveAt(int index);
    virtual void Clear() { items_.clear(); }

    bool Contains(const ZorObject* item) const { return IndexOf(item) >= 0; }
    template <class U> bool Contains(const std::shared_ptr<U>& item) const { return Contains(AsBase(item)); }
    // The first position of this very object, or -1.
    int IndexOf(const ZorObject* item) const;
    template <class U> int IndexOf(const std::shared_ptr<U>& item) const { return IndexOf(AsBase(item)); }

    Storage::const_iterator begin() const { return items_.begin(); }
    Storage::const_iterator end() const { return items_.end(); }
    Storage::iterator begin() { return items_.begin(); }
    Storage::iterator end() { return items_.end(); }
    const Storage& Items() const { return items_; }
    // The storage itself, for the saved game's reader, which fills it without the element hooks.
    Storage& ItemsForLoading() { return items_; }

    // The standard (unstable) sort; a comparison that must order equals ends with a unique key.
    template <class Less> void Sort(Less less) { std::sort(items_.begin(), items_.end(), less); }

    // Runs PostLoad on every element in list order.
    virtual void PostLoad();
    // An element at an index drawn uniformly below Count from Util's generator; nullptr when empty.
    // An override adds `using ZorList::GetRandomItem;` to keep the weighted form visible.
    virtual Item GetRandomItem() const;
    // An element drawn in proportion to GetSelectionWeight(weightCriteria): one draw r below the total
    // weight, then the first element whose running sum is greater than r, so a weight of 0 is never
    // chosen. When all weights are 0 the first element. nullptr when empty.
    Item GetRandomItem(int weightCriteria) const;
    // Fisher-Yates from the back with Util's generator: Count - 1 draws.
    void Shuffle();
    // A new plain list of the same elements, keyed by one engine uniform value each and sorted stably
    // by key; the list itself is left as it was.
    std::vector<Item> CreateShuffledClone() const;
    Item Last() const { return items_.empty() ? nullptr : items_.back(); }
    int NumberOfOccurences(const ZorObject* thisObj) const;
    // Runs the action once per element (the action is not given the element).
    void ApplyAll(const std::function<void()>& action) const;
    // The element after the first position of myObj; after the last one the first element when
    // rotate, else nullptr. nullptr when myObj is not in the list.
    Item Next(const ZorObject* myObj, bool rotate) const;
    template <class U> Item Next(const std::shared_ptr<U>& myObj, bool rotate) const {
        return Next(AsBase(myObj), rotate);
    }
    // The mirror of Next.
    Item Previous(const ZorObject* myObj, bool rotate) const;
    template <class U> Item Previous(const std::shared_ptr<U>& myObj, bool rotate) const {
        return Previous(AsBase(myObj), rotate);
    }

    // The list's own stored fields: none. Its elements are not listed here: the saved game writes them as
    // the standard list's element array and count, ahead of the fields of the subclasses.
    template <class V> void Fields(V&) {}

protected:
    template <class U> static const ZorObject* AsBase(const std::shared_ptr<U>& p) { return p.get(); }

    // Subclasses reorder or trim the storage directly, without the element hooks above.
    Storage items_;
};

// A list that holds at most maxLength elements (never below 1) and drops its oldest (first) ones.
class ZorLimitedList : public ZorList {
public:
    explicit ZorLimitedList(int maxLength) : maxLength(std::max(1, maxLength)) {}
    // Maximum 1 until the reader sets the stored one.
    explicit ZorLimitedList(ForReadingTag tag) : ZorList(tag), maxLength(1) {}

    int MaxLength() const { return maxLength; }

    // Drops the oldest elements until there is room for one more, then appends item.
    void Add(Item item) override;
    // Inserting cannot break the bound either: the oldest elements go after the insertion.
    void Insert(int index, Item item) override;
    // Sets the maximum (a value below 1 takes 1, so that trimming ends) and drops the oldest elements
    // over it. Raising the maximum again brings nothing back.
    void ChangeMaxLength(int newMaxLength);

    // The stored fields after the elements (the list writer walks the elements).
    template <class V> void Fields(V& v) {
        ZorList::Fields(v);
        v("maxLength", maxLength);
    }

private:
    // With leaveFreeItem the count ends below the maximum (room for one more), else at most it.
    void ReviewNumberOfElements(bool leaveFreeItem);

    int maxLength;
};

// Typed access over a list of one element class T (see the top of this file). Base is ZorList or
// ZorLimitedList; its constructors are inherited.
template <class T, class Base = ZorList> class ZorListOf : public Base {
    static_assert(std::is_base_of_v<ZorObject, T>);
    static_assert(std::is_base_of_v<ZorList, Base>);

public:
    using Base::Base;
    using Item = ZorList::Item;

    void Add(Item item) override { Base::Add(Checked(std::move(item))); }
    void Insert(int index, Item item) override { Base::Insert(index, Checked(std::move(item))); }

    std::shared_ptr<T> Get(int index) const { return std::static_pointer_cast<T>((*this)[index]); }
    std::shared_ptr<T> Last() const { return std::static_pointer_cast<T>(Base::Last()); }
    std::shared_ptr<T> RandomItem() const { return std::static_pointer_cast<T>(this->GetRandomItem()); }
    std::shared_ptr<T> RandomItem(int weightCriteria) const {
        return std::static_pointer_cast<T>(this->GetRandomItem(weightCriteria));
    }
    std::shared_ptr<T> Next(const ZorObject* myObj, bool rotate) const {
        return std::static_pointer_cast<T>(Base::Next(myObj, rotate));
    }
    std::shared_ptr<T> Previous(const ZorObject* myObj, bool rotate) const {
        return std::static_pointer_cast<T>(Base::Previous(myObj, rotate));
    }
    template <class U> std::shared_ptr<T> Next(const std::shared_ptr<U>& myObj, bool rotate) const {
        return Next(static_cast<const ZorObject*>(myObj.get()), rotate);
    }
    template <class U> std::shared_ptr<T> Previous(const std::shared_ptr<U>& myObj, bool rotate) const {
        return Previous(static_cast<const ZorObject*>(myObj.get()), rotate);
    }
    // The comparison takes either two elements (const T&) or two list items (shared pointers).
    template <class Less> void Sort(Less less) {
        if constexpr (std::is_invocable_r_v<bool, Less&, const T&, const T&>) {
            Base::Sort([&less](const Item& a, const Item& b) {
                return less(static_cast<const T&>(*a), static_cast<const T&>(*b));
            });
        } else {
            Base::Sort(less);
        }
    }

private:
    static Item Checked(Item item) {
        if (item && !dynamic_cast<const T*>(item.get()))
            throw std::invalid_argument("ZorListOf: element of another class: " + item->GetName());
        return item;
    }
};

// A plain list of players that logs what it adds and removes. Players are saved objects, so it holds
// them as such. Nothing in the game creates one.
class PList {
public:
    using Item = std::shared_ptr<ZorObject>;

    // Logs "PList.Add()" first.
    void Add(Item player);
    // Logs "Removing " and the player's name first; false when he was not in the list.
    bool Remove(const Item& player);

    int Count() const { return static_cast<int>(items_.size()); }
    const Item& operator[](int index) const { return items_.at(static_cast<size_t>(index)); }
    std::vector<Item>::const_iterator begin() const { return items_.begin(); }
    std::vector<Item>::const_iterator end() const { return items_.end(); }

private:
    std::vector<Item> items_;
};

} // namespace zorbalo
