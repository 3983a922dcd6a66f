// A count of the changes to the shape of the object tree, for code that keeps what it found in the tree
// (which objects are active, where they hang, which components they carry) and must know when to look again.
#pragma once

#include <cstdint>

namespace zorbalo::platform {

// Raised by every change that can alter what a walk of the tree finds: an object made, moved (a new parent or
// a new place among its siblings), activated or deactivated, asked to be destroyed or freed, and a component
// added. Field values (a component's enabled flag, a rectangle's numbers) are not counted: a cache keyed by
// this number reads them afresh. Never lowered, so an equal number means an unchanged tree.
uint64_t TreeVersion();

} // namespace zorbalo::platform
