// The pointer pass of the screens: which button a press reaches, and the click on release.
//
// Hit test: among the objects active in the hierarchy under every top-level canvas, in draw order, the
// pointer targets are those with an enabled Button or an enabled Image whose raycastTarget is set. The last
// drawn target whose rectangle holds the pointer (the one on top) catches it, and the press goes to the
// Button on that object or, failing that, on its nearest ancestor. A target with no button there swallows the
// press, so a panel in front of a button shields it.
//
// A click is a press and a release over the same button (Input::primaryPointerDown, then
// Input::primaryPointerUp, possibly in the same frame). The pass runs once per frame in the Update of the
// first canvas in draw order, so it sees the state of the frame's input before the elements below the canvas
// update, and it needs no renderer: headless runs click the same way.
#pragma once

#include "platform/engine/Input.h"

namespace zorbalo::platform {

class Button;
class Canvas;

class PointerInput {
public:
    // The button a press at this pixel position (origin top left of the drawable area) reaches, or nullptr.
    // Canvases are placed for the screen's size (Screen.h).
    static Button* ButtonAt(PointerPosition pixel);

    // The first enabled canvas on an active object in draw order (depth first from the roots), or nullptr.
    static Canvas* FirstCanvas();

    // Presses and clicks from this frame's input; the first canvas calls it from its Update.
    static void Process();
};

} // namespace zorbalo::platform
