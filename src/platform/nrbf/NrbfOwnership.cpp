// Cycle and depth check over the owning links of one message (Kahn's topological order, no recursion).
#include "platform/nrbf/NrbfOwnership.h"

namespace zorbalo::platform {

std::string NrbfOwnership::Check(int32_t maxId) {
    if (edges_.empty()) {
        inDegree_.clear();
        return {};
    }
    const size_t n = static_cast<size_t>(maxId) + 1;
    inDegree_.assign(n, 0);
    depth_.assign(n, 1);
    start_.assign(n + 1, 0);
    for (const auto& [from, to] : edges_) {
        ++inDegree_[to];
        ++start_[from + 1];
    }
    for (size_t i = 1; i <= n; ++i) start_[i] += start_[i - 1];
    targets_.resize(edges_.size());
    fill_.assign(start_.begin(), start_.end() - 1);
    for (const auto& [from, to] : edges_) targets_[fill_[from]++] = to;
    std::vector<int32_t>& remaining = fill_;
    remaining = inDegree_;
    queue_.clear();
    for (size_t id = 0; id < n; ++id)
        if (remaining[id] == 0) queue_.push_back(static_cast<int32_t>(id));
    size_t done = 0;
    for (size_t head = 0; head < queue_.size(); ++head) {
        const int32_t id = queue_[head];
        ++done;
        if (depth_[id] > kNrbfMaxOwningDepth)
            return "object " + std::to_string(id) + " ends an owning chain deeper than " +
                   std::to_string(kNrbfMaxOwningDepth) + " objects";
        for (int32_t e = start_[id]; e < start_[id + 1]; ++e) {
            const int32_t to = targets_[e];
            if (depth_[id] + 1 > depth_[to]) depth_[to] = depth_[id] + 1;
            if (--remaining[to] == 0) queue_.push_back(to);
        }
    }
    if (done != n) {
        for (size_t id = 0; id < n; ++id)
            if (remaining[id] > 0)
                return "object " + std::to_string(id) + " is part of a cycle of owning links";
    }
    return {};
}

} // namespace zorbalo::platform
