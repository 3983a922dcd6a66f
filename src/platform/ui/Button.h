// A button: runs its click action when the pointer is pressed and released over it, or when a test presses
// it. The action is bound by a handler name (a template names the handler, the screen's code registers it).
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace zorbalo::platform {

class Button : public Component {
public:
    std::function<void()> onClick;
    // The name of the handler bound to onClick ("YesPressed"); exact and case-sensitive.
    std::string handlerName;
    // A button that is not interactable still catches presses (they do not fall through to what lies below)
    // but does nothing with them.
    bool interactable = true;

    // Clicks the button as a press and release over it would: runs onClick when the button is interactable,
    // enabled and on an object active in the hierarchy. True when it ran.
    bool Press();
};

} // namespace zorbalo::platform
