// The engine's draws replay from a seed and stay inside their ranges, including ranges near the int limits.
#include "platform/random/Random.h"

#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

using namespace zorbalo::platform;

namespace {

std::vector<double> Draws(uint64_t seed) {
    Random::Seed(seed);
    std::vector<double> draws;
    for (int i = 0; i < 200; ++i) {
        draws.push_back(Random::Range(-1000, 1000));
        draws.push_back(Random::value());
    }
    return draws;
}

} // namespace

TEST(Random, SameSeedReplaysTheSameDraws) {
    const auto first = Draws(20240229);
    EXPECT_EQ(Draws(20240229), first);
    EXPECT_NE(Draws(20240230), first);
}

TEST(Random, RangeStaysInsideItsBoundsAndReachesEveryValue) {
    struct Case {
        int min, max;
    };
    Random::Seed(5);
    for (const Case& c : {Case{0, 1}, Case{-3, 3}, Case{INT_MIN, INT_MIN + 3}, Case{INT_MAX - 3, INT_MAX},
                          Case{INT_MIN, INT_MAX}}) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        const long long width = static_cast<long long>(c.max) - c.min;
        if (width <= 6)
            EXPECT_EQ(static_cast<long long>(seen.size()), width);
        else
            EXPECT_GT(seen.size(), 1900u);
    }
}

TEST(Random, EmptyRangeGivesItsMinimumWithoutTakingADraw) {
    Random::Seed(11);
    const float expected = Random::value();
    Random::Seed(11);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(9, 2), 9);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(Random::value(), expected);
}

TEST(Random, ValueIsInsideTheUnitIntervalAndCentred) {
    Random::Seed(3);
    double sum = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    EXPECT_NEAR(sum / n, 0.5, 0.01);
}
