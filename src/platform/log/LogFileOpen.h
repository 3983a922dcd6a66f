// How every log file of the data folder is opened: the game's logs, and the logs of the local stand-ins for
// phone services ("share.log", "ads.log"). The file written is always a regular file of our own: a link in its
// place is removed, never followed, and anything else that is not a regular file (a folder, a FIFO) is left
// alone and the log not opened.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace zorbalo::platform {

// The ending of the previous run's copy of a log.
inline constexpr std::string_view PREVIOUS_LOG_SUFFIX = ".1";

enum class LogFileStart {
    // A log of this run: an earlier file is kept as "<path>.1" (replacing an older one) and the file is new.
    Fresh,
    // A log kept across runs: what the file holds stays, and lines are added at its end.
    Append,
};

// The open file, or nullptr when it cannot be opened; `note` says what failed or what was unusual (a link
// removed), and is empty otherwise.
std::FILE* OpenLogFile(const std::filesystem::path& path, LogFileStart start, std::string& note);

// Adds one line (its control characters escaped, then a line break) to the end of the log at `path`, opened as
// OpenLogFile(Append) opens it. False, with `error` saying why, when it cannot be opened or written.
bool AppendLogLine(const std::filesystem::path& path, std::string_view line, std::string* error = nullptr);

} // namespace zorbalo::platform
