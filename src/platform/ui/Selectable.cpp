// The interactable state and the state tint.
#include "platform/ui/Selectable.h"

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/TreeVersion.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Template.h"

namespace zorbalo::platform {

bool Selectable::IsInteractable() const {
    return interactable && enabled && gameObject() && gameObject()->activeInHierarchy() &&
           GroupsAllowInteraction();
}

void Selectable::FindInTree() const {
    if (treeVersion_ == TreeVersion()) return;
    ownImage_ = gameObject()->GetComponent<Image>();
    groupsAbove_.clear();
    for (const GameObject* o = gameObject(); o; o = o->parent()) {
        const std::vector<CanvasGroup*> groups = o->GetComponents<CanvasGroup>();
        for (size_t i = 0; i < groups.size(); ++i)
            groupsAbove_.emplace_back(groups[i], i + 1 == groups.size());
    }
    treeVersion_ = TreeVersion();
}

// CanvasGroup::AllowsInteraction over the groups found.
bool Selectable::GroupsAllowInteraction() const {
    FindInTree();
    bool stop = false;
    for (const auto& [group, lastOfObject] : groupsAbove_) {
        if (group->enabled) {
            if (!group->interactable) return false;
            stop = stop || group->ignoreParentGroups;
        }
        if (lastOfObject && stop) return true;
    }
    return true;
}

bool Selectable::IsSelected() const {
    return PointerInput::Selected() == this;
}

void Selectable::Update() {
    ApplyTint();
}

void Selectable::ApplyTint() {
    Image* image = targetGraphic.Get();
    if (!image) {
        FindInTree();
        image = ownImage_;
        if (!image) return;
    }
    if (!IsInteractable())
        image->tint = colors.disabled;
    else
        image->tint = pressed_ ? colors.pressed : colors.normal;
}

void Selectable::ReadSelectable(const nlohmann::json& json, TemplateContext& ctx) {
    TemplateFields f(json, ctx);
    f.Get("interactable", interactable);
    f.Ref("targetGraphic", targetGraphic);
    if (const nlohmann::json* c = f.Find("colors")) {
        TemplateFields cf(*c, ctx);
        cf.Get("normal", colors.normal);
        cf.Get("pressed", colors.pressed);
        cf.Get("disabled", colors.disabled);
    }
}

} // namespace zorbalo::platform
