// Task start, resumption, waits and ends. Tasks run on the frame loop's thread only; the shared state lets
// handles outlive both the task and its owner.
#include "platform/engine/Task.h"

#include <limits>
#include <utility>

#include "platform/engine/EngineState.h"

namespace zorbalo::platform {

using detail::State;
using detail::TaskState;
using Status = TaskState::Status;

namespace detail {

std::string TaskState::DisplayName() const {
    if (!name.empty()) return name;
    std::string_view where = file;
    if (const size_t slash = where.find_last_of('/'); slash != std::string_view::npos)
        where.remove_prefix(slash + 1);
    if (owner) return fmt::format("Task started at {}:{} on {}", where, line, owner->name);
    return fmt::format("Task started at {}:{}", where, line);
}

void EngineState::StartTask(const std::shared_ptr<TaskState>& task, GameObject* owner) {
    if (!owner || owner->dying_) {
        Log::Errorf("{}: not started, {}", task->DisplayName(),
                    owner ? "its object is being freed" : "no owner");
        task->status = Status::Stopped;
        auto frame = std::exchange(task->handle, {});
        CallbackScope scope(*this);
        frame.destroy();
        return;
    }
    task->owner = owner;
    task->ownerIndex = owner->tasks_.size();
    owner->tasks_.push_back(task);
    task->status = Status::Running;
    Resume(task.get());
}

void EngineState::Resume(TaskState* task) {
    {
        CallbackScope scope(*this);
        task->handle.resume();
    }
    if (task->handle && task->handle.done()) Finish(task);
}

void EngineState::Finish(TaskState* task) {
    const std::shared_ptr<TaskState> keep = task->shared_from_this();
    {
        CallbackScope scope(*this);
        std::exchange(task->handle, {}).destroy();
    }
    if (task->status == Status::Running) task->status = Status::Done;
    if (GameObject* owner = std::exchange(task->owner, nullptr)) {
        auto& list = owner->tasks_;
        const size_t i = task->ownerIndex;
        if (i + 1 != list.size()) {
            list[i] = std::move(list.back());
            list[i]->ownerIndex = i;
        }
        list.pop_back();
    }
    ResumeAwaiters(task);
}

void EngineState::ResumeAwaiters(TaskState* task) {
    const auto awaiters = std::move(task->awaiters);
    task->awaiters.clear();
    for (const auto& weak : awaiters) {
        const std::shared_ptr<TaskState> waiter = weak.lock();
        if (!waiter || !waiter->handle || waiter->waitingOn != task) continue;
        waiter->waitingOn = nullptr;
        Resume(waiter.get());
    }
}

void EngineState::EndTask(const std::shared_ptr<TaskState>& task, bool resumeAwaiters) {
    if (!task->handle) return;
    task->status = Status::Stopped;
    if (resumeAwaiters && !task->awaiters.empty()) {
        task->name = task->DisplayName(); // while the owner's name can still be read
        endedTasks.push_back(task);
    } else {
        task->awaiters.clear();
    }
    task->owner = nullptr;
    CallbackScope scope(*this);
    std::exchange(task->handle, {}).destroy();
}

void EngineState::ResumeAwaitersOfEndedTasks() {
    while (!endedTasks.empty()) {
        const auto ended = std::move(endedTasks);
        endedTasks.clear();
        for (const auto& task : ended) {
            bool anyone = false;
            for (const auto& weak : task->awaiters) {
                const auto waiter = weak.lock();
                anyone = anyone || (waiter && waiter->handle && waiter->waitingOn == task.get());
            }
            if (anyone) Log::Errorf("{}: ended early, its object was destroyed", task->name);
            ResumeAwaiters(task.get());
        }
    }
}

void EngineState::AddWait(TaskState* task, double seconds, const std::function<bool()>* condition) {
    waiting.push_back({task->shared_from_this(), Time::frameCount + 1, Time::time, seconds, condition});
}

bool EngineState::WaitIsOver(FrameWait& wait) {
    // A nanosecond of slack, so that steps that are not exact in binary (1/60 s) still add up to whole
    // seconds.
    constexpr double slack = 1e-9;
    if (Time::frameCount < wait.firstFrame || Time::time - wait.since + slack < wait.seconds) return false;
    if (!wait.condition) return true;
    CallbackScope scope(*this);
    try {
        return (*wait.condition)();
    } catch (...) {
        wait.task->resumeError = std::current_exception();
        return true;
    }
}

void EngineState::ResumeWaitingTasks() {
    // Resumed tasks add their next waits to `waiting`; those go after the older waits still pending.
    std::vector<FrameWait>& now = waitingScratch;
    now.swap(waiting);
    size_t kept = 0;
    for (size_t i = 0; i < now.size(); ++i) {
        FrameWait& wait = now[i];
        TaskState* task = wait.task.get();
        if (!task->handle) continue; // ended with its owner
        if (!WaitIsOver(wait)) {
            if (kept != i) now[kept] = std::move(wait);
            ++kept;
            continue;
        }
        const std::shared_ptr<TaskState> hold = std::move(wait.task);
        Resume(task);
    }
    now.erase(now.begin() + static_cast<std::ptrdiff_t>(kept), now.end());
    if (!now.empty()) {
        now.insert(now.end(), std::make_move_iterator(waiting.begin()),
                   std::make_move_iterator(waiting.end()));
        waiting.clear();
        waiting.swap(now);
    }
}

Task TaskPromise::get_return_object() {
    auto task = std::make_shared<TaskState>();
    task->handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
    state = task.get();
    return Task(std::move(task));
}

void TaskPromise::unhandled_exception() {
    state->status = Status::Failed;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Errorf("{}: {}", state->DisplayName(), e.what());
    } catch (...) {
        Log::Errorf("{}: unknown exception", state->DisplayName());
    }
}

TaskAwaiter TaskPromise::await_transform(Task&& task) {
    return await_transform(task);
}

TaskAwaiter TaskPromise::await_transform(Task& task) {
    // The Task value keeps its state, so the caller can still ask it IsDone().
    std::shared_ptr<TaskState> sub = task.state_;
    if (sub && sub->status == Status::NotStarted) {
        sub->name = "Sub-task of " + state->DisplayName();
        State().StartTask(sub, state->owner);
    }
    return TaskAwaiter(std::move(sub));
}

bool TaskAwaiter::await_ready() const noexcept {
    return !target_ || target_->Ended();
}

bool TaskAwaiter::await_suspend(std::coroutine_handle<TaskPromise> waiter) {
    TaskState* self = waiter.promise().state;
    if (target_.get() == self) {
        Log::Errorf("{}: a task cannot await itself", self->DisplayName());
        return false;
    }
    self->waitingOn = target_.get();
    target_->awaiters.push_back(self->weak_from_this());
    return true;
}

} // namespace detail

bool TaskRef::IsDone() const {
    return !state_ || state_->Ended();
}
bool TaskRef::Succeeded() const {
    return state_ && state_->status == Status::Done;
}

bool Task::IsDone() const {
    return !state_ || state_->Ended();
}

TaskRef StartTask(GameObject* owner, Task task, std::string_view name, CallSite where) {
    std::shared_ptr<TaskState> state = std::move(task.state_);
    if (!state) return {};
    state->name = std::string(name);
    state->file = where.file;
    state->line = where.line;
    State().StartTask(state, owner);
    return TaskRef(std::move(state));
}

void NextFrame::await_suspend(std::coroutine_handle<detail::TaskPromise> waiter) const {
    State().AddWait(waiter.promise().state, 0.0, nullptr);
}

void Seconds::await_suspend(std::coroutine_handle<detail::TaskPromise> waiter) const {
    State().AddWait(waiter.promise().state, seconds, nullptr);
}

void WaitUntil::await_suspend(std::coroutine_handle<detail::TaskPromise> waiter) {
    waiter_ = waiter.promise().state;
    State().AddWait(waiter_, -std::numeric_limits<double>::infinity(), &condition_);
}

void WaitUntil::await_resume() const {
    if (waiter_ && waiter_->resumeError) std::rethrow_exception(std::exchange(waiter_->resumeError, nullptr));
}

} // namespace zorbalo::platform
