// The screenshot hot keys the data manager checks once per frame, and the names of the pictures: read from
// the keyboard and the local clock through two replaceable functions, so that a test can hold keys and fix
// the time.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace zorbalo {

class ScreenshotKeys {
public:
    ScreenshotKeys() = delete;

    enum class Key { Digit1, LeftControl, RightControl, H };

    struct LocalTime {
        int year = 0;
        int month = 0;
        int day = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    // Whether a key is held now; the keyboard's state unless a test replaced it.
    static inline std::function<bool(Key)> keyHeld;
    // The local date and time; the system clock unless a test replaced it.
    static inline std::function<LocalTime()> localTime;
    // Both back to the keyboard and the system clock.
    static void Reset();
    // The clock read once.
    static LocalTime Now();

    // One of the combinations held: 1 of the main keyboard with either control key, left control with H, or
    // both control keys.
    static bool CombinationHeld();

    // "{year}{MM}{dd}-{HH}{mm}{ss}.png" (20191017-093005.png).
    static std::string FileName(const LocalTime& time);
    // The picture's path in the folder for a time read once: a second picture in the same second gets "-2"
    // (then "-3" ...) before the extension instead of replacing the first, also while the first is still
    // being written.
    static std::filesystem::path NextPicturePath(const std::filesystem::path& folder, const LocalTime& time);
};

} // namespace zorbalo
