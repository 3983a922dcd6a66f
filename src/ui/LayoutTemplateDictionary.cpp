// The tables of master layouts and of copied rectangles.
#include "ui/LayoutTemplateDictionary.h"

#include <fmt/format.h>

#include "platform/engine/GameObject.h"

namespace zorbalo {

// Looks up master rectangles by key and describes them as text; a template without a rectangle
// reads as the origin.
std::string LayoutTemplate::ToString() const {
    const platform::RectTransform* r = rt.Get();
    if (!r) return "X:0.0 Y:0.0";
    const platform::UiRect area = platform::RectTransform::RectOf(r->gameObject());
    // With x 10, width 200 and pivot 0.5 the printed X is 110.0.
    return fmt::format("X:{:.1f} Y:{:.1f}", area.x + r->pivot.x * area.width, area.y + r->pivot.y * area.height);
}

void LayoutTemplateDictionary::UpdateKey(const std::string& key, platform::RectTransform* rt) {
    templates_.insert_or_assign(key, LayoutTemplate{rt});
}

bool LayoutTemplateDictionary::TryGetValue(const std::string& key, LayoutTemplate& value) const {
    const auto found = templates_.find(key);
    // A missing key leaves the caller's value untouched, so check the result before using it.
    if (found == templates_.end()) return false;
    value = found->second;
    return true;
}

} // namespace zorbalo
