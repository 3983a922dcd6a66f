// The engine's own random draws (range draws and values for effects and timing), from one process-wide
// generator kept apart from the game's shared generator, so that engine draws never shift a seeded game.
#pragma once

#include <cstdint>

#include "platform/random/Xoshiro.h"

namespace zorbalo::platform {

namespace detail {
// The engine's generator, constant-initialised so that the draws below need no start-up check. Only this
// header and Random.cpp touch it.
extern constinit Xoshiro256 engineGenerator;
} // namespace detail

class Random {
public:
    // A whole number uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive,
    // without taking a draw.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [0, 1] with both ends included.
    static float value();

    static void Seed(uint64_t seed);
    // From the millisecond tick count, which differs from one start of the game to the next.
    static void SeedFromClock();
};

// Inline: the match engine takes a dozen of these every minute of every match.
inline int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Unsigned: the width of [INT_MIN, INT_MAX) does not fit in an int.
    const uint32_t width = static_cast<uint32_t>(maxExclusive) - static_cast<uint32_t>(minInclusive);
    return static_cast<int>(static_cast<uint32_t>(minInclusive) + detail::engineGenerator.NextBelow(width));
}

inline float Random::value() { return detail::engineGenerator.NextFloatInclusive(); }

} // namespace zorbalo::platform
