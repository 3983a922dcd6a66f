// Sharing a picture of the screen: draws a real frame (also headless), reads it back as 24-bit RGB, writes it as
// "shared img.jpg" in the temporary cache folder and hands it to the share sheet with a subject and a text.
//
// The seven steps, in order: make the picture, read the screen into it, apply it, build the path, write the
// JPEG, free the picture, open the share sheet. When one fails the rest are skipped, the failure goes to the
// crash log, and the pop-up "ERROR: <steps completed before it>" with the failure's text is shown. Callers set
// the screen up for the picture before (hide the buttons, show the title) and put it back after, on every path.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Task.h"

namespace zorbalo {

struct ScreenShareOutcome {
    bool shared = false;
    int stepsCompleted = 0; // 0..7: 7 when shared, else the steps done before the one that failed
    std::string failure;    // empty when shared
};

platform::Task ShareScreenPicture(std::string subject, std::string text, std::shared_ptr<ScreenShareOutcome> outcome);

} // namespace zorbalo
