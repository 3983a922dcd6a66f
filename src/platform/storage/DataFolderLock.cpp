// The data folder's lock is flock on a file inside it: the kernel drops it when the process ends, however it
// ends, so a crash never leaves the folder locked.
#include "platform/storage/DataFolderLock.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "platform/storage/SystemError.h"

namespace zorbalo::platform {

std::optional<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder, std::string* error) {
    const std::filesystem::path file = folder / FILE_NAME;
    auto fail = [&](const std::string& why) -> std::optional<DataFolderLock> {
        if (error != nullptr) *error = why;
        return std::nullopt;
    };
    // No link is followed and nothing blocks: a FIFO or a link put in the lock file's place is refused.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return fail(fmt::format("the lock file {} cannot be opened: {}", file.string(), LastSystemError()));
    DataFolderLock lock(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return fail(fmt::format("the lock file {} is not a regular file", file.string()));
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK)
            return fail(fmt::format("the data folder {} is in use by another copy of the game", folder.string()));
        return fail(fmt::format("the lock file {} cannot be locked: {}", file.string(), LastSystemError()));
    }
    return lock;
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace zorbalo::platform
