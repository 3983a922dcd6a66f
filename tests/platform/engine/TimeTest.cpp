// The clock: fixed steps headless, capped real deltas in a window, and a stopwatch that replays identically
// headless.
#include "EngineFixture.h"
#include "platform/engine/Stopwatch.h"

namespace zorbalo::platform {
namespace {

class TimeTest : public EngineTest {};

TEST_F(TimeTest, HeadlessFramesAdvanceByTheFixedStep) {
    EXPECT_EQ(Time::frameCount, 0);
    struct Clock : Component {
        void Update() override { Note("{} {} {}", Time::frameCount, Time::deltaTime, Time::time); }
    };
    GameObject::Create("Clock")->AddComponent<Clock>();
    Engine::RunFrame(5.0); // ignored headless
    Engine::RunFrame(0.0);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"1 0.015625 0.015625", "2 0.015625 0.03125"}));
    EXPECT_EQ(Time::realtimeSinceStartup(), 2.0 / 64);
}

TEST_F(TimeTest, AWindowUsesTheRealDeltaCappedAtAThirdOfASecond) {
    Engine::Init(EngineConfig{.headless = false});
    const struct {
        double real;
        float expected;
    } frames[] = {{0.01, 0.01f}, {2.0, static_cast<float>(1.0 / 3)}, {-1.0, 0.0f}, {0.25, 0.25f}};
    double sum = 0;
    for (const auto& f : frames) {
        Engine::RunFrame(f.real);
        EXPECT_EQ(Time::deltaTime, f.expected) << f.real;
        sum += f.expected;
    }
    EXPECT_NEAR(Time::time, sum, 1e-6);
    EXPECT_EQ(Time::frameCount, 4);
}

TEST_F(TimeTest, StopwatchMeasuresHeadlessFramesExactly) {
    Stopwatch watch = Stopwatch::StartNew();
    EXPECT_TRUE(watch.IsRunning());
    RunFrames(1);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 15); // 15.625 cut off
    RunFrames(63);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1000);
    watch.Stop();
    RunFrames(64);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1000);
    watch.Start();
    RunFrames(32);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1500);
    watch.Restart();
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0);
    watch.Reset();
    EXPECT_FALSE(watch.IsRunning());
}

Task OneSecond(int64_t* frame) {
    co_await Seconds{1};
    *frame = Time::frameCount;
}

TEST_F(TimeTest, StepsThatAreNotExactInBinaryStillMakeWholeSeconds) {
    // Thirty steps of 1/30 s add up to a hair under 1.0 in double.
    Engine::Init(EngineConfig{.headless = true, .fixedStep = 1.0 / 30});
    Stopwatch watch = Stopwatch::StartNew();
    int64_t frame = 0;
    StartTask(GameObject::Create("Timer"), OneSecond(&frame));
    RunFrames(30);
    EXPECT_EQ(frame, 30);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1000);
    RunFrames(3);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1100);
}

TEST_F(TimeTest, ABadFixedStepFallsBackToTheDefault) {
    Engine::Init(EngineConfig{.headless = true, .fixedStep = 0.0});
    Engine::RunFrame();
    EXPECT_EQ(Time::deltaTime, 1.0f / 64);
    EXPECT_EQ(errors.CountContaining("fixed step"), 1);
}

} // namespace
} // namespace zorbalo::platform
