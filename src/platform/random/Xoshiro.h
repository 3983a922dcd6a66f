// Our own xoshiro256** generator with our own mappings to integers and reals, so that one seed
// gives the same draws with every compiler and standard library.
#pragma once

#include <cstdint>

namespace zorbalo::platform {

class Xoshiro256 {
public:
    constexpr explicit Xoshiro256(uint64_t seed = 0) { Seed(seed); }

    // Expands one 64-bit seed into the four words of state with splitmix64.
    constexpr void Seed(uint64_t seed) {
        for (auto& word : s_) {
            seed += 0x9E3779B97F4A7C15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }

    constexpr uint64_t Next() {
        const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }

    // Uniform in [0, 1): the top 53 bits.
    double NextDouble() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

    // Uniform in [0, 1] with both ends reachable: 24 bits over 2^24 - 1 steps.
    float NextFloatInclusive() {
        return static_cast<float>(static_cast<double>(Next() >> 40) / 16777215.0);
    }

    // Uniform whole number in [0, bound) for bound >= 1, without modulo bias (Lemire's method).
    uint32_t NextBelow(uint32_t bound) {
        uint64_t m = (Next() >> 32) * bound;
        auto low = static_cast<uint32_t>(m);
        if (low < bound) {
            const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
            while (low < threshold) {
                m = (Next() >> 32) * bound;
                low = static_cast<uint32_t>(m);
            }
        }
        return static_cast<uint32_t>(m >> 32);
    }

private:
    static constexpr uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t s_[4]{};
};

} // namespace zorbalo::platform
