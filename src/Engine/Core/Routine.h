#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class Component;
struct RoutineState;

/// A timed step routine: a C++20 coroutine that a component starts and that ends with it. Pass its arguments
/// by value, and never make a capturing lambda a coroutine (the captures die with the lambda).
///
///     Engine::Routine Counter::RaiseTargetLater() {
///         co_await Engine::Seconds(targetReachedDelay);
///         onTargetReached(currValue);
///     }
class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

    /// Awaiting a routine starts it on the same owner and resumes when it has finished.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<promise_type> awaiting);
    void await_resume() const {}

private:
    Handle handle_;
};

/// A started routine, for stopping it. Reads as done once it has finished or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool Done() const;
    explicit operator bool() const { return state_ && !Done(); }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

    /// Awaiting a handle waits until that routine is done.
    bool await_ready() const noexcept { return Done(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> awaiting);
    void await_resume() const {}

private:
    std::shared_ptr<RoutineState> state_;
};

/// Waits this many seconds of game time. A zero wait resumes on a later frame.
struct Seconds {
    explicit Seconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const {}
};

/// Waits for the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const {}
};

/// Tests the condition once a frame and resumes on the first frame it holds (not at once). Name it as a local and
/// await that (`Until ready(f); co_await ready;`): this compiler may destroy a temporary awaiter's callable twice.
struct Until {
    explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const {}
};

}  // namespace Engine
