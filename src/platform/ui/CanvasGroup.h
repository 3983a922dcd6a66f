// A group setting over a subtree: its opacity multiplies down the tree (a group at 0.5 inside one at 0.5 draws
// at 0.25), and "interactable" and "blocks pointer" hold for everything below unless a group ignores its
// parents' groups. Screens use one to stay invisible and untouchable until they are laid out.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"

namespace zorbalo::platform {

class GameObject;
class TemplateContext;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    // Off: the selectables below ignore presses (they still catch them unless blocksRaycasts is off too).
    bool interactable = true;
    // Off: the pointer passes through the subtree to what lies below.
    bool blocksRaycasts = true;
    // On: the groups above this one do not count for its subtree.
    bool ignoreParentGroups = false;

    // The product of the enabled groups' alpha from the object up (each group clamped to [0, 1]).
    static float EffectiveAlpha(const GameObject* object);
    // Whether every enabled group from the object up allows interaction, and the pointer.
    static bool AllowsInteraction(const GameObject* object);
    static bool BlocksRaycasts(const GameObject* object);

    void ReadTemplate(const nlohmann::json& fields, TemplateContext& ctx);
};

} // namespace zorbalo::platform
