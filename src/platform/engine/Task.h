// Frame-stepped tasks: C++20 coroutines that wait for the next frame, for some game time, for a condition or
// for another task. Every frame-stepped job of the game is one of these, owned by a scene object and ended
// with it.
//
//     Task Blink(Image* image) {
//         for (int i = 0; i < 3; ++i) {
//             image->visible = !image->visible;
//             co_await Seconds{0.25};
//         }
//     }
//     StartTask(gameObject(), Blink(image));
//
// Rules that keep a task safe:
// - Take coroutine parameters by value. A task outlives the statement that started it, so references and
//   string_views into the caller's locals dangle after the first wait.
// - Never write a capturing lambda as a coroutine: the captures live in the lambda object, which is gone by
// the
//   time the task resumes. Write a named function taking the values as parameters instead.
// - A raw pointer kept across a wait may dangle if that object is destroyed meanwhile; keep an ObjectRef (or
//   ComponentRef) and check it after the wait. The owner's own pointers are safe: the task ends with its
//   owner.
//
// Timing (the engine's frame order is in Engine.h): starting a task runs it at once up to its first wait.
// Every wait that depends on frames is first looked at in the step 4 of the frame after the one it began in,
// and tasks resume in the order they began waiting:
// - co_await NextFrame{} resumes in the next frame.
// - co_await Seconds{d} resumes in the first frame at which the game time gone by since the wait began is at
//   least d (with 1/64 steps, Seconds{1} resumes exactly 64 frames later; d <= 0 waits one frame).
// - co_await WaitUntil{condition} checks the condition once per frame from the next frame on, also when it is
//   already true; an exception thrown by the condition is thrown at the co_await.
// - co_await task (a Task value, or a TaskRef from StartTask) continues at once if that task has already
// ended,
//   otherwise right after it ends, in the same frame. A Task value that was not started yet is started owned
//   by the awaiting task's owner. A task that threw, or that ended because its owner was destroyed, counts as
//   ended: the awaiting task goes on (the failure is logged once).
// - An exception escaping a task ends that task and is logged with its name; the game goes on.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

namespace zorbalo::platform {

// Where a task was started, for its log lines. The compiler builtins fill it in at the call site, as
// std::source_location would; clang 14 (used for the fuzz targets) has no std::source_location with this
// standard library.
struct CallSite {
    const char* file = "";
    int line = 0;
    static constexpr CallSite Here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return {file, line};
    }
};


class GameObject;
class Task;

namespace detail {
struct TaskState;
class TaskPromise;

// What `co_await` on a task or a task handle does.
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState> target) : target_(std::move(target)) {}
    bool await_ready() const noexcept;
    bool await_suspend(std::coroutine_handle<TaskPromise> waiter);
    void await_resume() const noexcept {}

private:
    std::shared_ptr<TaskState> target_;
};
} // namespace detail

// A handle to a started task. Cheap to copy and safe to keep after the task ended or its owner was destroyed.
class TaskRef {
public:
    TaskRef() = default;

    // True once the task has ended in any way (and for an empty handle).
    bool IsDone() const;
    // True if the task ran to its end without an exception and was not cut short by its owner's destruction.
    bool Succeeded() const;

    detail::TaskAwaiter operator co_await() const { return detail::TaskAwaiter(state_); }

private:
    friend class Task;
    friend TaskRef StartTask(GameObject*, Task, std::string_view, CallSite);
    explicit TaskRef(std::shared_ptr<detail::TaskState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState> state_;
};

// The return type of every task coroutine. A Task does nothing until it is started (StartTask, or awaited by
// another task); after that the engine owns it.
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise;

    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() = default;

    // True once it has ended; an empty (moved-from) Task counts as done.
    bool IsDone() const;
    // A handle to this task, to keep and await after the Task value is gone.
    TaskRef Ref() const { return TaskRef(state_); }

private:
    friend class detail::TaskPromise;
    friend TaskRef StartTask(GameObject*, Task, std::string_view, CallSite);
    explicit Task(std::shared_ptr<detail::TaskState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState> state_;
};

// Starts `task` owned by `owner` (any live object, not only the caller's) and runs it up to its first wait.
// `name` shows in error logs; without one the log names the place that started it and the owner.
TaskRef StartTask(GameObject* owner, Task task, std::string_view name = {},
                  CallSite where = CallSite::Here());

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::TaskPromise> waiter) const;
    void await_resume() const noexcept {}
};

struct Seconds {
    template <class N>
    requires std::is_arithmetic_v<N>
    constexpr Seconds(N s) : seconds(static_cast<double>(s)) {} // NOLINT: Seconds{2}, Seconds{0.5f}

    double seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::TaskPromise> waiter) const;
    void await_resume() const noexcept {}
};

class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::TaskPromise> waiter);
    void await_resume() const;

private:
    std::function<bool()> condition_;
    detail::TaskState* waiter_ = nullptr;
};

namespace detail {

class TaskPromise {
public:
    Task get_return_object();
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception();

    // A Task value awaited inside a task runs as a sub-task of the same owner.
    TaskAwaiter await_transform(Task&& task);
    TaskAwaiter await_transform(Task& task);
    template <class A> A&& await_transform(A&& awaitable) noexcept { return std::forward<A>(awaitable); }

    TaskState* state = nullptr; // not owning: the state owns the coroutine frame this promise lives in
};

} // namespace detail
} // namespace zorbalo::platform
