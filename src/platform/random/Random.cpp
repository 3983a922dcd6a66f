// Our own mapping of Xoshiro256 draws to ranges: the standard distributions differ between libraries, and
// one seed must replay the same on every build.
#include "platform/random/Random.h"

#include "platform/random/Xoshiro.h"
#include "platform/services/Clock.h"

namespace zorbalo::platform {
namespace {

Xoshiro256& Generator() {
    static Xoshiro256 generator;
    return generator;
}

} // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Unsigned: the width of [INT_MIN, INT_MAX) does not fit in an int.
    const uint32_t width = static_cast<uint32_t>(maxExclusive) - static_cast<uint32_t>(minInclusive);
    return static_cast<int>(static_cast<uint32_t>(minInclusive) + Generator().NextBelow(width));
}

float Random::value() {
    return Generator().NextFloatInclusive();
}

void Random::Seed(uint64_t seed) {
    Generator().Seed(seed);
}

void Random::SeedFromClock() {
    Seed(TickCountMilliseconds());
}

} // namespace zorbalo::platform
