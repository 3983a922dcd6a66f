// Cryptographic random bytes from the kernel, for random file names and coach GUIDs: they must never
// take a draw from the seeded generators, or a name would shift a replayed game.
#pragma once

#include <cstdint>
#include <span>

namespace zorbalo::platform {

// Fills every byte of `out`. Throws std::system_error when the kernel has no random source at all, which
// no supported system does; silently handing out predictable bytes would be worse.
void CryptoRandomBytes(std::span<uint8_t> out);

} // namespace zorbalo::platform
