// Small array helpers the coach-search rules and the screens use for their short arrays of flags,
// buttons, images and texts. Arrays are std::vector; an array that may be absent is a
// std::optional<std::vector<T>>.
#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace zorbalo {

class Extensions {
public:
    Extensions() = delete;

    // Appends the item; an absent array becomes a one-element array.
    template <class T> static void AddItemInArray(std::optional<std::vector<T>>& toArray, T itemToAdd) {
        if (!toArray) toArray.emplace();
        toArray->push_back(std::move(itemToAdd));
    }
    template <class T> static void AddItemInArray(std::vector<T>& toArray, T itemToAdd) {
        toArray.push_back(std::move(itemToAdd));
    }

    // A new array: the elements of the original (none when absent) and then the item. The original
    // is left as it was.
    template <class T> static std::vector<T> AddItemToArray(const std::vector<T>& original, T itemToAdd) {
        std::vector<T> result;
        result.reserve(original.size() + 1);
        result.insert(result.end(), original.begin(), original.end());
        result.push_back(std::move(itemToAdd));
        return result;
    }
    template <class T>
    static std::vector<T> AddItemToArray(const std::optional<std::vector<T>>& original, T itemToAdd) {
        return original ? AddItemToArray(*original, std::move(itemToAdd)) : std::vector<T>{std::move(itemToAdd)};
    }

    // The array without the first element equal to itemToRemove. Arrays are values here, so when no
    // element is equal the result is a copy equal to the original (no caller tells the two apart).
    template <class T> static std::vector<T> RemoveItemFromArray(const std::vector<T>& original, const T& itemToRemove) {
        std::vector<T> result = original;
        const auto it = std::find(result.begin(), result.end(), itemToRemove);
        if (it != result.end()) result.erase(it);
        return result;
    }
};

} // namespace zorbalo
