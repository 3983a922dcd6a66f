// A press-and-release element: the pointer going down on it and coming up again are two events, each bound by
// a handler name ("onPointerDown": "IconPressing", "onPointerUp": "IconPressed"), for an element that counts how
// long it is held rather than taking a click. The release comes to the element that took the press wherever
// the pointer is then, and also when a drag of a scroll view takes the press over.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/ui/Selectable.h"

namespace zorbalo::platform {

class PointerTrigger : public Selectable {
public:
    std::string pointerDownHandler;
    std::string pointerUpHandler;

    // Both only while the element is interactable (Selectable.h); a release ends the hold of a press taken
    // while it was.
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

    // Reads "onPointerDown" and "onPointerUp" (handler names) and the Selectable fields.
    void ReadTemplate(const nlohmann::json& fields, TemplateContext& ctx);

private:
    bool holding_ = false;
};

} // namespace zorbalo::platform
