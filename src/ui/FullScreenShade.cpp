// Covering the canvas from inside a smaller parent.
#include "ui/FullScreenShade.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace zorbalo {

// Measures the canvas and the parent, then places the element by the difference between their
// edges.
void FullScreenShade::Cover() {
    auto* rect = gameObject()->GetComponent<platform::RectTransform>();
    const platform::GameObject* parent = gameObject()->parent();
    const platform::Canvas* canvas = platform::Canvas::TopLevelOf(gameObject());
    if (!rect || !parent || !canvas) return;
    const platform::UiRect area = platform::RectTransform::RectOf(canvas->gameObject());
    const platform::UiRect inside = platform::RectTransform::RectOf(parent);
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    // The anchors sit on the parent's corners, so offsets count from there. With a canvas from x 0
    // to 1000 and a parent from 300 to 700, they are -300 and +300.
    rect->SetOffsetMin({area.xMin() - inside.xMin(), area.yMin() - inside.yMin()});
    rect->SetOffsetMax({area.xMax() - inside.xMax(), area.yMax() - inside.yMax()});
}

} // namespace zorbalo
