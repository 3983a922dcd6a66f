// The log reaches its listener with the level it was written at.
#include "platform/log/Log.h"

#include <gtest/gtest.h>

using namespace zorbalo::platform;

TEST(Log, ListenerSeesEveryLevel) {
    std::vector<std::pair<LogLevel, std::string>> seen;
    auto old = Log::SetListener([&](LogLevel l, std::string_view s) { seen.emplace_back(l, std::string(s)); });
    Log::SetStderrLevel(LogLevel::Breadcrumb);
    Log::Debug("a");
    Log::Warningf("b {}", 2);
    Log::Error("c");
    Log::Breadcrumb("MATCHES START");
    Log::SetListener(old);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1], std::make_pair(LogLevel::Warning, std::string("b 2")));
    EXPECT_EQ(seen[3].first, LogLevel::Breadcrumb);
}
