// The log files of a run, opened fresh by OpenLogFile (LogFileOpen.h) and buffered.
#include "platform/log/LogFileSink.h"

#include "platform/log/LogFileOpen.h"

namespace zorbalo::platform {
namespace {

// Bigger than stdio's default, so that a season of log lines costs few writes between flushes.
constexpr size_t BUFFER_BYTES = 64 * 1024;

} // namespace

std::shared_ptr<LogFileSink> LogFileSink::Open(const std::filesystem::path& path, std::string& note) {
    std::FILE* file = OpenLogFile(path, LogFileStart::Fresh, note);
    if (file == nullptr) return nullptr;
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
