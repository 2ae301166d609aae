#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Host {

/// `co_await NextFrame()` pauses a routine until after the next frame's `Update`.
using NextFrame = std::suspend_always;

/// Work that is spread over frames: a coroutine that returns `Routine`. It does nothing until it is handed to
/// `Behaviour::StartRoutine`, or awaited by another routine, which then waits for its end.
/// A routine outlives the call that made it, so it takes its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine* awaited = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle)
            handle.destroy();
    }

    /// Runs up to the next wait, and returns whether the routine has ended. An error in it is raised from here.
    bool Resume() {
        promise_type& promise = handle.promise();
        if (promise.awaited && !promise.awaited->Resume())
            return false;
        promise.awaited = nullptr;
        handle.resume();
        if (promise.error)
            std::rethrow_exception(promise.error);
        return handle.done();
    }

    bool await_ready() { return Resume(); }
    void await_suspend(Handle waiting) { waiting.promise().awaited = this; }
    void await_resume() {}

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

} // namespace Host
