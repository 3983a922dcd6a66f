// The game's logs: debug, information, warning and error lines, and the crash-report breadcrumbs. Lines go
// to standard error and, once a data folder is known, to files there.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace zorbalo::platform {

enum class LogLevel { Debug, Info, Warning, Error, Breadcrumb };

#ifdef NDEBUG
inline constexpr bool DEBUG_BUILD = false;
#else
inline constexpr bool DEBUG_BUILD = true;
#endif

// The lowest level each output shows.
struct LogLevels {
    LogLevel terminal;
    LogLevel file;
    friend bool operator==(const LogLevels&, const LogLevels&) = default;
};

// What a run shows: a player's terminal only what went wrong, a headless run (tests, benchmarks, scripts)
// also what it did; debug lines, thousands a season, only in a developer's build and only in the file.
LogLevels ChooseLogLevels(bool debugBuild, bool headless);

class Log {
public:
    // Starts writing "zorbalo.log" and "breadcrumbs.log" in the folder, keeping the previous run's as
    // "zorbalo.log.1" and "breadcrumbs.log.1"; before this, only stderr.
    static void OpenFiles(const std::filesystem::path& folder);
    // Writes out what is buffered and closes the files.
    static void CloseFiles();

    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    // A crash-report breadcrumb ("MATCHES START"); kept in its own file.
    static void Breadcrumb(std::string_view line) { Write(LogLevel::Breadcrumb, line); }

    // Debug lines nobody reads are not even formatted.
    template <class... A> static void Debugf(fmt::format_string<A...> f, A&&... a) {
        if (Wanted(LogLevel::Debug)) Debug(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Infof(fmt::format_string<A...> f, A&&... a) {
        Info(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Warningf(fmt::format_string<A...> f, A&&... a) {
        Warning(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Errorf(fmt::format_string<A...> f, A&&... a) {
        Error(fmt::format(f, std::forward<A>(a)...));
    }

    // Control characters in the line (a names file's header, a style line) are written as escapes, so that
    // text from a data file cannot steer the terminal or forge a line of its own.
    static void Write(LogLevel level, std::string_view line);
    // The line as Write writes it: line breaks as \n and \r, other control characters (but tab) as \xNN.
    static std::string EscapeControls(std::string_view line);
    // Whether a line at this level reaches any output or a listener.
    static bool Wanted(LogLevel level);

    // Lowest level written to stderr (tests keep it quiet) and to the log file; a listener hears every level.
    static void SetStderrLevel(LogLevel level);
    static void SetLevels(LogLevels levels);
    static LogLevels Levels();

    // Tests listen to what is logged; returns the previous listener.
    using Listener = std::function<void(LogLevel, std::string_view)>;
    static Listener SetListener(Listener listener);
};

} // namespace zorbalo::platform
