// A yes/no flag that a dialog or a task and its caller share (a check box's state, "decided", "accepted"),
// so that it outlives whichever of them finishes first.
// In the foundation because the coach search and the dismissal, below the UI, hold answers in it.
#pragma once

#include <string>

namespace zorbalo {

class BooleanObj {
public:
    explicit BooleanObj(bool initial = false) : value(initial) {}

    bool Value() const { return value; }
    void Value(bool newValue) { value = newValue; }
    // "True" or "False".
    std::string ToString() const { return value ? "True" : "False"; }

private:
    bool value;
};

} // namespace zorbalo
