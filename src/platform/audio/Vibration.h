// The device's vibration motor. A desktop has none, so this local stand-in writes a line to the log where a
// phone would buzz, and counts the requests so that a run can tell whether anything asked for one.
#pragma once

#include <cstdint>

namespace zorbalo::platform {

class Vibration {
public:
    // Logs "Vibrate".
    static void Vibrate();
    // Vibrations asked for since the program started.
    static int64_t Count();
};

} // namespace zorbalo::platform
