// Util's shared generator (replay, ranges, argument errors), its general helpers, and the members that
// go through the engine (wait, quit, screen orientation).
#include "foundation/Util.h"

#include <array>
#include <climits>
#include <cmath>
#include <regex>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

using namespace zorbalo;

namespace {

// A fixed seed before each test makes the checks that count random results give the same outcome
// on every run. The reset afterwards keeps the seed and any changed money texts from reaching
// later tests.
class UtilTest : public ::testing::Test {
protected:
    void SetUp() override { Util::ResetState(11); }
    void TearDown() override { Util::ResetState(); }
};

std::vector<double> Draws(int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(Util::GetRandomDouble());
    return v;
}

} // namespace

TEST_F(UtilTest, OneSeedReplaysTheSameDrawsAndResetRestoresEverything) {
    Util::SeedRandom(1234);
    const auto first = Draws(5);
    Util::SeedRandom(1234);
    EXPECT_EQ(Draws(5), first);
    Util::SeedRandom(1235);
    EXPECT_NE(Draws(5), first);

    // Both texts are changed first, so that the single ResetState call has to restore them as well
    // as rewind the generator.
    Util::moneyStringTemplate = "{0}{1}";
    Util::moneySymbol = "$";
    Util::ResetState(1234);
    EXPECT_EQ(Draws(5), first);
    EXPECT_EQ(Util::moneyStringTemplate, "{1} {0}");
    EXPECT_EQ(Util::moneySymbol, "\xE2\x82\xAC");
}

TEST_F(UtilTest, GetRandomIntTruncatesTheRealDrawTimesTheBound) {
    // The mapping is part of replaying a game: (int)(double * bound), one draw per call.
    for (int bound : {1, 3, 10, 1000, INT_MAX}) {
        Util::SeedRandom(static_cast<uint64_t>(bound));
        // The same seed is played twice, first as reals and then as integers. The n-th integer
        // matches the n-th real only because each call takes exactly one draw; a real of 0.37 with
        // bound 10 gives 3.
        const auto reals = Draws(20);
        Util::SeedRandom(static_cast<uint64_t>(bound));
        for (double r : reals) EXPECT_EQ(Util::GetRandomInt(bound), static_cast<int>(r * bound));
    }
}

TEST_F(UtilTest, RandomIntRanges) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(Util::GetRandomInt(1), 0);
        // A bound of 0 is accepted and gives 0, and two equal bounds give that bound. Only
        // negative or reversed bounds are errors.
        EXPECT_EQ(Util::GetRandomInt(0), 0);
        EXPECT_EQ(Util::GetRandomInt(5, 5), 5);
        // The lower bound is included and the upper one is not, so 3 and 7 give 3 to 6.
        seen.insert(Util::GetRandomInt(3, 7));
        const int wide = Util::GetRandomInt(INT_MIN, INT_MAX); // range beyond int: no overflow
        EXPECT_LT(wide, INT_MAX);
        const double d = Util::GetRandomDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));

    std::array<int, 10> buckets{};
    for (int i = 0; i < 20000; ++i) ++buckets[static_cast<size_t>(Util::GetRandomInt(10))];
    // Each bucket expects 20000 / 10 = 2000 with a standard deviation of about 42, so a margin of
    // 200 leaves room for chance but still shows a skewed mapping.
    for (int count : buckets) EXPECT_NEAR(count, 2000, 200);
}

TEST_F(UtilTest, RandomIntArgumentErrors) {
    EXPECT_THROW(Util::GetRandomInt(-1), std::invalid_argument);
    EXPECT_THROW(Util::GetRandomInt(4, 3), std::invalid_argument);
}

TEST_F(UtilTest, ClampInEveryForm) {
    struct Case {
        double x, expected;
    };
    // The values are whole numbers, so the casts below lose nothing and one table serves the
    // double, int64_t and int forms.
    for (const Case& c : {Case{5, 3}, Case{-2, 1}, Case{2, 2}, Case{1, 1}, Case{3, 3}}) {
        EXPECT_EQ(Util::Clamp(c.x, 1.0, 3.0), c.expected) << c.x;
        EXPECT_EQ(Util::Clamp(static_cast<int64_t>(c.x), int64_t{1}, int64_t{3}), static_cast<int64_t>(c.expected));
        EXPECT_EQ(Util::Clamp(static_cast<int>(c.x), 1, 3), static_cast<int>(c.expected));
    }
    // NaN passes through unchanged and is not turned into one of the bounds.
    EXPECT_TRUE(std::isnan(Util::Clamp(std::nan(""), 1.0, 3.0)));
    EXPECT_EQ(Util::Clamp(INT64_MIN, int64_t{-5}, INT64_MAX), -5);
}

TEST_F(UtilTest, IsBetweenIncludesBothEnds) {
    EXPECT_TRUE(Util::IsBetween(3, 3, 3));
    EXPECT_TRUE(Util::IsBetween(5, 3, 5));
    EXPECT_FALSE(Util::IsBetween(2, 3, 5));
    // Reversed bounds are not swapped: 4 is not at least 5, so the answer is false although 4 lies
    // between the two.
    EXPECT_FALSE(Util::IsBetween(4, 5, 3));
}

TEST_F(UtilTest, ArrayHelpers) {
    EXPECT_EQ(Util::SumOfArrayOfInt(std::vector<int>{1, -4, 10}), 7);
    EXPECT_EQ(Util::SumOfArrayOfInt(std::vector<int>{}), 0);
    // Adding these as plain int would be undefined behaviour, so the sum has to be formed another
    // way to give this wrapped result.
    EXPECT_EQ(Util::SumOfArrayOfInt(std::vector<int>{INT_MAX, 1}), INT_MIN); // wraps like 32-bit arithmetic
    EXPECT_EQ(Util::SumOfArrayOfInt(std::vector<int>{INT_MIN, -1}), INT_MAX);

    std::array<int, 4> values{1, 2, 3, 4};
    Util::InitArray(values, -7);
    EXPECT_EQ(values, (std::array<int, 4>{-7, -7, -7, -7}));
}

TEST_F(UtilTest, StringInArrayTrimsAndFallsBackPastTheEnd) {
    const std::vector<std::string> fields{" a ", "b", "\t\r\n"};
    EXPECT_EQ(Util::StringInArray(fields, 0, "d"), "a");
    EXPECT_EQ(Util::StringInArray(fields, 1, "d"), "b");
    // A field that is present but blank gives an empty text. The default is for an index past the
    // end, and a negative index is an error.
    EXPECT_EQ(Util::StringInArray(fields, 2, "d"), "");
    EXPECT_EQ(Util::StringInArray(fields, 3, "d"), "d");
    EXPECT_THROW(Util::StringInArray(fields, -1, "d"), std::invalid_argument);
}

TEST_F(UtilTest, CurrentTimeStringHasTwoDigitFieldsAndMilliseconds) {
    const std::string now = Util::CurrentTimeString();
    // The pattern also limits the ranges: hours 00 to 23, minutes and seconds 00 to 59, and always
    // three digits after the point.
    EXPECT_TRUE(std::regex_match(now, std::regex(R"(([01]\d|2[0-3]):[0-5]\d:[0-5]\d\.\d{3})"))) << now;
}

TEST_F(UtilTest, PerceivedOrientationCountsASquareAsPortrait) {
    EXPECT_EQ(Util::GetPerceivedOrientation(1920, 1080), ScreenOrientation::Landscape);
    EXPECT_EQ(Util::GetPerceivedOrientation(1080, 1080), ScreenOrientation::Portrait);
    EXPECT_EQ(Util::GetPerceivedOrientation(1080, 1920), ScreenOrientation::Portrait);
    // The numbers themselves are pinned, so an enumerator added in front or a new order would fail
    // here.
    EXPECT_EQ(static_cast<int>(ScreenOrientation::Portrait), 1);
    EXPECT_EQ(static_cast<int>(ScreenOrientation::Landscape), 3);
}

namespace {

class UtilEngineTest : public ::testing::Test {
protected:
    // A frame of 1/64 second is exact in binary, so 64 frames add up to exactly 1 second. With a
    // step such as 1/60 rounding could cost the wait test an extra frame.
    void SetUp() override { platform::Engine::Init(platform::EngineConfig{true, 1.0 / 64}); }
    // The screen size is static and one of the tests writes it, so it is reset here along with the
    // engine.
    void TearDown() override {
        platform::Engine::Shutdown();
        platform::Screen::Reset();
    }
};

} // namespace

TEST_F(UtilEngineTest, WaitEndsOnceItsGameTimeHasPassed) {
    const std::pair<float, int> cases[] = {{1.0f, 64}, {0.5f, 32}, {0.25f, 16}};
    for (const auto& [seconds, expectedFrames] : cases) {
        SCOPED_TRACE(seconds);
        auto* owner = platform::GameObject::Create("waiter");
        const platform::TaskRef wait = platform::StartTask(owner, Util::Wait(seconds));
        int frames = 0;
        // The limit of 1000 frames keeps a wait that never finishes from hanging the run; the
        // frame count then fails the check below.
        while (!wait.IsDone() && frames < 1000) {
            platform::Engine::RunFrame();
            ++frames;
        }
        EXPECT_EQ(frames, expectedFrames);
        EXPECT_TRUE(wait.Succeeded());
        platform::GameObject::Destroy(owner);
    }
}

TEST_F(UtilEngineTest, QuitApplicationAsksTheEngineToStop) {
    EXPECT_FALSE(platform::Engine::QuitRequested());
    // Quitting is a request that can be read back afterwards; the engine itself is still shut down
    // by TearDown.
    Util::QuitApplication();
    EXPECT_TRUE(platform::Engine::QuitRequested());
}

TEST_F(UtilEngineTest, PerceivedOrientationReadsTheScreen) {
    platform::Screen::width = 1920;
    platform::Screen::height = 1080;
    EXPECT_EQ(Util::GetPerceivedOrientation(), ScreenOrientation::Landscape);
    // Only the width changes, which makes the screen 1080 by 1080, and a square counts as
    // portrait.
    platform::Screen::width = 1080;
    EXPECT_EQ(Util::GetPerceivedOrientation(), ScreenOrientation::Portrait);
}
