// Log lines through spdlog: one stderr sink, and file sinks once the data folder is known. The files are
// buffered: a warning or an error is written out at once, the rest every few seconds and at the end.
#include "platform/log/Log.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "platform/log/LogFileSink.h"

namespace zorbalo::platform {
namespace {

// At most this much of the log is lost when the game crashes without a warning first.
constexpr std::chrono::seconds FLUSH_INTERVAL{3};

struct LogState {
    // Which lines reach stderr is our choice in Write; the logger itself lets every line through.
    std::shared_ptr<spdlog::logger> err = [] {
        auto logger =
            std::make_shared<spdlog::logger>("stderr", std::make_shared<spdlog::sinks::stderr_sink_st>());
        logger->set_level(spdlog::level::trace);
        return logger;
    }();
    std::shared_ptr<spdlog::logger> file;
    std::shared_ptr<spdlog::logger> crumbs;
    LogLevels levels{LogLevel::Debug, LogLevel::Debug};
    Log::Listener listener;
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    case LogLevel::Breadcrumb: return spdlog::level::info;
    }
    return spdlog::level::info;
}

bool IsControl(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t') || u == 0x7f;
}

} // namespace

std::string Log::EscapeControls(std::string_view line) {
    std::string out;
    out.reserve(line.size() + 8);
    for (char c : line) {
        if (!IsControl(c)) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        }
    }
    return out;
}

namespace {

// The periodic flush runs on spdlog's own thread over the registered loggers, hence the locking sinks.
// What went wrong or was unusual is added to `notes`, to be logged once the files are open.
std::shared_ptr<spdlog::logger> OpenFileLogger(const std::string& name, const std::filesystem::path& path,
                                               spdlog::level::level_enum flushLevel,
                                               std::vector<std::pair<LogLevel, std::string>>& notes) {
    std::string note;
    auto sink = LogFileSink::Open(path, note);
    if (!note.empty()) notes.emplace_back(sink ? LogLevel::Warning : LogLevel::Error, "Log file: " + note);
    if (!sink) return nullptr;
    auto logger = std::make_shared<spdlog::logger>(name, std::move(sink));
    logger->set_level(spdlog::level::trace);
    logger->flush_on(flushLevel);
    spdlog::register_logger(logger);
    return logger;
}

} // namespace

LogLevels ChooseLogLevels(bool debugBuild, bool headless) {
    return {headless ? LogLevel::Info : LogLevel::Warning, debugBuild ? LogLevel::Debug : LogLevel::Info};
}

void Log::OpenFiles(const std::filesystem::path& folder) {
    CloseFiles();
    auto& s = State();
    std::vector<std::pair<LogLevel, std::string>> notes;
    s.file = OpenFileLogger("file", folder / "zorbalo.log", spdlog::level::warn, notes);
    // Breadcrumbs are few, and they are what a crash report is read for: each is written out at once.
    s.crumbs = OpenFileLogger("crumbs", folder / "breadcrumbs.log", spdlog::level::info, notes);
    for (const auto& [level, note] : notes)
        Write(level, note);
    static const bool flushing = [] {
        spdlog::flush_every(FLUSH_INTERVAL);
        return true;
    }();
    (void)flushing;
}

void Log::CloseFiles() {
    auto& s = State();
    for (auto* l : {&s.file, &s.crumbs}) {
        if (!*l) continue;
        spdlog::drop((*l)->name());
        (*l)->flush();
        l->reset();
    }
}

void Log::Write(LogLevel level, std::string_view line) {
    auto& s = State();
    const bool toTerminal = level >= s.levels.terminal;
    const bool toFile =
        level == LogLevel::Breadcrumb ? s.crumbs != nullptr : s.file && level >= s.levels.file;
    if (toTerminal || toFile) {
        const bool clean = std::none_of(line.begin(), line.end(), IsControl);
        const std::string escaped = clean ? std::string() : EscapeControls(line);
        const std::string_view shown = clean ? line : std::string_view(escaped);
        const auto spd = ToSpd(level);
        if (toTerminal) s.err->log(spd, "{}", shown);
        if (toFile) (level == LogLevel::Breadcrumb ? s.crumbs : s.file)->log(spd, "{}", shown);
    }
    if (s.listener) s.listener(level, line);
}

bool Log::Wanted(LogLevel level) {
    const auto& s = State();
    return s.listener || level >= s.levels.terminal || (s.file && level >= s.levels.file) ||
           (s.crumbs && level == LogLevel::Breadcrumb);
}

void Log::SetStderrLevel(LogLevel level) { State().levels.terminal = level; }

void Log::SetLevels(LogLevels levels) { State().levels = levels; }

LogLevels Log::Levels() { return State().levels; }

Log::Listener Log::SetListener(Listener listener) {
    auto old = std::move(State().listener);
    State().listener = std::move(listener);
    return old;
}

} // namespace zorbalo::platform
