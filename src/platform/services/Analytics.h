// Custom analytics events. A desktop has no analytics service, so this local stand-in writes each event the
// game would have sent to the log (and so to the log file in the data folder), and keeps the last one so
// that a run can tell what was sent.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorbalo::platform {

class Analytics {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    // Logs "Analytics <name> {key=value, ...}" in the entries' order.
    static void CustomEvent(std::string_view name, const Entries& entries);

    // Events sent since the program started, and the last one.
    static int64_t Count();
    static const std::string& LastName();
    static const Entries& LastEntries();
};

} // namespace zorbalo::platform
