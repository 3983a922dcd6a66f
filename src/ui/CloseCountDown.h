// The count-down of a screen that ends by itself after some seconds of game time (the standings after a league
// day, the coach news), and the screen controller's wait on a screen's done flag.
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"

namespace zorbalo {

class BooleanObj;

class CloseCountDown {
public:
    // Once a frame, from the frame it starts in: when `secondsTimer` is not above 0 it runs `atZero` and ends;
    // otherwise it takes the frame's time off the timer unless `paused` is set, and waits for the next frame,
    // paused or not. It works on the screen's own fields, so start it on the screen: it ends with it.
    static platform::Task Run(float& secondsTimer, const bool& paused, std::function<void()> atZero);
    // Yields a frame at a time until the flag is set or the screen's object is gone (a screen taken away some
    // other way, a scene load or its owner, never sets it). The flag is shared with the screen, so its end is
    // seen after the screen has gone.
    static platform::Task WaitForFlag(std::shared_ptr<BooleanObj> flag, platform::ObjectRef screen);
};

} // namespace zorbalo
