// Whole-file writes that a crash or a full disk cannot leave half done, and whole-file reads. Every file the
// game writes goes through WriteFileAtomically.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorbalo::platform {

// The ending of our temporary files; DataFolder removes the ones a crash left behind.
inline constexpr std::string_view TEMPORARY_FILE_EXTENSION = ".zortmp";

// No file the game reads comes near this; a bigger one is not ours, and reading it could exhaust the memory.
inline constexpr int64_t MAX_READ_BYTES = int64_t{64} << 20;

// Writes the bytes to "<target>.<random>.zortmp" beside the target, flushes it to disk and renames it over
// the target, with the target's permissions when it was a regular file. A link in the target's place is
// replaced by the file, never written through. On failure the target is as it was, no temporary file remains, and `error` says what failed.
// With a `temporaryName` (a plain file name) the temporary file is that file beside the target instead, any
// earlier one (a crash's, or a link in its place) removed first; its owner removes one a crash left
// (RemoveStaleTemporaryFile).
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error = nullptr, std::string_view temporaryName = {});

// Removes the temporary file of a fixed name a crash may have left (a regular file only); true when one was
// removed. A failure is logged.
bool RemoveStaleTemporaryFile(const std::filesystem::path& path);

// The file's bytes; nothing, with `error` saying why, when it cannot be opened or read (a missing file), is
// not a regular file (a folder, a FIFO, a device) or is larger than MAX_READ_BYTES. Every reader of the data
// folder's files goes through here.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr);

// At most the first `maxBytes` of a regular file, for a reader that needs only its start; refused as
// ReadWholeFile refuses.
std::optional<std::string> ReadFileStart(const std::filesystem::path& path, size_t maxBytes,
                                         std::string* error = nullptr);

} // namespace zorbalo::platform
