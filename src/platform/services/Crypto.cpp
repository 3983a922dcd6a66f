// getrandom(2) in a loop: one call may return fewer bytes than asked (large requests, signals).
#include "platform/services/Crypto.h"

#include <cerrno>
#include <system_error>

#include <sys/random.h>

namespace zorbalo::platform {

void CryptoRandomBytes(std::span<uint8_t> out) {
    size_t filled = 0;
    while (filled < out.size()) {
        const ssize_t got = ::getrandom(out.data() + filled, out.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::system_category(), "getrandom");
        }
        filled += static_cast<size_t>(got);
    }
}

} // namespace zorbalo::platform
