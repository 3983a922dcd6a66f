// The logging stand-in for the analytics service.
#include "platform/services/Analytics.h"

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace zorbalo::platform {

namespace {
int64_t events = 0;
std::string lastName;
Analytics::Entries lastEntries;
} // namespace

void Analytics::CustomEvent(std::string_view name, const Entries& entries) {
    ++events;
    lastName = std::string(name);
    lastEntries = entries;
    std::string line = fmt::format("Analytics {} {{", name);
    for (size_t i = 0; i < entries.size(); ++i)
        line += fmt::format("{}{}={}", i == 0 ? "" : ", ", entries[i].first, entries[i].second);
    line += '}';
    Log::Debug(line);
}

int64_t Analytics::Count() {
    return events;
}
const std::string& Analytics::LastName() {
    return lastName;
}
const Analytics::Entries& Analytics::LastEntries() {
    return lastEntries;
}

} // namespace zorbalo::platform
