// A ping service for tests: each ping replies after a given number of polls, never, or cannot be sent, and the
// service remembers the addresses pinged and how many pings are still open.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/Ping.h"

namespace zorbalo::testing {

class FakePingService : public platform::net::PingService {
public:
    static constexpr int NEVER = -1;
    static constexpr int CANNOT_SEND = -2;

    // Pings reply at the poll after `pollsBeforeReply` polls (0: at the first poll), never, or are not sent.
    explicit FakePingService(int pollsBeforeReply) : pollsBeforeReply_(pollsBeforeReply) {}

    struct Shared {
        std::vector<std::string> addresses;
        int open = 0;
        int polls = 0;
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();

    std::unique_ptr<platform::net::Ping> Start(const std::string& address) override {
        shared->addresses.push_back(address);
        return std::make_unique<FakePing>(shared, pollsBeforeReply_);
    }

    // Installs a service and hands back what it records; the system's service comes back at Uninstall.
    static std::shared_ptr<Shared> Install(int pollsBeforeReply) {
        auto service = std::make_unique<FakePingService>(pollsBeforeReply);
        std::shared_ptr<Shared> state = service->shared;
        platform::net::PingService::SetForTests(std::move(service));
        return state;
    }
    static void Uninstall() { platform::net::PingService::SetForTests(nullptr); }

private:
    class FakePing : public platform::net::Ping {
    public:
        FakePing(std::shared_ptr<Shared> shared, int after) : shared_(std::move(shared)), after_(after) {
            ++shared_->open;
        }
        ~FakePing() override { --shared_->open; }
        State Poll() override {
            ++shared_->polls;
            if (after_ == CANNOT_SEND) return State::Failed;
            if (after_ == NEVER || polls_++ < after_) return State::Pending;
            return State::Replied;
        }

    private:
        std::shared_ptr<Shared> shared_;
        int after_;
        int polls_ = 0;
    };
    int pollsBeforeReply_;
};

} // namespace zorbalo::testing
