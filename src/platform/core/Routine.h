// Timed routines: C++20 coroutines owned by a behaviour and resumed by the engine's
// RoutineScheduler between frames. A routine body uses
//   co_await WaitSeconds{s};  co_await NextFrame{};  co_await EndOfFrame{};
//   co_await WaitUntil{pred};
// and is started with Behaviour::startRoutine, which runs it up to its first wait at once.
#pragma once
#include <coroutine>
#include <exception>
#include <functional>

namespace rz {

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Until };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0;  // app clock time for Seconds
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        double now = 0;  // app clock, updated by the scheduler before each resume
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_{};
};

namespace detail {
template <class Self>
struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { static_cast<Self*>(this)->fill(h.promise()); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the routine phase of the first frame whose app clock is at least now + seconds.
struct WaitSeconds : detail::WaitAwaiter<WaitSeconds> {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    void fill(Routine::promise_type& p) {
        p.wait = {WaitKind::Seconds, p.now + seconds, {}};
    }
};

// Resumes in the routine phase of the next frame.
struct NextFrame : detail::WaitAwaiter<NextFrame> {
    void fill(Routine::promise_type& p) { p.wait = {WaitKind::NextFrame, 0, {}}; }
};

// Resumes after this frame has been drawn.
struct EndOfFrame : detail::WaitAwaiter<EndOfFrame> {
    void fill(Routine::promise_type& p) { p.wait = {WaitKind::EndOfFrame, 0, {}}; }
};

// Tests the condition once per frame (from the next frame on) and resumes when it holds.
struct WaitUntil : detail::WaitAwaiter<WaitUntil> {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    void fill(Routine::promise_type& p) { p.wait = {WaitKind::Until, 0, std::move(predicate)}; }
};

}  // namespace rz
