#pragma once
// Stepwise routines as C++20 coroutines:
//
//   Routine Blink(Image* image) {
//       co_await Wait(0.5f);       // seconds of frame time; shorter than a frame resumes next frame
//       co_await NextFrame();
//       co_await EndOfFrame();     // after the frame was drawn
//       co_await Fade(image);      // another routine, run to its end
//       co_await WaitUntil([&] { return request.done(); });
//   }
//
// A routine is started on a component (Component::StartCoroutine) and belongs to it.
#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

struct RoutineState;

class [[nodiscard]] Routine {
  public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        std::coroutine_handle<> continuation;
        bool runningInline = false;  // being run by the routine that awaits it, up to its first wait

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    bool valid() const { return static_cast<bool>(h_); }
    Handle Release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }

    // Awaiting a routine runs it within the caller's routine, up to its end. The awaited routine runs at
    // once up to its first wait; one that ends without waiting hands back at once too, so a loop over
    // routines that end at once does not grow the stack.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        bool await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const& noexcept { return {h_}; }

  private:
    Handle h_;
};

// What a suspended routine waits for. Filled in by the awaiters, read by the runner. (What the runner
// reads every frame comes first, so that it shares one cache line.)
struct RoutineState {
    enum class Wait { None, Seconds, NextFrame, EndOfFrame, Until };
    Wait wait = Wait::None;
    bool finished = false;
    bool faulted = false;
    unsigned long long waitFrame = 0;     // frame in which the wait began
    double resumeAt = 0;                  // game time, for Seconds
    std::coroutine_handle<> resumePoint;  // innermost suspended routine
    std::function<bool()> until;          // for Until
};

namespace detail {
// The routine runner's view of the present frame, set by the scene.
double RoutineNow();
unsigned long long RoutineFrame();
}  // namespace detail

struct Wait {
    explicit Wait(float seconds_) : seconds(seconds_) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& s = *h.promise().state;
        s.wait = RoutineState::Wait::Seconds;
        s.resumeAt = detail::RoutineNow() + static_cast<double>(seconds);
        s.waitFrame = detail::RoutineFrame();
        s.resumePoint = h;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& s = *h.promise().state;
        s.wait = RoutineState::Wait::NextFrame;
        s.waitFrame = detail::RoutineFrame();
        s.resumePoint = h;
    }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& s = *h.promise().state;
        s.wait = RoutineState::Wait::EndOfFrame;
        s.waitFrame = detail::RoutineFrame();
        s.resumePoint = h;
    }
    void await_resume() const noexcept {}
};

// Polled once a frame (with the other routines) until the condition holds; checked first at once.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition_) : condition(std::move(condition_)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) noexcept {
        auto& s = *h.promise().state;
        s.wait = RoutineState::Wait::Until;
        s.until = std::move(condition);
        s.waitFrame = detail::RoutineFrame();
        s.resumePoint = h;
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
