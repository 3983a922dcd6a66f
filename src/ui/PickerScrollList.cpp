// The snapping picker list: stacking, dragging and gliding.
#include "ui/PickerScrollList.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"

namespace zorbalo {

using platform::RectTransform;

namespace {

constexpr float kSettledDistance = 0.5f;

} // namespace

int PickerScrollList::ItemCount() const {
    const RectTransform* rt = content.Get();
    if (!rt) return 0;
    int count = 0;
    const platform::GameObject* parent = rt->gameObject();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        const platform::GameObject* item = parent->Child(i);
        if (item->activeSelf() && !item->IsDestroyed() && item->GetComponent<RectTransform>()) ++count;
    }
    return count;
}

void PickerScrollList::ItemCentres(std::vector<float>& centres) const {
    centres.clear();
    const RectTransform* rt = content.Get();
    if (!rt) return;
    const platform::GameObject* parent = rt->gameObject();
    float top = 0.0f;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        const platform::GameObject* item = parent->Child(i);
        const auto* itemRect = item->GetComponent<RectTransform>();
        if (!item->activeSelf() || item->IsDestroyed() || !itemRect) continue;
        const float height = itemRect->sizeDelta.y;
        centres.push_back(top + height / 2.0f);
        top += height + spacing;
    }
}

int PickerScrollList::NearestItem(const std::vector<float>& centres) const {
    int best = 0;
    for (int i = 1; i < static_cast<int>(centres.size()); ++i)
        if (std::fabs(centres[static_cast<size_t>(i)] - offset_) < std::fabs(centres[static_cast<size_t>(best)] - offset_))
            best = i;
    return best;
}

void PickerScrollList::StartAtStartingItem() {
    std::vector<float> centres;
    ItemCentres(centres);
    current_ = centres.empty() ? 0 : std::clamp(startingItem_ < 0 ? 0 : startingItem_, 0, static_cast<int>(centres.size()) - 1);
    offset_ = target_ = centres.empty() ? 0.0f : centres[static_cast<size_t>(current_)];
    Place();
}

void PickerScrollList::ScrollToItem(int index) {
    std::vector<float> centres;
    ItemCentres(centres);
    if (centres.empty()) return;
    current_ = std::clamp(index, 0, static_cast<int>(centres.size()) - 1);
    target_ = centres[static_cast<size_t>(current_)];
}

bool PickerScrollList::Settled() const { return !dragging_ && std::fabs(target_ - offset_) < kSettledDistance; }

void PickerScrollList::OnBeginDrag(const platform::PointerEvent&) { dragging_ = true; }

void PickerScrollList::OnDrag(const platform::PointerEvent& e) {
    std::vector<float> centres;
    ItemCentres(centres);
    if (centres.empty()) return;
    // Dragging up brings the later items to the middle; the list stops half an item past its ends.
    offset_ = std::clamp(offset_ + e.delta.y, centres.front() - 32.0f, centres.back() + 32.0f);
    current_ = NearestItem(centres);
    target_ = offset_;
}

void PickerScrollList::OnEndDrag(const platform::PointerEvent&) {
    dragging_ = false;
    std::vector<float> centres;
    ItemCentres(centres);
    if (centres.empty()) return;
    current_ = NearestItem(centres);
    target_ = centres[static_cast<size_t>(current_)];
}

void PickerScrollList::OnScroll(platform::Vec2 notches) {
    // A notch away from the user moves back up the list.
    if (notches.y > 0) ScrollToPrevious();
    if (notches.y < 0) ScrollToNext();
}

void PickerScrollList::Update() {
    if (!dragging_) {
        const float step = 1.0f - std::exp(-glideRate * platform::Time::deltaTime);
        offset_ += (target_ - offset_) * std::clamp(step, 0.0f, 1.0f);
        if (std::fabs(target_ - offset_) < kSettledDistance) offset_ = target_;
    }
    Place();
}

void PickerScrollList::Place() {
    RectTransform* rt = content.Get();
    if (!rt) return;
    // The items hang from the content's top, which hangs from the middle of the list.
    rt->anchorMin = {0.0f, 0.5f};
    rt->anchorMax = {1.0f, 0.5f};
    rt->pivot = {0.5f, 1.0f};
    const platform::GameObject* parent = rt->gameObject();
    float top = 0.0f;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        const platform::GameObject* item = parent->Child(i);
        auto* itemRect = item->GetComponent<RectTransform>();
        if (!item->activeSelf() || item->IsDestroyed() || !itemRect) continue;
        itemRect->anchorMin = {0.5f, 1.0f};
        itemRect->anchorMax = {0.5f, 1.0f};
        itemRect->pivot = {0.5f, 1.0f};
        itemRect->anchoredPosition = {0.0f, -top};
        top += itemRect->sizeDelta.y + spacing;
    }
    rt->sizeDelta = {0.0f, std::max(0.0f, top - spacing)};
    rt->anchoredPosition = {0.0f, offset_};
}

void PickerScrollList::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("content", content);
    f.Get("spacing", spacing);
    f.Get("glideRate", glideRate);
}

} // namespace zorbalo
