// The base of the competition screens that may close themselves: the count-down on game time that ends a
// screen after some seconds without a touch, the back flag it sets and the controller's wait on that flag,
// and what their lists share (the old rows removed, a coach's name in his colour).
#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class Text;
} // namespace platform

class BooleanObj;
class Coach;

class CompetitionView : public ZorView {
public:
    // Set by the back button or by the count-down; shared with the controller's wait, which reads it after
    // the screen is gone.
    std::shared_ptr<BooleanObj> backPressed;
    // The full time of the count-down and what is left of it, in seconds of game time.
    float secondsToClose = 0.0f;
    float secondsTimer = 0.0f;
    // While set the count-down holds still.
    bool pauseTimer = false;

    CompetitionView();

    // Keeps the seconds as the full and the remaining time; only more than 0 starts the count-down, which
    // subtracts each frame's time from the frame it starts in and calls TimeIsUp once nothing is left.
    void StartTimeToClose(float seconds);
    // Yields a frame at a time until the flag is set or the screen's object is gone.
    static platform::Task WaitForInput(std::shared_ptr<BooleanObj> flag, platform::ObjectRef screen);

    // Destroys every row under the list's parent (freed at the end of the frame).
    static void DestroyRows(platform::GameObject* parent);
    // The coach's name in his colour; without a coach an empty name in the standard coach colour.
    static void SetCoachName(platform::Text* text, const Coach* coach);
    // A whole number in plain decimal on the row's text child (nothing without one).
    static void SetNumber(const platform::GameObject* row, std::string_view child, int value);

protected:
    // What the screen does when its count-down reaches 0.
    virtual void TimeIsUp() = 0;
    // A press of the primary pointer in this frame sets the full time again: called from the per-frame update
    // of the screens a touch keeps open.
    void RestartOnPointerPress();

private:
    platform::Task TimeToClose();
    platform::TaskRef timeToClose_;
};

} // namespace zorbalo
