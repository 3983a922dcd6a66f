// A button: runs its click action when the pointer is pressed and released over it, or when a test presses
// it. The action is bound by a handler name (a template names the handler, the screen's code registers it).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Selectable.h"

namespace zorbalo::platform {

class Button : public Selectable {
public:
    // Set by code, it runs instead of the named handler.
    std::function<void()> onClick;
    // The name of the handler bound to the click ("YesPressed"); exact and case-sensitive. Without onClick a
    // click is sent to the nearest HandlerHost above the button (HandlerHost.h).
    std::string handlerName;

    // Further actions run after the click's own, in the order added; one per key, so that a restyle that adds
    // its sound again does not play it twice.
    void AddListener(std::string key, std::function<void()> action);
    void RemoveListener(std::string_view key);
    bool HasListener(std::string_view key) const;

    // Clicks the button as a press and release over it would: when the button is interactable (Selectable.h),
    // runs onClick, else the named handler, then the listeners. True when anything ran.
    bool Press();

    void OnClick(const PointerEvent&) override { Press(); }

    // Reads "onClick" (a handler name) and the Selectable fields.
    void ReadTemplate(const nlohmann::json& fields, TemplateContext& ctx);

private:
    std::vector<std::pair<std::string, std::function<void()>>> listeners_;
};

} // namespace zorbalo::platform
