// The pointer pass of the screens: what a press reaches, clicks, drags, the wheel, and the selection.
//
// Hit test: the top-level canvases are walked in draw order (Canvas.h), and in each the objects active in the
// hierarchy in draw order. The pointer targets are objects with an enabled Selectable (Button, Toggle, …), an
// enabled Image whose raycastTarget is set, or an enabled Text whose raycastTarget is set. The last drawn
// target whose rectangle holds the pointer (the one on top) is hit, except where a RectMask above it cuts it off
// or a CanvasGroup above it does not block the pointer. A target with nothing to take the event swallows it, so
// a panel in front of a button shields it.
//
// From the element hit, a press goes to the nearest handler (PointerHandler.h) at or above it that catches
// presses, a drag to the nearest that catches drags. A click is a press and a release over the same handler
// (Input::primaryPointerDown, then Input::primaryPointerUp, possibly in the same frame); when the pointer moves
// Input::dragThreshold pixels while held and a drag handler other than the press's takes the drag (a scroll
// view under a row's button), the press is no click. The wheel (KeyboardInput::wheel) goes to the nearest
// scroll handler under the pointer. A press selects the selectable it reached (nothing when it reached none),
// which tells the old and the new one (an input field takes the keyboard while selected).
//
// The pass runs once per frame in the Update of the first canvas in tree order, so it sees the frame's input
// before the elements update, and it needs no renderer: headless runs click the same way.
#pragma once

#include "platform/engine/Input.h"

namespace zorbalo::platform {

class Button;
class Canvas;
class GameObject;
class PointerHandler;
class Selectable;

class PointerInput {
public:
    // The object a press at this pixel position (origin top left of the drawable area) hits, or nullptr.
    // Canvases are placed for the screen's size (Screen.h).
    static GameObject* TargetAt(PointerPosition pixel);
    // The handler a press there reaches, and the button among them (nullptr when it is something else).
    static PointerHandler* PressHandlerAt(PointerPosition pixel);
    static Button* ButtonAt(PointerPosition pixel);

    // The first enabled canvas on an active object in tree order (depth first from the roots), or nullptr.
    static Canvas* FirstCanvas();

    // The selected element, and selecting one (nullptr clears), as a press would.
    static Selectable* Selected();
    static void Select(Selectable* selectable);

    // Presses, drags, clicks and the wheel from this frame's input; the first canvas calls it from its Update.
    static void Process();
};

} // namespace zorbalo::platform
