// The interactable state and the state tint.
#include "platform/ui/Selectable.h"

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Template.h"

namespace zorbalo::platform {

bool Selectable::IsInteractable() const {
    return interactable && enabled && gameObject() && gameObject()->activeInHierarchy() &&
           CanvasGroup::AllowsInteraction(gameObject());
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
        image = gameObject()->GetComponent<Image>();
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
