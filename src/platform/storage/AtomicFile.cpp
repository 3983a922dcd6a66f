// Atomic replacement with POSIX calls: the temporary file is fsynced before the rename, so that after a
// crash the target holds either the old bytes or all of the new ones, and the folder is fsynced after it,
// so that the rename itself survives a power cut.
#include "platform/storage/AtomicFile.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/services/Crypto.h"

namespace zorbalo::platform {
namespace {

std::string LastError() {
    return std::error_code(errno, std::system_category()).message();
}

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
            return "writing failed: " + LastError();
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return {};
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Some file systems cannot sync a folder (EINVAL); the file itself is on disk already.
    if (fd < 0 || (::fsync(fd) != 0 && errno != EINVAL))
        Log::Warningf("Could not flush folder {} to disk: {}", folder.string(), LastError());
    if (fd >= 0) ::close(fd);
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error != nullptr) *error = fmt::format("Could not write {}: {}", target.string(), why);
        return false;
    };
    if (!target.has_filename()) return fail("the path names no file");
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::filesystem::path temporary =
        folder / (target.filename().string() + "." + RandomHex() + std::string(TEMPORARY_FILE_EXTENSION));

    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return fail("cannot create " + temporary.string() + ": " + LastError());
    std::string problem = WriteAll(fd, bytes);
    if (problem.empty() && ::fsync(fd) != 0) problem = "flushing to disk failed: " + LastError();
    // A delayed write error (NFS, full disk) may only show at close.
    if (::close(fd) != 0 && problem.empty()) problem = "closing failed: " + LastError();
    if (problem.empty() && ::rename(temporary.c_str(), target.c_str()) != 0)
        problem = "replacing it failed: " + LastError();
    if (!problem.empty()) {
        ::unlink(temporary.c_str());
        return fail(problem);
    }
    SyncFolder(folder);
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error != nullptr) *error = fmt::format("Could not read {}: {}", path.string(), why);
        return std::nullopt;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(LastError());
    std::string bytes;
    struct stat info {};
    // The size is only a hint: the file may change while it is read.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
    std::array<char, 65536> chunk;
    for (;;) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string why = LastError();
            ::close(fd);
            return fail(why);
        }
        bytes.append(chunk.data(), static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

} // namespace zorbalo::platform
