// Whole-file writes that a crash or a full disk cannot leave half done, and whole-file reads. Every file the
// game writes goes through WriteFileAtomically.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorbalo::platform {

// The ending of our temporary files; DataFolder removes the ones a crash left behind.
inline constexpr std::string_view TEMPORARY_FILE_EXTENSION = ".zortmp";

// Writes the bytes to "<target>.<random>.zortmp" beside the target, flushes it to disk and renames it over
// the target. On failure the target is as it was, no temporary file remains, and `error` says what failed.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error = nullptr);

// The file's bytes; nothing when it cannot be opened or read (a folder, a missing file).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr);

} // namespace zorbalo::platform
