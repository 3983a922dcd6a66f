// Log files opened with POSIX calls: lstat decides what the old entry is, and O_CREAT | O_EXCL | O_NOFOLLOW
// makes sure that what is written is the file just created, even if something replaces the entry meanwhile.
#include "platform/log/LogFileSink.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/storage/SystemError.h"

namespace zorbalo::platform {
namespace {

// Bigger than stdio's default, so that a season of log lines costs few writes between flushes.
constexpr size_t BUFFER_BYTES = 64 * 1024;

} // namespace

std::shared_ptr<LogFileSink> LogFileSink::Open(const std::filesystem::path& path, std::string& note) {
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
            if (::rename(path.c_str(), previous.c_str()) != 0) {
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

    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        note = "cannot create " + path.string() + ": " + LastSystemError();
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "w");
    if (file == nullptr) {
        note = "cannot open " + path.string() + ": " + LastSystemError();
        ::close(fd);
        return nullptr;
    }
    std::setvbuf(file, nullptr, _IOFBF, BUFFER_BYTES);
    return std::make_shared<LogFileSink>(file);
}

LogFileSink::~LogFileSink() {
    std::fclose(file_);
}

void LogFileSink::sink_it_(const spdlog::details::log_msg& msg) {
    spdlog::memory_buf_t line;
    formatter_->format(msg, line);
    // A full disk loses log lines; it must not stop the game, and there is nowhere else to report it.
    std::fwrite(line.data(), 1, line.size(), file_);
}

void LogFileSink::flush_() {
    std::fflush(file_);
}

} // namespace zorbalo::platform
