#include "engine/time/routine.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/time/time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation && p.state && !p.state->faulted) return p.continuation;
    if (p.state) p.state->finished = true;
    return std::noop_coroutine();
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

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    child.promise().state = parent.promise().state;
    child.promise().continuation = parent;
    return child;
}

namespace detail {
double RoutineNow() { return Time::time(); }
unsigned long long RoutineFrame() { return Time::frameCount(); }
}  // namespace detail

}  // namespace engine
