// Cryptographic bytes fill the whole buffer, however large, and differ between calls.
#include "platform/services/Crypto.h"

#include <algorithm>
#include <array>
#include <vector>

#include <gtest/gtest.h>

using namespace zorbalo::platform;

TEST(Crypto, BytesAreNotAllEqualAndDifferBetweenCalls) {
    std::array<uint8_t, 64> a{}, b{};
    CryptoRandomBytes(a);
    CryptoRandomBytes(b);
    EXPECT_FALSE(std::all_of(a.begin(), a.end(), [&](uint8_t x) { return x == a[0]; }));
    EXPECT_NE(a, b);
}

// One getrandom call returns at most 32 MiB - 1 bytes, so a larger buffer needs the loop to fill its end.
TEST(Crypto, FillsABufferLargerThanOneKernelCall) {
    std::vector<uint8_t> bytes((33u << 20) + 64, 0);
    CryptoRandomBytes(bytes);
    EXPECT_FALSE(std::all_of(bytes.end() - 64, bytes.end(), [](uint8_t x) { return x == 0; }));
}
