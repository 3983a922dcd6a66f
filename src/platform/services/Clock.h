// The wall clock and the tick count as the game reads them: the time of day in UTC, a monotonic
// millisecond count for seeding and timing, a local date-time stamp for file names and the local year. Every
// reading of the wall clock goes through WallClockNow, which a test can stop at a time of its choosing.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace zorbalo::platform {

struct UtcTimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// The system clock, or the time a test set.
std::chrono::system_clock::time_point WallClockNow();
// Holds the wall clock at `when` (tests); nullopt gives the system clock back.
void SetWallClockForTests(std::optional<std::chrono::system_clock::time_point> when);

UtcTimeOfDay CurrentUtcTimeOfDay();
UtcTimeOfDay UtcTimeOfDayAt(std::chrono::system_clock::time_point when);
// The same reading in local time (hours 0..23), which follows TZ.
UtcTimeOfDay CurrentLocalTimeOfDay();
UtcTimeOfDay LocalTimeOfDayAt(std::chrono::system_clock::time_point when);

// A calendar date: year, month 1..12, day 1..31.
struct LocalDate {
    int year = 0;
    int month = 0;
    int day = 0;

    friend auto operator<=>(const LocalDate&, const LocalDate&) = default;
};

// The local date (which follows TZ), as the daily bonus counts days.
LocalDate CurrentLocalDate();
LocalDate LocalDateAt(std::chrono::system_clock::time_point when);

// The year of the local date (which follows TZ), as the about screen's notice shows it.
int CurrentLocalYear();
int LocalYearAt(std::chrono::system_clock::time_point when);

// Milliseconds of the steady clock, which on Linux counts from boot: it never goes back, and it differs
// from one start of the game to the next, so it can seed a generator.
uint64_t TickCountMilliseconds();

// "YYYY-MM-DD_HH-MM-SS" in local time, safe in a file name on every system.
std::string LocalDateTimeFileStamp();
std::string LocalDateTimeFileStamp(std::chrono::system_clock::time_point when);

} // namespace zorbalo::platform
