// A snapping picker list: its items (the content's active children) are stacked from the top at their own
// heights, and one of them, the current item, sits in the middle of the viewport. A drag moves the list and on
// release it glides to the item nearest the middle; the wheel and ScrollToNext/ScrollToPrevious move one item.
// The list can start at a given item. The language picker screen shows its languages in one.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "platform/ui/PointerHandler.h"

namespace zorbalo {

namespace platform {
class RectTransform;
class TemplateContext;
} // namespace platform

class PickerScrollList : public platform::PointerHandler {
public:
    // The items' parent; it is placed by the list.
    platform::ComponentRef<platform::RectTransform> content;
    // Canvas units between two items.
    float spacing = 8.0f;
    // How fast a glide closes the distance to its item: the share left after one second is exp(-glideRate).
    float glideRate = 12.0f;

    // The item to start at, or -1 for the default position (the first item).
    int StartingItem() const { return startingItem_; }
    void SetStartingItem(int index) { startingItem_ = index; }
    // Shows the starting item in the middle at once.
    void StartAtStartingItem();

    int ItemCount() const;
    // The item in the middle, or the one the list is gliding to.
    int CurrentItem() const { return current_; }
    // Glides to the item (held inside the list).
    void ScrollToItem(int index);
    void ScrollToNext() { ScrollToItem(current_ + 1); }
    void ScrollToPrevious() { ScrollToItem(current_ - 1); }
    // Whether the list is at rest on its current item.
    bool Settled() const;

    bool CatchesDrag() const override { return true; }
    bool CatchesScroll() const override { return true; }
    void OnBeginDrag(const platform::PointerEvent& e) override;
    void OnDrag(const platform::PointerEvent& e) override;
    void OnEndDrag(const platform::PointerEvent& e) override;
    void OnScroll(platform::Vec2 notches) override;
    // Stacks the items and moves the content to the scroll position.
    void Update() override;

    // Fields: "content" ({"$ref"} to a node with a rectangle), "spacing", "glideRate".
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    // The distance from the content's top to the middle of each item, as the items stand now.
    void ItemCentres(std::vector<float>& centres) const;
    int NearestItem(const std::vector<float>& centres) const;
    void Place();

    int startingItem_ = -1;
    int current_ = 0;
    // The content's top lies this far above the viewport's middle: the middle of item i sits there when it
    // equals that item's centre distance.
    float offset_ = 0.0f;
    float target_ = 0.0f;
    bool dragging_ = false;
};

} // namespace zorbalo
