// Log files opened with POSIX calls: lstat decides what the old entry is, and O_NOFOLLOW (with O_EXCL for a
// fresh log) makes sure that what is written is a regular file at that place, even if something replaces the
// entry meanwhile; an appended log is checked with fstat after it is opened.
#include "platform/log/LogFileOpen.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/log/Log.h"
#include "platform/storage/SystemError.h"

namespace zorbalo::platform {

std::FILE* OpenLogFile(const std::filesystem::path& path, LogFileStart start, std::string& note) {
    note.clear();
    const std::string previous = path.string() + std::string(PREVIOUS_LOG_SUFFIX);
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        if (S_ISLNK(info.st_mode)) {
            // The link's target is not ours to write; the link goes and a plain file takes its place.
            if (::unlink(path.c_str()) != 0) {
                note = "a link is in place of " + path.string() + " and could not be removed: " + LastSystemError();
                return nullptr;
            }
            note = "a link in place of " + path.string() + " was removed";
        } else if (S_ISREG(info.st_mode)) {
            // rename replaces an older copy, and a link there is replaced itself, never written through.
            if (start == LogFileStart::Fresh && ::rename(path.c_str(), previous.c_str()) != 0) {
                note = "the previous log could not be kept as " + previous + ": " + LastSystemError();
                if (::unlink(path.c_str()) != 0) {
                    note += "; nor removed: " + LastSystemError();
                    return nullptr;
                }
            }
        } else {
            note = path.string() + " is not a regular file";
            return nullptr;
        }
    } else if (errno != ENOENT) {
        note = "cannot look at " + path.string() + ": " + LastSystemError();
        return nullptr;
    }

    // O_NONBLOCK: a FIFO put in the file's place after the look must not hold the game up; fstat refuses it.
    const int flags = start == LogFileStart::Fresh ? O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC
                                                   : O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        note = "cannot create " + path.string() + ": " + LastSystemError();
        return nullptr;
    }
    if (start == LogFileStart::Append) {
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            note = path.string() + " is not a regular file";
            ::close(fd);
            return nullptr;
        }
        ::fcntl(fd, F_SETFL, O_WRONLY | O_APPEND);
    }
    std::FILE* file = ::fdopen(fd, start == LogFileStart::Fresh ? "w" : "a");
    if (file == nullptr) {
        note = "cannot open " + path.string() + ": " + LastSystemError();
        ::close(fd);
        return nullptr;
    }
    return file;
}

bool AppendLogLine(const std::filesystem::path& path, std::string_view line, std::string* error) {
    std::string note;
    std::FILE* file = OpenLogFile(path, LogFileStart::Append, note);
    if (!file) {
        if (error) *error = note;
        return false;
    }
    if (!note.empty()) Log::Warning("Log file: " + note);
    const std::string text = Log::EscapeControls(line) + '\n';
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        if (error) *error = "cannot write " + path.string() + ": " + LastSystemError();
        return false;
    }
    return true;
}

} // namespace zorbalo::platform
