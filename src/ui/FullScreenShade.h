// Stretches its element over the whole canvas, whatever the size of its parent: the dimmed backdrop of a
// dialog whose own rectangle is only the dialog's panel (a message dialog lays its buttons out in its own
// rectangle). Being a child, the backdrop goes with the dialog and fades with it.
#pragma once

#include "platform/engine/Component.h"

namespace zorbalo {

class FullScreenShade : public platform::Component {
public:
    void Start() override { Cover(); }
    // Every frame, after the dialog above it has been laid out (an object updates before its children).
    void Update() override { Cover(); }
    // Sets the rectangle's anchors and offsets so that it covers its canvas exactly.
    void Cover();
};

} // namespace zorbalo
