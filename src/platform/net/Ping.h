// Ping behind an interface: an ICMP echo on an unprivileged datagram socket where the system allows one; where
// it does not, the ping fails at once. Tests install a fake.
#pragma once

#include <memory>
#include <string>

namespace zorbalo::platform::net {

class Ping {
public:
    enum class State { Pending, Replied, Failed };
    virtual ~Ping() = default;
    // Looks at the socket (never blocks) and gives the ping's state. A destroyed ping closes its socket.
    virtual State Poll() = 0;
};

class PingService {
public:
    virtual ~PingService() = default;
    virtual std::unique_ptr<Ping> Start(const std::string& address) = 0;

    // The service in force: the system's, or the one a test installed (nullptr gives the system's back).
    static PingService& Get();
    static void SetForTests(std::unique_ptr<PingService> service);
};

} // namespace zorbalo::platform::net
