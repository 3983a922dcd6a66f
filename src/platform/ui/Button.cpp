// A button's click.
#include "platform/ui/Button.h"

#include "platform/engine/GameObject.h"

namespace zorbalo::platform {

bool Button::Press() {
    if (!interactable || !enabled || !gameObject() || !gameObject()->activeInHierarchy()) return false;
    if (!onClick) return false;
    // A copy, so that an action that rebinds the button does not destroy the function that is running.
    auto action = onClick;
    action();
    return true;
}

} // namespace zorbalo::platform
