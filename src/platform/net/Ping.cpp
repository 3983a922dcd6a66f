// The system's ping: one ICMP echo on an unprivileged datagram socket ("ping socket"), which Linux allows only
// to the groups of net.ipv4.ping_group_range; the kernel fills in the identifier and delivers only this
// socket's replies. Where the socket cannot be made or the echo not sent, the ping has failed at once, so the
// online check goes straight to its page test.
#include "platform/net/Ping.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/log/Log.h"

namespace zorbalo::platform::net {

namespace {

constexpr uint16_t kSequence = 1;

uint16_t Checksum(const unsigned char* data, size_t size) {
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < size; i += 2) sum += uint32_t(data[i]) << 8 | data[i + 1];
    if (size % 2 != 0) sum += uint32_t(data[size - 1]) << 8;
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint16_t>(~sum);
}

class SystemPing final : public Ping {
public:
    explicit SystemPing(const std::string& address) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        if (inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1) {
            Log::Debugf("ping {}: not an IPv4 address", address);
            return;
        }
        fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
        if (fd_ < 0) {
            Log::Debugf("ping {}: no ICMP datagram socket ({})", address, std::strerror(errno));
            return;
        }
        unsigned char echo[16] = {};
        echo[0] = ICMP_ECHO;
        echo[6] = kSequence >> 8;
        echo[7] = kSequence & 0xFF;
        std::memcpy(echo + 8, "zorbalo!", 8);
        const uint16_t sum = Checksum(echo, sizeof echo);
        echo[2] = sum >> 8;
        echo[3] = sum & 0xFF;
        if (::sendto(fd_, echo, sizeof echo, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
            Log::Debugf("ping {}: not sent ({})", address, std::strerror(errno));
            Close();
            return;
        }
        state_ = State::Pending;
    }
    ~SystemPing() override { Close(); }

    State Poll() override {
        while (state_ == State::Pending) {
            unsigned char reply[256];
            const ssize_t got = ::recv(fd_, reply, sizeof reply, 0);
            if (got < 0) {
                if (errno == EINTR) continue;
                if (errno != EAGAIN && errno != EWOULDBLOCK) Fail();
                break;
            }
            // A ping socket gives the ICMP message without the IP header.
            if (got >= 8 && reply[0] == ICMP_ECHOREPLY && (uint16_t(reply[6]) << 8 | reply[7]) == kSequence) {
                state_ = State::Replied;
                Close();
            }
        }
        return state_;
    }

private:
    void Fail() {
        state_ = State::Failed;
        Close();
    }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    int fd_ = -1;
    State state_ = State::Failed;
};

class SystemPingService final : public PingService {
public:
    std::unique_ptr<Ping> Start(const std::string& address) override { return std::make_unique<SystemPing>(address); }
};

std::unique_ptr<PingService>& Installed() {
    static std::unique_ptr<PingService> service;
    return service;
}

} // namespace

PingService& PingService::Get() {
    static SystemPingService system;
    PingService* installed = Installed().get();
    return installed != nullptr ? *installed : system;
}

void PingService::SetForTests(std::unique_ptr<PingService> service) { Installed() = std::move(service); }

} // namespace zorbalo::platform::net
