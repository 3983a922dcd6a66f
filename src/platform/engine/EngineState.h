// The engine's internal state and the steps of a frame, shared by Engine.cpp, GameObject.cpp and Task.cpp.
// Not for use outside src/platform/engine/.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace zorbalo::platform::detail {

struct TaskState : std::enable_shared_from_this<TaskState> {
    enum class Status { NotStarted, Running, Done, Failed, Stopped };

    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    // A Task that was never started still owns its frame.
    ~TaskState() {
        if (handle) handle.destroy();
    }

    bool Ended() const {
        return status == Status::Done || status == Status::Failed || status == Status::Stopped;
    }
    // The name for the log: the one given, else where it was started and on which object.
    std::string DisplayName() const;

    std::coroutine_handle<TaskPromise> handle; // null once the frame is gone
    Status status = Status::NotStarted;
    GameObject* owner = nullptr;
    size_t ownerIndex = 0; // place in owner->tasks_
    std::string name;
    const char* file = "";
    unsigned line = 0;
    TaskState* waitingOn = nullptr;                 // the task this one awaits, if any
    std::vector<std::weak_ptr<TaskState>> awaiters; // tasks awaiting this one
    std::exception_ptr resumeError;                 // thrown by a wait condition, rethrown at the co_await
};

// A task waiting for frames, game time or a condition; all three are the same check.
struct FrameWait {
    std::shared_ptr<TaskState> task;
    int64_t firstFrame = 0; // looked at from this frame on
    double since = 0.0;     // Time::time when the wait began
    double seconds = 0.0;
    const std::function<bool()>* condition = nullptr; // lives in the waiting coroutine's frame
};

struct EndOfFrameHook {
    int id = 0;
    bool removed = false;
    std::shared_ptr<std::function<void()>> run; // shared so a hook that adds hooks does not move itself
};

struct EngineState {
    // Counts hooks and tasks running, so that nothing frees objects underneath them.
    struct CallbackScope {
        explicit CallbackScope(EngineState& s) : state(s) { ++state.callbackDepth; }
        ~CallbackScope() { --state.callbackDepth; }
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;
        EngineState& state;
    };

    // Runs user code; an exception is logged as "<what> <subject>: <message>" and swallowed.
    template <class F> void Guarded(std::string_view what, std::string_view subject, F&& f) {
        CallbackScope scope(*this);
        try {
            f();
        } catch (const std::exception& e) {
            Log::Errorf("{} {}: {}", what, subject, e.what());
        } catch (...) {
            Log::Errorf("{} {}: unknown exception", what, subject);
        }
    }

    bool CanFreeNow() const { return !frameRunning && callbackDepth == 0; }

    // The frame's steps (Engine.h).
    void RunPendingStarts();
    void RunUpdates();
    void ResumeWaitingTasks();
    void FreeDestroyed();
    void RunEndOfFrameHooks();
    void LoadSceneNow(const std::string& name);

    // Runs the subtree's OnDestroy hooks, ends its tasks and frees it. With resumeAwaiters, tasks awaiting
    // the ended tasks resume afterwards (not during shutdown, where everything goes).
    void FreeTree(GameObject* root, bool resumeAwaiters);
    // Every object, OnDestroy hooks and all, until none is left (hooks may create more).
    void FreeAll();
    void CollectComponentsInTreeOrder(std::vector<Component*>& out) const;
    void CollectChildrenFirst(GameObject* object, std::vector<GameObject*>& out, bool onlyNotDying) const;
    void RebuildUpdateList();
    void AppendUpdatable(GameObject* object);

    // Tasks.
    void StartTask(const std::shared_ptr<TaskState>& task, GameObject* owner);
    void Resume(TaskState* task);
    void Finish(TaskState* task);
    void ResumeAwaiters(TaskState* task);
    void EndTask(const std::shared_ptr<TaskState>& task, bool resumeAwaiters);
    void ResumeAwaitersOfEndedTasks();
    void AddWait(TaskState* task, double seconds, const std::function<bool()>* condition);
    bool WaitIsOver(FrameWait& wait);

    EngineConfig config;
    std::vector<std::unique_ptr<GameObject>> roots;

    std::vector<Component*> pendingStarts;
    struct StartEntry {
        int order;
        uint64_t creation;
        Component* component;
    };
    std::vector<StartEntry> startBatch;

    // Started components with an Update, in tree order; rebuilt before step 3 when the tree changed.
    std::vector<Component*> updateList;
    bool updateListDirty = true;
    // TreeVersion.h: raised by every change to the tree's shape.
    uint64_t treeVersion = 1;

    std::vector<FrameWait> waiting;
    std::vector<FrameWait> waitingScratch;
    std::vector<std::shared_ptr<TaskState>> endedTasks; // ended with their owner, awaiters not resumed yet

    std::vector<ObjectRef> destroyQueue;
    std::vector<EndOfFrameHook> endOfFrameHooks;
    int nextHookId = 1;
    bool runningEndOfFrameHooks = false;

    std::map<std::string, std::function<void()>, std::less<>> scenes;
    std::string activeScene;
    std::optional<std::string> pendingScene;

    uint64_t nextCreationOrder = 1;
    int callbackDepth = 0;
    bool frameRunning = false;
    bool quitRequested = false;
    bool paused = false;
};

EngineState& State();

} // namespace zorbalo::platform::detail
