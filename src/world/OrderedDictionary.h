// A dictionary of texts that keeps its pairs in the order they were added. The recorded human coaches are
// stored as two joined lists in that order, so a rewrite after one change gives the same texts for every
// coach that did not change; a sorted or hashed map would reshuffle them. The record is a handful of
// coaches, so a plain vector searched from the front is all it needs.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorbalo {

class OrderedDictionary {
public:
    using Pair = std::pair<std::string, std::string>;

    int Count() const { return static_cast<int>(pairs_.size()); }
    bool Empty() const { return pairs_.empty(); }
    bool ContainsKey(std::string_view key) const { return Position(key) != pairs_.end(); }
    // The value of key, or nullptr.
    const std::string* Find(std::string_view key) const {
        const auto it = Position(key);
        return it == pairs_.end() ? nullptr : &it->second;
    }
    // Appends the pair; a key that is already there keeps its value and gives false.
    bool Add(std::string key, std::string value) {
        if (ContainsKey(key)) return false;
        pairs_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // False when key is not there.
    bool Remove(std::string_view key) {
        const auto it = Position(key);
        if (it == pairs_.end()) return false;
        pairs_.erase(it);
        return true;
    }
    void Clear() { pairs_.clear(); }

    std::vector<Pair>::const_iterator begin() const { return pairs_.begin(); }
    std::vector<Pair>::const_iterator end() const { return pairs_.end(); }

private:
    std::vector<Pair>::const_iterator Position(std::string_view key) const {
        return std::find_if(pairs_.begin(), pairs_.end(), [key](const Pair& p) { return p.first == key; });
    }

    std::vector<Pair> pairs_;
};

} // namespace zorbalo
