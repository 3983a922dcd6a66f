// The exclusive lock that keeps a second copy of the game off a data folder in use: two copies would overwrite
// each other's preferences and screenshots, and one's start-up would delete the other's temporary files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zorbalo::platform {

class DataFolderLock {
public:
    // The lock file inside the data folder; it stays there, since removing it would let two copies each lock a
    // different file of the same name.
    static constexpr const char* FILE_NAME = "zorbalo.lock";

    // Locks `folder` for as long as the returned lock lives. Nothing, with `error` saying why, when another
    // open lock (of another process or of this one) holds it or the lock file cannot be opened.
    static std::optional<DataFolderLock> Take(const std::filesystem::path& folder, std::string* error = nullptr);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace zorbalo::platform
