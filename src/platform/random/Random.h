// The engine's own random draws (range draws and values for effects and timing), from one process-wide
// generator kept apart from the game's shared generator, so that engine draws never shift a seeded game.
#pragma once

#include <cstdint>

namespace zorbalo::platform {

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

} // namespace zorbalo::platform
