// The owning links of one message as a graph over object ids: the writer and the reader both refuse a
// message whose owning links form a cycle or a chain deeper than kNrbfMaxOwningDepth objects (releasing
// such a chain would recurse once per link), and both ask it which objects some owning link holds.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zorbalo::platform {

inline constexpr int kNrbfMaxOwningDepth = 64;

class NrbfOwnership {
public:
    void Reset(int32_t root) {
        edges_.clear();
        root_ = root;
    }
    void Add(int32_t from, int32_t to) { edges_.emplace_back(from, to); }

    // Empty when the links form no cycle and no chain deeper than the limit; otherwise what is wrong.
    // ids run from 1 to maxId. Afterwards Owned(id) tells whether an owning link holds the object.
    std::string Check(int32_t maxId);
    bool Owned(int32_t id) const {
        return id == root_ || (id >= 0 && static_cast<size_t>(id) < inDegree_.size() && inDegree_[id] > 0);
    }

private:
    std::vector<std::pair<int32_t, int32_t>> edges_;
    std::vector<int32_t> inDegree_, depth_, start_, targets_, queue_, fill_;
    int32_t root_ = 0;
};

} // namespace zorbalo::platform
