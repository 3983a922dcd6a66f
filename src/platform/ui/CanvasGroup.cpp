// The group settings as they hold for an object, walked from it up to the first group that ignores its parents.
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Template.h"

namespace zorbalo::platform {
namespace {

// Answers what the canvas groups on an object and its ancestors add up to. The three queries share
// one walk towards the root, which hands each enabled group to a callback; a callback that returns
// false ends it at once. A group that ignores its parents ends it only after the other groups on
// the same object have had their turn.
template <class F> void ForGroupsAbove(const GameObject* object, F&& visit) {
    for (const GameObject* o = object; o; o = o->parent()) {
        bool stop = false;
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            // Skipped before its ignoreParentGroups is read, so a disabled group does not cut off
            // the groups above either.
            if (!g->enabled) continue;
            if (!visit(*g)) return;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}

} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1.0f;
    ForGroupsAbove(object, [&a](const CanvasGroup& g) {
        // Clamped before multiplying: groups at 2.0 and 0.5 give 0.5, not 1.0.
        a *= std::clamp(g.alpha, 0.0f, 1.0f);
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    ForGroupsAbove(object, [&allowed](const CanvasGroup& g) {
        // Plain assignment is enough, since the first false ends the walk and no later group can
        // overwrite it.
        allowed = g.interactable;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* object) {
    bool blocks = true;
    ForGroupsAbove(object, [&blocks](const CanvasGroup& g) {
        blocks = g.blocksRaycasts;
        return blocks;
    });
    return blocks;
}

void CanvasGroup::ReadTemplate(const nlohmann::json& json, TemplateContext& ctx) {
    TemplateFields f(json, ctx);
    f.Get("alpha", alpha);
    f.Get("interactable", interactable);
    f.Get("blocksRaycasts", blocksRaycasts);
    f.Get("ignoreParentGroups", ignoreParentGroups);
}

} // namespace zorbalo::platform
