// The game's logs: debug, warning and error lines, and the crash-report breadcrumbs. Lines go to
// standard error and, once a data folder is known, to files there.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace zorbalo::platform {

enum class LogLevel { Debug, Warning, Error, Breadcrumb };

class Log {
public:
    // Starts writing "zorbalo.log" and "breadcrumbs.log" in the folder; before this, only stderr.
    static void OpenFiles(const std::filesystem::path& folder);
    static void CloseFiles();

    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    // A crash-report breadcrumb ("MATCHES START"); kept in its own file.
    static void Breadcrumb(std::string_view line) { Write(LogLevel::Breadcrumb, line); }

    template <class... A> static void Debugf(fmt::format_string<A...> f, A&&... a) {
        Debug(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Warningf(fmt::format_string<A...> f, A&&... a) {
        Warning(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Errorf(fmt::format_string<A...> f, A&&... a) {
        Error(fmt::format(f, std::forward<A>(a)...));
    }

    static void Write(LogLevel level, std::string_view line);

    // Lowest level written to stderr (tests keep it quiet); files get everything.
    static void SetStderrLevel(LogLevel level);

    // Tests listen to what is logged; returns the previous listener.
    using Listener = std::function<void(LogLevel, std::string_view)>;
    static Listener SetListener(Listener listener);
};

} // namespace zorbalo::platform
