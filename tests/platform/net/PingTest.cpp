// The system ping never blocks and never stays pending on an address it cannot send to; the service in force
// is the system's until a test installs its own.
#include "platform/net/Ping.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace zorbalo::platform::net {
namespace {

TEST(PingTest, AnAddressThatCannotBePingedFailsAtTheFirstPoll) {
    for (const char* address : {"", "one.one.one.one", "256.1.1.1", "::1", "1.1.1.1 "}) {
        const std::unique_ptr<Ping> ping = PingService::Get().Start(address);
        ASSERT_NE(ping, nullptr);
        EXPECT_EQ(ping->Poll(), Ping::State::Failed) << '"' << address << '"';
    }
}

TEST(PingTest, TheLoopbackAddressRepliesOrTheSystemRefusesAtOnce) {
    // Where ping sockets are allowed (net.ipv4.ping_group_range) the machine answers itself quickly; where they
    // are not, the ping has failed before the first poll. It is never left pending.
    const auto begin = std::chrono::steady_clock::now();
    const std::unique_ptr<Ping> ping = PingService::Get().Start("127.0.0.1");
    Ping::State state = ping->Poll();
    while (state == Ping::State::Pending && std::chrono::steady_clock::now() - begin < std::chrono::seconds(2)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        state = ping->Poll();
    }
    EXPECT_NE(state, Ping::State::Pending);
    EXPECT_EQ(ping->Poll(), state) << "a finished ping keeps its state";
}

TEST(PingTest, ATestServiceStandsInUntilRemoved) {
    struct Fake final : PingService {
        struct Answer final : Ping {
            State Poll() override { return State::Replied; }
        };
        std::unique_ptr<Ping> Start(const std::string& address) override {
            started.push_back(address);
            return std::make_unique<Answer>();
        }
        std::vector<std::string> started;
    };
    auto fake = std::make_unique<Fake>();
    Fake* seen = fake.get();
    PingService::SetForTests(std::move(fake));
    EXPECT_EQ(PingService::Get().Start("not an address")->Poll(), Ping::State::Replied);
    EXPECT_EQ(seen->started, std::vector<std::string>{"not an address"});
    PingService::SetForTests(nullptr);
    EXPECT_EQ(PingService::Get().Start("not an address")->Poll(), Ping::State::Failed);
}

} // namespace
} // namespace zorbalo::platform::net
