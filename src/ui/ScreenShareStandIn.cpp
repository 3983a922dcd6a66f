// Stand-in until the screen share lands: nothing is drawn or shared, and the outcome says so. Removed when the
// real share is merged.
#include "ui/ScreenShare.h"

#include "platform/log/Log.h"

namespace zorbalo {

platform::Task ShareScreenPicture(std::string subject, std::string, std::shared_ptr<ScreenShareOutcome> outcome) {
    platform::Log::Warningf("ShareScreenPicture({}): stand-in, nothing shared", subject);
    if (outcome) outcome->failure = "stand-in: the screen share is not built yet";
    co_await platform::NextFrame{};
}

} // namespace zorbalo
