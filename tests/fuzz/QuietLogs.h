// What every fuzz target does first: the reader's warnings about damaged input would flood the run, so only
// breadcrumbs reach stderr from the first input on.
#pragma once

#include "platform/log/Log.h"

namespace zorbalo::fuzz {

inline void QuietLogs() {
    static const bool quiet = [] {
        platform::Log::SetStderrLevel(platform::LogLevel::Breadcrumb);
        return true;
    }();
    (void)quiet;
}

} // namespace zorbalo::fuzz
