#include "engine/time/routine.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/time/time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    const bool faulted = p.state && p.state->faulted;
    // The outermost routine, or one whose exception ended the whole routine: it is over.
    if (!p.continuation || faulted) {
        if (p.state) p.state->finished = true;
        return std::noop_coroutine();
    }
    // Ended while its awaiter was still starting it: back there, without resuming the awaiter from inside.
    if (p.runningInline) return std::noop_coroutine();
    // Ended after a wait, resumed by the runner: the awaiting routine goes on.
    return p.continuation;
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::Error("routine stopped by an exception: {}", e.what());
    } catch (...) {
        log::Error("routine stopped by an unknown exception");
    }
    if (state) state->faulted = true;
}

bool Routine::Awaiter::await_suspend(Handle parent) noexcept {
    auto& p = child.promise();
    p.state = parent.promise().state;
    p.continuation = parent;
    p.runningInline = true;
    child.resume();
    p.runningInline = false;
    // Suspend the awaiting routine while the awaited one waits, and for good when an exception ended it.
    const bool faulted = p.state && p.state->faulted;
    return !child.done() || faulted;
}

namespace detail {
double RoutineNow() {
    return Time::time();
}
unsigned long long RoutineFrame() {
    return Time::frameCount();
}
}  // namespace detail

}  // namespace engine
