// Atomic replacement with POSIX calls: the temporary file is fsynced before the rename, so that after a
// crash the target holds either the old bytes or all of the new ones, and the folder is fsynced after it,
// so that the rename itself survives a power cut.
#include "platform/storage/AtomicFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/services/Crypto.h"
#include "platform/storage/SystemError.h"

namespace zorbalo::platform {
namespace {

std::string RandomHex() {
    std::array<uint8_t, 8> bytes{};
    CryptoRandomBytes(bytes);
    std::string hex;
    for (uint8_t b : bytes)
        hex += fmt::format("{:02x}", b);
    return hex;
}

// Empty on success, else what went wrong.
std::string WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return "writing failed: " + LastSystemError();
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return {};
}

// A file the player keeps private (mode 600) stays private after it is replaced. A link is replaced by a plain
// file with the default mode: what it pointed to is not ours to write or to copy from.
std::string KeepModeOf(const std::filesystem::path& target, int fd) {
    struct stat old {};
    if (::lstat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return {};
    if (::fchmod(fd, old.st_mode & 07777) != 0) return "keeping the file's permissions failed: " + LastSystemError();
    return {};
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Some file systems cannot sync a folder (EINVAL); the file itself is on disk already.
    if (fd < 0 || (::fsync(fd) != 0 && errno != EINVAL))
        Log::Warningf("Could not flush folder {} to disk: {}", folder.string(), LastSystemError());
    if (fd >= 0) ::close(fd);
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error,
                         std::string_view temporaryName) {
    auto fail = [&](const std::string& why) {
        if (error != nullptr) *error = fmt::format("Could not write {}: {}", target.string(), why);
        return false;
    };
    if (!target.has_filename()) return fail("the path names no file");
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const bool named = !temporaryName.empty();
    if (named && std::filesystem::path(temporaryName).filename() != std::filesystem::path(temporaryName))
        return fail("the temporary file's name names a folder");
    const std::filesystem::path temporary =
        named ? folder / temporaryName
              : folder / (target.filename().string() + "." + RandomHex() + std::string(TEMPORARY_FILE_EXTENSION));
    // A fixed name may be taken by the file of an earlier crash, or by a link: either is removed, never written.
    if (named && ::unlink(temporary.c_str()) != 0 && errno != ENOENT)
        return fail("cannot remove the earlier " + temporary.string() + ": " + LastSystemError());

    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return fail("cannot create " + temporary.string() + ": " + LastSystemError());
    std::string problem = KeepModeOf(target, fd);
    if (problem.empty()) problem = WriteAll(fd, bytes);
    if (problem.empty() && ::fsync(fd) != 0) problem = "flushing to disk failed: " + LastSystemError();
    // A delayed write error (NFS, full disk) may only show at close.
    if (::close(fd) != 0 && problem.empty()) problem = "closing failed: " + LastSystemError();
    if (problem.empty() && ::rename(temporary.c_str(), target.c_str()) != 0)
        problem = "replacing it failed: " + LastSystemError();
    if (!problem.empty()) {
        ::unlink(temporary.c_str());
        return fail(problem);
    }
    SyncFolder(folder);
    return true;
}

bool RemoveStaleTemporaryFile(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if (::unlink(path.c_str()) != 0) {
        Log::Warningf("Could not remove stale temporary file {}: {}", path.string(), LastSystemError());
        return false;
    }
    Log::Debugf("Removed stale temporary file {}", path.string());
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error) {
    return ReadFileStart(path, static_cast<size_t>(MAX_READ_BYTES) + 1, error);
}

std::optional<std::string> ReadFileStart(const std::filesystem::path& path, size_t maxBytes, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error != nullptr) *error = fmt::format("Could not read {}: {}", path.string(), why);
        return std::nullopt;
    };
    // Without O_NONBLOCK a FIFO in the file's place would hold the open until someone writes to it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(LastSystemError());
    auto failClosing = [&](const std::string& why) {
        ::close(fd);
        return fail(why);
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) return failClosing(LastSystemError());
    // A device (a link to /dev/zero) or a pipe may never end; only a plain file has a size to trust.
    if (!S_ISREG(info.st_mode)) return failClosing("it is not a regular file");
    const bool whole = maxBytes > static_cast<size_t>(MAX_READ_BYTES);
    if (whole && info.st_size > MAX_READ_BYTES)
        return failClosing(fmt::format("it is larger than {} bytes", MAX_READ_BYTES));
    std::string bytes;
    bytes.reserve(std::min(static_cast<size_t>(info.st_size), maxBytes));
    std::array<char, 65536> chunk;
    while (whole || bytes.size() < maxBytes) {
        const size_t want = whole ? chunk.size() : std::min(chunk.size(), maxBytes - bytes.size());
        const ssize_t n = ::read(fd, chunk.data(), want);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return failClosing(LastSystemError());
        }
        // The file may grow while it is read.
        if (bytes.size() + static_cast<size_t>(n) > static_cast<size_t>(MAX_READ_BYTES))
            return failClosing(fmt::format("it is larger than {} bytes", MAX_READ_BYTES));
        bytes.append(chunk.data(), static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

} // namespace zorbalo::platform
