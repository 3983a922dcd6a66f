// The engine generator's state and seeding; the draws themselves are inline in the header, with our own
// mapping to ranges (the standard distributions differ between libraries, and one seed must replay the same on
// every build).
#include "platform/random/Random.h"

#include "platform/services/Clock.h"

namespace zorbalo::platform {

constinit Xoshiro256 detail::engineGenerator;

void Random::Seed(uint64_t seed) {
    detail::engineGenerator.Seed(seed);
}

void Random::SeedFromClock() {
    Seed(TickCountMilliseconds());
}

} // namespace zorbalo::platform
