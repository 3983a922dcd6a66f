// The wall clock and the tick count as the game reads them: the time of day in UTC, a monotonic
// millisecond count for seeding and timing, and a local date-time stamp for file names.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace zorbalo::platform {

struct UtcTimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

UtcTimeOfDay CurrentUtcTimeOfDay();
UtcTimeOfDay UtcTimeOfDayAt(std::chrono::system_clock::time_point when);
// The same reading in local time (hours 0..23), which follows TZ.
UtcTimeOfDay CurrentLocalTimeOfDay();
UtcTimeOfDay LocalTimeOfDayAt(std::chrono::system_clock::time_point when);

// Milliseconds of the steady clock, which on Linux counts from boot: it never goes back, and it differs
// from one start of the game to the next, so it can seed a generator.
uint64_t TickCountMilliseconds();

// "YYYY-MM-DD_HH-MM-SS" in local time, safe in a file name on every system.
std::string LocalDateTimeFileStamp();
std::string LocalDateTimeFileStamp(std::chrono::system_clock::time_point when);

} // namespace zorbalo::platform
