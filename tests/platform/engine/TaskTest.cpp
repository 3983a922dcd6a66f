// Frame-stepped tasks: the frame at which each kind of wait resumes, the order of resumption, awaiting other
// tasks (ended, ending later, failed, cut short by their owner's destruction), sub-tasks and errors.
#include <stdexcept>

#include "EngineFixture.h"

namespace zorbalo::platform {
namespace {

using Lines = std::vector<std::string>;

// Starts coroutines on owner objects, steps the engine and checks the frame in which each one
// resumes. A started task runs at once up to its first wait; after that, frames drive it until it
// ends, throws, or its owner is destroyed. Tasks report through the journal or through pointers to
// the test's locals, so they must end before those locals go. Failures are read from the fixture's
// caught error lines.
class TaskTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        owner = GameObject::Create("Owner");
    }
    GameObject* owner = nullptr;
};

// Sets its flag when destroyed: shows that a task's locals were cleaned up.
struct Sentinel {
    bool* destroyed;
    // Locals of a coroutine die when it finishes, when it throws, and when it is destroyed while
    // waiting, so the flag covers all three endings.
    ~Sentinel() { *destroyed = true; }
};

Task AfterNextFrame(int64_t* frame) {
    co_await NextFrame{};
    *frame = Time::frameCount;
}
Task AfterTwoNextFrames(int64_t* frame) {
    co_await NextFrame{};
    co_await NextFrame{};
    *frame = Time::frameCount;
}
Task AfterOneSecond(int64_t* frame) {
    // The headless clock moves 1/64 second per frame, so one second from frame 0 ends in frame 64,
    // and from frame 3 in frame 67.
    co_await Seconds{1};
    *frame = Time::frameCount;
}
Task AfterHalfASecondFloat(int64_t* frame) {
    co_await Seconds{0.5f};
    *frame = Time::frameCount;
}
Task AfterZeroSeconds(int64_t* frame) {
    // Even a zero wait gives up the current frame and resumes in the next.
    co_await Seconds{0};
    *frame = Time::frameCount;
}
Task UntilAlreadyTrue(int64_t* frame) {
    // A condition that already holds is not taken at once either: the task resumes one frame
    // later.
    co_await WaitUntil{[] { return true; }};
    *frame = Time::frameCount;
}
Task UntilFrameTen(int64_t* frame) {
    co_await WaitUntil{[] { return Time::frameCount >= 10; }};
    *frame = Time::frameCount;
}

TEST_F(TaskTest, EachWaitResumesAtItsFrame) {
    const struct {
        const char* name;
        Task (*make)(int64_t*);
        int64_t fromOutside; // started before frame 1
        int64_t fromUpdate;  // started in an Update of frame 3
    } cases[] = {
        {"NextFrame", AfterNextFrame, 1, 4},           {"two NextFrames", AfterTwoNextFrames, 2, 5},
        {"Seconds{1}", AfterOneSecond, 64, 67},        {"Seconds{0.5f}", AfterHalfASecondFloat, 32, 35},
        {"Seconds{0}", AfterZeroSeconds, 1, 4},        {"WaitUntil already true", UntilAlreadyTrue, 1, 4},
        {"WaitUntil frame 10", UntilFrameTen, 10, 10},
    };
    // The two members are set after AddComponent but before the first frame, so only hooks that
    // run in a frame may read them.
    struct Starter : Component {
        Task (*make)(int64_t*) = nullptr;
        int64_t* out = nullptr;
        void Update() override {
            if (Time::frameCount == 3) StartCoroutine(make(out));
        }
    };
    for (const auto& c : cases) {
        // Each case needs the frame count to begin at 0 again, since the table holds absolute
        // frame numbers.
        Engine::Reset();
        // Marks a task that has not resumed; 0 would not do, as it is a real frame count.
        int64_t outside = -1;
        int64_t inUpdate = -1;
        GameObject* host = GameObject::Create("Host");
        StartTask(host, c.make(&outside));
        auto* starter = host->AddComponent<Starter>();
        starter->make = c.make;
        starter->out = &inUpdate;
        EXPECT_EQ(outside, -1) << c.name << ": resumed before any frame";
        // Enough for the latest entry in the table, frame 67.
        RunFrames(80);
        EXPECT_EQ(outside, c.fromOutside) << c.name;
        EXPECT_EQ(inUpdate, c.fromUpdate) << c.name;
    }
}

// The name is taken by value so that it lives in the coroutine; a reference to the caller's
// temporary would dangle after the first wait. With zero waits the task ends without waiting for a
// frame.
Task Noting(std::string name, int waits) {
    for (int i = 0; i < waits; ++i)
        co_await NextFrame{};
    Note("{} {}", name, Time::frameCount);
}
Task NotingAfterSeconds(std::string name, double seconds) {
    co_await Seconds{seconds};
    Note("{} {}", name, Time::frameCount);
}

TEST_F(TaskTest, TasksResumeInTheOrderTheyBeganWaiting) {
    StartTask(owner, NotingAfterSeconds("long", 2.0 / 64)); // waits from frame 0
    StartTask(owner, Noting("short", 2));                   // second wait begins in frame 1
    StartTask(owner, Noting("first", 1));
    RunFrames(2);
    // Both "long" and "short" are due in frame 2. What counts is when the current wait began,
    // frame 0 against frame 1, not when the task was started.
    EXPECT_EQ(TakeJournal(), (Lines{"first 1", "long 2", "short 2"}));
}

Task Worker(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await NextFrame{};
    Note("worker ends {}", Time::frameCount);
}
// The handle is held by value, so the waiting task keeps its own copy across frames.
Task AwaitRef(TaskRef other, std::string name) {
    Note("{} waits {}", name, Time::frameCount);
    co_await other;
    Note("{} resumes {}", name, Time::frameCount);
}

TEST_F(TaskTest, AwaitingATaskResumesRightAfterItEndsInTheSameFrame) {
    TaskRef worker = StartTask(owner, Worker(3), "worker");
    StartTask(owner, Noting("bystander", 3)); // its last wait began after the worker's
    // The waiter has a different owner from the worker: awaiting works across objects.
    GameObject* other = GameObject::Create("Other");
    StartTask(other, AwaitRef(worker, "waiter"));
    RunFrames(3);
    // The waiter does not queue for its turn: it resumes as part of the worker's ending, ahead of
    // the bystander that was due in the same frame.
    EXPECT_EQ(TakeJournal(), (Lines{"waiter waits 0", "worker ends 3", "waiter resumes 3", "bystander 3"}));
    EXPECT_TRUE(worker.IsDone());
    EXPECT_TRUE(worker.Succeeded());
}

TEST_F(TaskTest, AwaitingAnEndedTaskContinuesAtOnce) {
    TaskRef done = StartTask(owner, Noting("instant", 0));
    ASSERT_TRUE(done.IsDone());
    StartTask(owner, AwaitRef(done, "waiter"));
    // An empty handle counts as an ended task, so awaiting it does not wait. All five lines appear
    // without a single frame.
    StartTask(owner, AwaitRef(TaskRef{}, "empty"));
    EXPECT_EQ(TakeJournal(),
              (Lines{"instant 0", "waiter waits 0", "waiter resumes 0", "empty waits 0", "empty resumes 0"}));
}

Task ThrowsAfterAFrame(bool* cleaned) {
    Sentinel sentinel{cleaned};
    // This wait gives both waiters time to start awaiting before the failure.
    co_await NextFrame{};
    throw std::runtime_error("kick-off failed");
}

TEST_F(TaskTest, AwaitingATaskThatThrewResumesAndTheFailureIsLoggedOnce) {
    bool cleaned = false;
    TaskRef failing = StartTask(owner, ThrowsAfterAFrame(&cleaned), "kick-off");
    StartTask(owner, AwaitRef(failing, "first"));
    StartTask(owner, AwaitRef(failing, "second"));
    TakeJournal();
    RunFrames(2);
    // The exception is not passed on: both waiters continue normally, in the order they began to
    // await. A waiter that cares has to ask Succeeded.
    EXPECT_EQ(TakeJournal(), (Lines{"first resumes 1", "second resumes 1"}));
    EXPECT_TRUE(cleaned);
    EXPECT_TRUE(failing.IsDone());
    EXPECT_FALSE(failing.Succeeded());
    // One failure gives one line, however many tasks wait for it, and the line opens with the name
    // given at the start.
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(errors.lines[0], "kick-off: kick-off failed");
}

Task WaitsLong(bool* cleaned) {
    Sentinel sentinel{cleaned};
    // 100 seconds are 6400 frames here, far beyond what the test runs, so the task is still
    // waiting when its owner goes.
    co_await Seconds{100};
    Note("never");
}

TEST_F(TaskTest, DestroyingTheOwnerEndsItsTasksAndWakesTheirAwaiters) {
    GameObject* other = GameObject::Create("Other");
    bool awaitedCleaned = false;
    bool loneCleaned = false;
    TaskRef awaited = StartTask(owner, WaitsLong(&awaitedCleaned), "download");
    TaskRef lone = StartTask(owner, WaitsLong(&loneCleaned));
    StartTask(other, AwaitRef(awaited, "waiter"));
    RunFrames(2);
    TakeJournal();

    GameObject::Destroy(owner);
    Engine::RunFrame();
    EXPECT_TRUE(awaitedCleaned);
    EXPECT_TRUE(loneCleaned);
    // Two frames have run, and the owner is freed in the third; the waiter resumes in that same
    // frame because its own owner lives on.
    EXPECT_EQ(TakeJournal(), (Lines{"waiter resumes 3"}));
    EXPECT_TRUE(awaited.IsDone());
    EXPECT_FALSE(awaited.Succeeded());
    EXPECT_TRUE(lone.IsDone());
    // Only the awaited one is worth a line: the other ended silently.
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("download"), std::string::npos);
    // Frames go on after the owner is gone, and none of them resumes an ended task.
    RunFrames(200);
    EXPECT_TRUE(Journal().empty());
}

Task Child(int frames, bool* cleaned) {
    Sentinel sentinel{cleaned};
    for (int i = 0; i < frames; ++i)
        co_await NextFrame{};
    Note("child ends {}", Time::frameCount);
}
Task Parent(bool* childCleaned) {
    // Keeping the child in a local lets the parent ask IsDone after the await; it need not be
    // started on an owner of its own.
    Task child = Child(2, childCleaned);
    co_await child;
    Note("parent resumes {}, child done {}", Time::frameCount, child.IsDone());
    co_await Child(0, childCleaned); // ends before the await: no frame passes
    Note("parent ends {}", Time::frameCount);
}

TEST_F(TaskTest, TaskValuesAwaitedInsideATaskRunAsSubTasks) {
    bool childCleaned = false;
    TaskRef parent = StartTask(owner, Parent(&childCleaned));
    // The child waits through frames 1 and 2, and the parent goes on in frame 2 as soon as it
    // ends. The third frame shows that nothing more is written.
    RunFrames(3);
    EXPECT_EQ(TakeJournal(),
              (Lines{"child ends 2", "parent resumes 2, child done true", "child ends 2", "parent ends 2"}));
    EXPECT_TRUE(parent.Succeeded());
    EXPECT_TRUE(childCleaned);
}

Task ParentOfLongChild(bool* parentCleaned, bool* childCleaned) {
    Sentinel sentinel{parentCleaned};
    // The child is a temporary inside the parent's coroutine, so destroying the waiting parent
    // destroys the child with it.
    co_await Child(1000, childCleaned);
    Note("never");
}

TEST_F(TaskTest, SubTasksEndSilentlyWithTheirOwner) {
    bool parentCleaned = false;
    bool childCleaned = false;
    StartTask(owner, ParentOfLongChild(&parentCleaned, &childCleaned));
    Engine::RunFrame();
    GameObject::Destroy(owner);
    Engine::RunFrame();
    EXPECT_TRUE(parentCleaned);
    EXPECT_TRUE(childCleaned);
    // Being awaited by its own parent does not earn the child an error line, unlike a task awaited
    // from another object.
    EXPECT_TRUE(errors.lines.empty());
    EXPECT_TRUE(Journal().empty());
}

Task CatchesConditionError() {
    try {
        // The condition throws when the engine checks it in frame 1, and the exception comes out
        // of the co_await, where the task can catch it. The return type must be written, since a
        // lambda that only throws would be deduced as void.
        co_await WaitUntil{[]() -> bool { throw std::runtime_error("no score"); }};
    } catch (const std::exception& e) {
        Note("caught {} at {}", e.what(), Time::frameCount);
    }
}
Task ThrowsAtOnce() {
    throw std::logic_error("bad setup");
    // Never reached, but it makes the function a coroutine. Without it the exception would leave
    // the plain call before StartTask got a task.
    co_return;
}

TEST_F(TaskTest, ErrorsInsideTasksAreLoggedOrReachTheTask) {
    StartTask(owner, CatchesConditionError());
    TaskRef bad = StartTask(owner, ThrowsAtOnce());
    EXPECT_TRUE(bad.IsDone());
    ASSERT_EQ(errors.lines.size(), 1u);
    // No name was given at the start, so the line identifies the task by its source file and its
    // owner.
    EXPECT_NE(errors.lines[0].find("TaskTest.cpp"), std::string::npos) << errors.lines[0];
    EXPECT_NE(errors.lines[0].find("on Owner: bad setup"), std::string::npos) << errors.lines[0];
    Engine::RunFrame();
    EXPECT_EQ(TakeJournal(), (Lines{"caught no score at 1"}));
}

TEST_F(TaskTest, TasksCanBeOwnedByAnotherObjectAndHandlesOutliveEverything) {
    struct Launcher : Component {
        GameObject* target = nullptr;
        TaskRef launched;
        void Start() override { launched = StartCoroutine(Noting("mine", 1)); }
        void Update() override {
            // Overwriting the handle does not end the first task: "mine" still writes its line in
            // frame 2.
            if (Time::frameCount == 1) launched = StartTask(target, Noting("theirs", 5));
        }
    };
    auto* launcher = GameObject::Create("Launcher")->AddComponent<Launcher>();
    launcher->target = owner;
    Engine::RunFrame();
    // Copied out while the component is at hand; the copy still answers after the owner and then
    // the whole engine are gone.
    TaskRef theirs = launcher->launched;
    GameObject::Destroy(owner);
    Engine::RunFrame();
    EXPECT_EQ(TakeJournal(), (Lines{"mine 2"}));
    EXPECT_TRUE(theirs.IsDone());
    EXPECT_FALSE(theirs.Succeeded());

    Engine::Shutdown();
    EXPECT_TRUE(theirs.IsDone());
    Task neverStarted = Noting("never", 1);
    EXPECT_FALSE(neverStarted.IsDone());
    Task moved = std::move(neverStarted);
    EXPECT_TRUE(neverStarted.IsDone()); // NOLINT: a moved-from Task is empty
    // Without an owner the task is refused with one error line, and the returned handle already
    // counts as done.
    EXPECT_TRUE(StartTask(nullptr, std::move(moved)).IsDone());
    EXPECT_EQ(errors.CountContaining("no owner"), 1);
    EXPECT_TRUE(Journal().empty());
}

} // namespace
} // namespace zorbalo::platform
