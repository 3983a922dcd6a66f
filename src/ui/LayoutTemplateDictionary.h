// The two tables the layout pass hands to every layout: the masters of templated layouts (one pass over a
// tree long), and the rectangles that copy a layout's geometry by layout id (a view's whole life).
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/ui/RectTransform.h"

namespace zorbalo {

// The rectangle of a master layout.
class LayoutTemplate {
public:
    platform::ComponentRef<platform::RectTransform> rt;

    // "X:12.0 Y:340.5": the rectangle's pivot point in its canvas's units.
    std::string ToString() const;
};

class LayoutTemplateDictionary {
public:
    // Replaces the key's entry by a new template holding the rectangle.
    void UpdateKey(const std::string& key, platform::RectTransform* rt);
    bool ContainsKey(const std::string& key) const { return templates_.contains(key); }
    bool TryGetValue(const std::string& key, LayoutTemplate& value) const;
    void Clear() { templates_.clear(); }

private:
    std::unordered_map<std::string, LayoutTemplate> templates_;
};

class LayoutRectsDictionary {
public:
    using Rects = std::vector<platform::ComponentRef<platform::RectTransform>>;

    // An empty list when the id is missing.
    void AddKey(int id) { rects_.try_emplace(id); }
    // Adds the key when missing and appends the rectangle.
    void AddRectTransform(int id, platform::RectTransform* rt) { rects_[id].push_back(rt); }
    // nullptr when the id is missing.
    const Rects* TryGetValue(int id) const {
        const auto found = rects_.find(id);
        return found == rects_.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<int, Rects> rects_;
};

} // namespace zorbalo
