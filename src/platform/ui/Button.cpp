// A button's click: its own action or its named handler, then its listeners.
#include "platform/ui/Button.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/ui/HandlerHost.h"
#include "platform/ui/Template.h"

namespace zorbalo::platform {

void Button::AddListener(std::string key, std::function<void()> action) {
    RemoveListener(key);
    listeners_.emplace_back(std::move(key), std::move(action));
}

void Button::RemoveListener(std::string_view key) {
    std::erase_if(listeners_, [key](const auto& l) { return l.first == key; });
}

bool Button::HasListener(std::string_view key) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [key](const auto& l) { return l.first == key; });
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    // Copies throughout, so that an action that rebinds or destroys the button does not pull the function that
    // is running out from under itself.
    auto listeners = listeners_;
    bool ran = false;
    if (onClick) {
        auto action = onClick;
        action();
        ran = true;
    } else if (!handlerName.empty()) {
        const std::string name = handlerName;
        ran = DispatchHandler(gameObject(), name, HandlerArgs{gameObject(), {}});
    }
    for (auto& [key, action] : listeners) {
        action();
        ran = true;
    }
    return ran;
}

void Button::ReadTemplate(const nlohmann::json& json, TemplateContext& ctx) {
    ReadSelectable(json, ctx);
    TemplateFields(json, ctx).Get("onClick", handlerName);
}

} // namespace zorbalo::platform
