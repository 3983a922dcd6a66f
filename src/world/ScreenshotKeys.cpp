// The keyboard, the clock and the file names behind the screenshot hot keys.
#include "world/ScreenshotKeys.h"

#include <chrono>
#include <ctime>
#include <set>
#include <system_error>

#include <SDL.h>
#include <fmt/format.h>

namespace zorbalo {

namespace {

bool KeyboardHeld(ScreenshotKeys::Key key) {
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    if (!state) return false;
    SDL_Scancode code = SDL_SCANCODE_UNKNOWN;
    switch (key) {
    case ScreenshotKeys::Key::Digit1:
        code = SDL_SCANCODE_1; // the main keyboard's row, not the keypad's
        break;
    case ScreenshotKeys::Key::LeftControl:
        code = SDL_SCANCODE_LCTRL;
        break;
    case ScreenshotKeys::Key::RightControl:
        code = SDL_SCANCODE_RCTRL;
        break;
    case ScreenshotKeys::Key::H:
        // The key labelled H, wherever the layout puts it.
        code = SDL_GetScancodeFromKey(SDLK_h);
        if (code == SDL_SCANCODE_UNKNOWN) code = SDL_SCANCODE_H;
        break;
    }
    return code > SDL_SCANCODE_UNKNOWN && code < count && state[code] != 0;
}

ScreenshotKeys::LocalTime SystemLocalTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// Names handed out in this run: the picture is written a frame after its name is chosen.
std::set<std::filesystem::path>& HandedOut() {
    static std::set<std::filesystem::path> names;
    return names;
}

} // namespace

void ScreenshotKeys::Reset() {
    keyHeld = KeyboardHeld;
    localTime = SystemLocalTime;
}

ScreenshotKeys::LocalTime ScreenshotKeys::Now() { return localTime ? localTime() : SystemLocalTime(); }

bool ScreenshotKeys::CombinationHeld() {
    const auto held = keyHeld ? keyHeld : KeyboardHeld;
    const bool left = held(Key::LeftControl);
    const bool right = held(Key::RightControl);
    return (held(Key::Digit1) && (left || right)) || (left && held(Key::H)) || (left && right);
}

std::string ScreenshotKeys::FileName(const LocalTime& t) {
    return fmt::format("{}{:02}{:02}-{:02}{:02}{:02}.png", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::filesystem::path ScreenshotKeys::NextPicturePath(const std::filesystem::path& folder, const LocalTime& time) {
    const std::string name = FileName(time);
    std::filesystem::path path = folder / name;
    const std::string stem = name.substr(0, name.size() - 4);
    std::error_code error;
    for (int suffix = 2; HandedOut().contains(path) || std::filesystem::exists(path, error); ++suffix)
        path = folder / fmt::format("{}-{}.png", stem, suffix);
    HandedOut().insert(path);
    return path;
}

} // namespace zorbalo
