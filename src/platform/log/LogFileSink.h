// A log file in the data folder: the previous run's file is kept as "<name>.1", and the file is opened only
// as a fresh regular file of our own, never through a link, with its lines buffered until a flush.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include <spdlog/sinks/base_sink.h>

namespace zorbalo::platform {

class LogFileSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    // Moves an earlier log at `path` to "<path>.1" (replacing an older one) and creates the file anew, as
    // OpenLogFile(Fresh) does. Returns nothing on failure; `note` says what failed or what was unusual.
    static std::shared_ptr<LogFileSink> Open(const std::filesystem::path& path, std::string& note);

    explicit LogFileSink(std::FILE* file) : file_(file) {}
    ~LogFileSink() override;
    LogFileSink(const LogFileSink&) = delete;
    LogFileSink& operator=(const LogFileSink&) = delete;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override;

private:
    std::FILE* file_;
};

} // namespace zorbalo::platform
