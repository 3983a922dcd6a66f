// Stand-in for the screen share until its capture, JPEG and share sheet are built: it reports a failed share
// at once (nothing drawn, nothing written), so that its callers' every-path handling runs. Removed when the
// real ScreenShare.cpp lands.
#include "ui/ScreenShare.h"

#include "platform/log/Log.h"

namespace zorbalo {

platform::Task ShareScreenPicture(std::string, std::string, std::shared_ptr<ScreenShareOutcome> outcome) {
    platform::Log::Warning("ShareScreenPicture: stand-in, the screen share is not built yet");
    if (outcome) {
        outcome->shared = false;
        outcome->stepsCompleted = 0;
        outcome->failure = "the screen share is not built yet";
    }
    co_return;
}

} // namespace zorbalo
