// The logging stand-in for the vibration motor.
#include "platform/audio/Vibration.h"

#include "platform/log/Log.h"

namespace zorbalo::platform {

namespace {
int64_t vibrations = 0;
} // namespace

void Vibration::Vibrate() {
    ++vibrations;
    Log::Debug("Vibrate");
}

int64_t Vibration::Count() { return vibrations; }

} // namespace zorbalo::platform
