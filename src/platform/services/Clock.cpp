// Clock readings through <chrono>; local time through localtime_r, which follows TZ.
#include "platform/services/Clock.h"

#include <ctime>

namespace zorbalo::platform {
namespace {

std::optional<std::chrono::system_clock::time_point>& HeldTime() {
    static std::optional<std::chrono::system_clock::time_point> held;
    return held;
}

} // namespace

std::chrono::system_clock::time_point WallClockNow() {
    return HeldTime().value_or(std::chrono::system_clock::now());
}

void SetWallClockForTests(std::optional<std::chrono::system_clock::time_point> when) { HeldTime() = when; }

UtcTimeOfDay CurrentUtcTimeOfDay() {
    return UtcTimeOfDayAt(WallClockNow());
}

UtcTimeOfDay UtcTimeOfDayAt(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    // floor, not a cast: a time before 1970 still lands on the right time of its day.
    const auto sinceMidnight = floor<milliseconds>(when) - floor<days>(when);
    const hh_mm_ss<milliseconds> parts(sinceMidnight);
    return UtcTimeOfDay{static_cast<int>(parts.hours().count()), static_cast<int>(parts.minutes().count()),
                        static_cast<int>(parts.seconds().count()),
                        static_cast<int>(parts.subseconds().count())};
}

UtcTimeOfDay CurrentLocalTimeOfDay() {
    return LocalTimeOfDayAt(WallClockNow());
}

UtcTimeOfDay LocalTimeOfDayAt(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    const auto wholeSeconds = floor<seconds>(when);
    const std::time_t t = system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    if (::localtime_r(&t, &local) == nullptr) return UtcTimeOfDayAt(when);
    return UtcTimeOfDay{local.tm_hour, local.tm_min, local.tm_sec,
                        static_cast<int>(duration_cast<milliseconds>(when - wholeSeconds).count())};
}

LocalDate CurrentLocalDate() { return LocalDateAt(WallClockNow()); }

LocalDate LocalDateAt(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    if (::localtime_r(&t, &local) == nullptr) {
        const std::chrono::year_month_day ymd(std::chrono::floor<std::chrono::days>(when));
        return LocalDate{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                         static_cast<int>(static_cast<unsigned>(ymd.day()))};
    }
    return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int CurrentLocalYear() { return LocalYearAt(WallClockNow()); }

int LocalYearAt(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    if (::localtime_r(&t, &local) == nullptr) {
        // Out of the C library's range: the UTC year of the calendar, which <chrono> reckons for any time.
        return static_cast<int>(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(when)).year());
    }
    return local.tm_year + 1900;
}

uint64_t TickCountMilliseconds() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<uint64_t>(ms);
}

std::string LocalDateTimeFileStamp() {
    return LocalDateTimeFileStamp(WallClockNow());
}

std::string LocalDateTimeFileStamp(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    if (::localtime_r(&t, &local) == nullptr) return "0000-00-00_00-00-00";
    char text[32];
    const size_t n = std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &local);
    return std::string(text, n);
}

} // namespace zorbalo::platform
