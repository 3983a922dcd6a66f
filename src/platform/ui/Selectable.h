// The base of the elements a player operates (buttons, toggles, sliders, scrollbars, input fields, drop-downs):
// the interactable flag as canvas groups modify it, and the tint of the element's picture while it is pressed or
// disabled, so that a locked button looks locked.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiColor.h"

namespace zorbalo::platform {

class CanvasGroup;
class Image;
class TemplateContext;

struct ColorBlock {
    UiColor normal{1, 1, 1, 1};
    UiColor pressed{0.78f, 0.78f, 0.78f, 1};
    UiColor disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public PointerHandler {
public:
    // A selectable that is not interactable still catches presses (they do not fall through to what lies
    // below) but does nothing with them.
    bool interactable = true;
    // The picture tinted by the state; the object's own image when none is set.
    ComponentRef<Image> targetGraphic;
    ColorBlock colors;

    // Its own flag, enabled, on an object active in the hierarchy, and allowed by every canvas group above.
    bool IsInteractable() const;
    // Held down by the pointer now, and the element that the last press selected.
    bool IsPressed() const { return pressed_; }
    bool IsSelected() const;

    bool CatchesPress() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
    void Update() override;

    // Reads "interactable", "targetGraphic" ({"$ref"}), and "colors" {"normal", "pressed", "disabled"}.
    void ReadSelectable(const nlohmann::json& fields, TemplateContext& ctx);

protected:
    // The tint for the current state, written to the target picture every frame.
    void ApplyTint();

private:
    // What the state reads from the tree, found again only when the tree's shape changed (TreeVersion.h): the
    // object's own picture and every canvas group on it and above it, nearest first, each with whether it is
    // the last of its object. The groups' flags are read afresh every time.
    void FindInTree() const;
    bool GroupsAllowInteraction() const;

    bool pressed_ = false;
    mutable uint64_t treeVersion_ = 0;
    mutable Image* ownImage_ = nullptr;
    mutable std::vector<std::pair<const CanvasGroup*, bool>> groupsAbove_;
};

} // namespace zorbalo::platform
