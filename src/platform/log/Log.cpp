// Log lines through spdlog: one stderr sink, and file sinks once the data folder is known.
#include "platform/log/Log.h"

#include <memory>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace zorbalo::platform {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> err = std::make_shared<spdlog::logger>(
        "stderr", std::make_shared<spdlog::sinks::stderr_sink_st>());
    std::shared_ptr<spdlog::logger> file;
    std::shared_ptr<spdlog::logger> crumbs;
    LogLevel stderrLevel = LogLevel::Debug;
    Log::Listener listener;
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    case LogLevel::Breadcrumb: return spdlog::level::info;
    }
    return spdlog::level::info;
}

} // namespace

void Log::OpenFiles(const std::filesystem::path& folder) {
    auto& s = State();
    try {
        s.file = std::make_shared<spdlog::logger>(
            "file", std::make_shared<spdlog::sinks::basic_file_sink_st>((folder / "zorbalo.log").string(), true));
        s.crumbs = std::make_shared<spdlog::logger>(
            "crumbs",
            std::make_shared<spdlog::sinks::basic_file_sink_st>((folder / "breadcrumbs.log").string(), true));
        for (auto* l : {&s.file, &s.crumbs}) {
            (*l)->set_level(spdlog::level::trace);
            (*l)->flush_on(spdlog::level::trace);
        }
    } catch (const std::exception& e) {
        s.file.reset();
        s.crumbs.reset();
        Error(std::string("Log files could not be opened: ") + e.what());
    }
}

void Log::CloseFiles() {
    State().file.reset();
    State().crumbs.reset();
}

void Log::Write(LogLevel level, std::string_view line) {
    auto& s = State();
    const auto spd = ToSpd(level);
    if (level >= s.stderrLevel) {
        s.err->set_level(spdlog::level::trace);
        s.err->log(spd, "{}", line);
    }
    if (level == LogLevel::Breadcrumb) {
        if (s.crumbs) s.crumbs->log(spd, "{}", line);
    } else if (s.file) {
        s.file->log(spd, "{}", line);
    }
    if (s.listener) s.listener(level, line);
}

void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }

Log::Listener Log::SetListener(Listener listener) {
    auto old = std::move(State().listener);
    State().listener = std::move(listener);
    return old;
}

} // namespace zorbalo::platform
