// Clock readings: the UTC time of day split correctly (also before 1970), a tick count that only moves on,
// and the local file stamp in the time zone TZ names.
#include "platform/services/Clock.h"

#include <ctime>
#include <thread>

#include <gtest/gtest.h>

#include "platform/services/EnvOverride.h"

using namespace zorbalo::platform;
using namespace std::chrono;
using zorbalo::platform::testing::EnvOverride;

namespace {

system_clock::time_point AtMilliseconds(int64_t ms) {
    return system_clock::time_point(milliseconds(ms));
}

// 2024-02-29 13:05:09.123 UTC
constexpr int64_t LEAP_DAY_MS = 1709211909123;

void ExpectTimeOfDay(const UtcTimeOfDay& t, int hour, int minute, int second, int millisecond) {
    EXPECT_EQ(t.hour, hour);
    EXPECT_EQ(t.minute, minute);
    EXPECT_EQ(t.second, second);
    EXPECT_EQ(t.millisecond, millisecond);
}

} // namespace

TEST(Clock, UtcTimeOfDaySplitsTheClock) {
    struct Case {
        int64_t ms;
        int hour, minute, second, millisecond;
    };
    for (const Case& c : {Case{0, 0, 0, 0, 0}, Case{LEAP_DAY_MS, 13, 5, 9, 123}, Case{-1, 23, 59, 59, 999},
                          Case{86'399'999, 23, 59, 59, 999}}) {
        SCOPED_TRACE(c.ms);
        ExpectTimeOfDay(UtcTimeOfDayAt(AtMilliseconds(c.ms)), c.hour, c.minute, c.second, c.millisecond);
    }
}

TEST(Clock, CurrentUtcTimeOfDayFollowsTheSystemClock) {
    const std::time_t before = std::time(nullptr);
    const UtcTimeOfDay now = CurrentUtcTimeOfDay();
    std::tm utc{};
    ASSERT_NE(::gmtime_r(&before, &utc), nullptr);
    const int expected = utc.tm_hour * 3600 + utc.tm_min * 60 + utc.tm_sec;
    const int got = now.hour * 3600 + now.minute * 60 + now.second;
    EXPECT_LE((got - expected + 86400) % 86400, 2);
}

TEST(Clock, TickCountOnlyMovesOn) {
    const uint64_t first = TickCountMilliseconds();
    std::this_thread::sleep_for(milliseconds(25));
    const uint64_t second = TickCountMilliseconds();
    EXPECT_GE(second - first, 25u);
    EXPECT_LT(second - first, 10'000u);
}

TEST(Clock, FileStampIsInLocalTime) {
    {
        EnvOverride env;
        struct Case {
            const char* zone;
            const char* stamp;
        };
        for (const Case& c :
             {Case{"UTC0", "2024-02-29_13-05-09"}, Case{"<+0530>-5:30", "2024-02-29_18-35-09"},
              Case{"<-14>14", "2024-02-28_23-05-09"}}) {
            env.Set("TZ", c.zone);
            ::tzset();
            EXPECT_EQ(LocalDateTimeFileStamp(AtMilliseconds(LEAP_DAY_MS)), c.stamp) << c.zone;
        }
    }
    ::tzset(); // the old TZ is back
}

TEST(Clock, LocalTimeOfDayIsInTheZoneTZNames) {
    {
        EnvOverride env;
        struct Case {
            const char* zone;
            int64_t ms;
            int hour, minute, second, millisecond;
        };
        for (const Case& c :
             {Case{"UTC0", LEAP_DAY_MS, 13, 5, 9, 123}, Case{"<+0530>-5:30", LEAP_DAY_MS, 18, 35, 9, 123},
              Case{"<-14>14", LEAP_DAY_MS, 23, 5, 9, 123}, Case{"<+01>-1", -1, 0, 59, 59, 999}}) {
            env.Set("TZ", c.zone);
            ::tzset();
            SCOPED_TRACE(c.zone);
            ExpectTimeOfDay(LocalTimeOfDayAt(AtMilliseconds(c.ms)), c.hour, c.minute, c.second, c.millisecond);
        }
    }
    ::tzset();
}

TEST(Clock, TheLocalYearFollowsTZAndTheClockATestHolds) {
    {
        EnvOverride env;
        // 2024-12-31 23:30:00 UTC: still 2024 in UTC, already 2025 an hour east.
        const auto newYearsEve = AtMilliseconds(1735687800000);
        struct Case {
            const char* zone;
            int year;
        };
        for (const Case& c : {Case{"UTC0", 2024}, Case{"<+01>-1", 2025}, Case{"<-05>5", 2024}}) {
            env.Set("TZ", c.zone);
            ::tzset();
            EXPECT_EQ(LocalYearAt(newYearsEve), c.year) << c.zone;
            SetWallClockForTests(newYearsEve);
            EXPECT_EQ(CurrentLocalYear(), c.year) << c.zone;
            EXPECT_EQ(LocalDateTimeFileStamp(), LocalDateTimeFileStamp(newYearsEve)) << c.zone;
        }
        SetWallClockForTests(std::nullopt);
    }
    ::tzset();
    const auto before = std::chrono::system_clock::now();
    EXPECT_GE(WallClockNow(), before);
}
