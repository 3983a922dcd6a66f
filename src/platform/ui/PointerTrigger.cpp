// The press and release of a PointerTrigger, sent to their named handlers.
#include "platform/ui/PointerTrigger.h"

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/ui/HandlerHost.h"
#include "platform/ui/Template.h"

namespace zorbalo::platform {

void PointerTrigger::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    holding_ = true;
    if (!pointerDownHandler.empty()) DispatchHandler(gameObject(), pointerDownHandler, HandlerArgs{gameObject(), {}});
}

void PointerTrigger::OnPointerUp(const PointerEvent& e) {
    Selectable::OnPointerUp(e);
    // A release without its press (the element turned interactable while held) is nobody's hold.
    if (!holding_) return;
    holding_ = false;
    if (!pointerUpHandler.empty()) DispatchHandler(gameObject(), pointerUpHandler, HandlerArgs{gameObject(), {}});
}

void PointerTrigger::ReadTemplate(const nlohmann::json& json, TemplateContext& ctx) {
    ReadSelectable(json, ctx);
    const TemplateFields f(json, ctx);
    f.Get("onPointerDown", pointerDownHandler);
    f.Get("onPointerUp", pointerUpHandler);
}

} // namespace zorbalo::platform
