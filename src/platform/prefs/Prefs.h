// The key-value preferences store: whole numbers, floats and strings under string keys, kept in memory and
// written as one file ("prefs.json" in the data folder) when the host flushes it at the end of a frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zorbalo::platform {

class Prefs {
public:
    static constexpr std::string_view FILE_NAME = "prefs.json";

    // Loads the file (a missing file is an empty store). A damaged or unreadable file is moved aside as
    // "<file>.damaged" (with a time stamp if that name is taken), one error is logged, the store starts
    // empty and the next flush writes a good file. An open store is flushed and closed first.
    static void Open(const std::filesystem::path& file);
    // Flushes and forgets everything, so that the next Open reads the file afresh.
    static void Close();

    // Writes the whole store atomically when something changed since the last good write. A failed write is
    // logged, keeps the changes dirty and is tried again at the next flush. False when a write failed.
    static bool FlushIfDirty();

    // A key holding another kind of value reads as the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string defaultValue = {});

    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    // Strings that are not valid UTF-8 are stored with the bad bytes replaced by U+FFFD.
    static void SetString(std::string_view key, std::string value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static bool IsDirty();
    // Files written since the program started; tests count writes with it.
    static uint64_t FileWriteCount();
};

} // namespace zorbalo::platform
