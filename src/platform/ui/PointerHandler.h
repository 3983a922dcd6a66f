// What the pointer pass (PointerInput.h) tells the elements it reaches: presses, releases and clicks, drags and
// wheel turns, and the selection that follows the last press (an input field takes the keyboard while selected).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/ui/RectTransform.h"

namespace zorbalo::platform {

// Positions in the units of the handler's top-level canvas (y upwards).
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition; // where the press began
    Vec2 delta;         // since the previous event of the same press
    PointerPosition pixel;
};

class PointerHandler : public Component {
public:
    // Which events the handler takes: a press goes to the nearest handler above the element hit that catches
    // presses, a drag to the nearest that catches drags (they may differ: a button in a scroll view), a wheel
    // turn to the nearest that catches scrolling.
    virtual bool CatchesPress() const { return false; }
    virtual bool CatchesDrag() const { return false; }
    virtual bool CatchesScroll() const { return false; }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // A press and a release over the same handler, with no drag of another handler in between.
    virtual void OnClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // Wheel notches (x to the right, y away from the user).
    virtual void OnScroll(Vec2 notches) { (void)notches; }
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

} // namespace zorbalo::platform
