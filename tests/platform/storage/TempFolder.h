// Test helpers for file work: a fresh folder under the system temporary folder for each test, removed after
// it (tests never touch the user's data folder), and a capture of what is logged.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"

namespace zorbalo::platform::testing {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorbalo-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Collects what is logged while it lives.
class LogCapture {
public:
    LogCapture()
        : old_(Log::SetListener([this](LogLevel level, std::string_view line) {
              (level == LogLevel::Error ? errors : others).emplace_back(line);
          })) {}
    ~LogCapture() { Log::SetListener(std::move(old_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> others;

private:
    Log::Listener old_;
};

// Every file name in the folder, sorted, for checking what a write left behind.
inline std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// What may stand where the game expects one of its files, each of which would hang or exhaust a reader that
// trusted it: a FIFO blocks the open, a device never ends, and a sparse file costs no disk but all the memory.
struct HostileFile {
    const char* what;
    void (*place)(const std::filesystem::path&);
};

inline const std::vector<HostileFile>& HostileFiles() {
    static const std::vector<HostileFile> files = {
        {"a FIFO", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
        {"a link to /dev/zero",
         [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); }},
        {"a sparse file over the size limit",
         [](const std::filesystem::path& at) {
             const int fd = ::open(at.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
             ASSERT_GE(fd, 0);
             EXPECT_EQ(::ftruncate(fd, MAX_READ_BYTES + 1), 0);
             ::close(fd);
         }},
    };
    return files;
}

} // namespace zorbalo::platform::testing
