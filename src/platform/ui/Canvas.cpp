// The canvas's scale and placement on the drawable area, and the hand-off to the pointer pass.
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/PointerInput.h"

namespace zorbalo::platform {

CanvasMapping Canvas::MappingFor(int pixelWidth, int pixelHeight) const {
    const float pw = static_cast<float>(pixelWidth);
    const float ph = static_cast<float>(pixelHeight);
    const float rw = referenceResolution.width;
    const float rh = referenceResolution.height;
    CanvasMapping m;
    if (!(rw > 0 && rh > 0) || pw <= 0 || ph <= 0) {
        m.width = pw > 0 ? pw : std::max(rw, 0.0f);
        m.height = ph > 0 ? ph : std::max(rh, 0.0f);
        return m;
    }
    m.scale = std::min(pw / rw, ph / rh);
    if (scaleMode == CanvasScaleMode::Expand) {
        m.width = pw / m.scale;
        m.height = ph / m.scale;
    } else {
        m.width = rw;
        m.height = rh;
        m.offsetX = (pw - rw * m.scale) / 2;
        m.offsetY = (ph - rh * m.scale) / 2;
    }
    return m;
}

void Canvas::Update() {
    if (PointerInput::FirstCanvas() == this) PointerInput::Process();
}

bool Canvas::IsTopLevel(const GameObject* object) {
    if (!object || !object->GetComponent<Canvas>()) return false;
    for (const GameObject* p = object->parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

} // namespace zorbalo::platform
