// Clips what lies below an element to its rectangle: a scroll view's viewport shows only the rows inside it,
// and the pointer reaches only the rows it shows.
#pragma once

#include "platform/engine/Component.h"

namespace zorbalo::platform {

class RectMask : public Component {};

} // namespace zorbalo::platform
