#pragma once
// engine::ResetProcessState() puts every piece of process-wide state, the engine's and the game's, back
// to the value a fresh start of the program finds: models made on first use, classes' static values and
// signals, once-a-run log flags. The headless world calls it before it builds a scene, and the tests'
// main before every test, so a test program passes run whole, shuffled and repeated, not only one case
// per process. (The game includes it as foundation/core/process_reset.h.)
//
// How state registers (do it for every static you add):
//   - A class's public static values: one line at namespace scope in the class's .cpp; it remembers the
//     values as they are at program start and puts those back on every reset (signals lose their
//     listeners):
//         CORVANE_RESET_AT_START(PanelToolShop::toolIndex, PanelToolShop::showTip);
//   - Private static values: the same in the class, declared after them:
//         CORVANE_RESET_MEMBERS_AT_START(videoTool_);
//   - A model made on first use: BaseSingleton models register themselves; a hand-written Instance()
//     returns engine::process_reset::ResettableInstance<T>(make). The reset deletes the model and the
//     next Instance() makes a new one, which reads the store of that time.
//   - Anything else (a cache, a function-local static): engine::process_reset::OnReset(fn), from a
//     static initialiser or from the first use of the state.
// Everything runs on the main thread; no reset runs while a scene is alive.
#include <functional>
#include <memory>
#include <tuple>

#include "engine/core/signal.h"

namespace engine {

void ResetProcessState();

namespace process_reset {

enum class Phase {
    Models,  // first: a model's destructor may still end its subscriptions on static signals
    Values,
};

// Registers `reset`, run by every ResetProcessState() from now on. Returns true (for static initialisers).
bool OnReset(std::function<void()> reset, Phase phase = Phase::Values);

namespace detail {
template <class T>
struct FirstValue {
    explicit FirstValue(T& v) : ref(v), first(v) {}
    void Restore() { ref = first; }
    T& ref;
    T first;
};
template <class... Args>
struct FirstValue<Signal<Args...>> {
    explicit FirstValue(Signal<Args...>& s) : ref(s) {}
    void Restore() { ref.DisconnectAll(); }
    Signal<Args...>& ref;
};
}  // namespace detail

// Remembers the values now (at program start, when called from a static initialiser) and registers
// putting them back.
template <class... T>
bool RememberFirstValues(T&... values) {
    auto firsts = std::make_shared<std::tuple<detail::FirstValue<T>...>>(detail::FirstValue<T>(values)...);
    return OnReset([firsts] { std::apply([](auto&... v) { (v.Restore(), ...); }, *firsts); });
}

// The one instance of T, made by `make` on first use after start or after a reset, and deleted by the
// reset. References to an instance must not outlive a reset.
template <class T, class Make>
T& ResettableInstance(Make make) {
    static T* instance = nullptr;
    [[maybe_unused]] static const bool registered = OnReset(
        [] {
            delete instance;
            instance = nullptr;
        },
        Phase::Models);
    if (!instance) instance = make();
    return *instance;
}

}  // namespace process_reset
}  // namespace engine

#define CORVANE_RESET_CONCAT2(a, b) a##b
#define CORVANE_RESET_CONCAT(a, b) CORVANE_RESET_CONCAT2(a, b)
// Puts these static values back to their program-start values on every ResetProcessState().
#define CORVANE_RESET_AT_START(...)                                                          \
    [[maybe_unused]] static const bool CORVANE_RESET_CONCAT(corvaneResetAtStart, __LINE__) = \
        ::engine::process_reset::RememberFirstValues(__VA_ARGS__)
// The same inside a class, for its private static values (declared after them).
#define CORVANE_RESET_MEMBERS_AT_START(...) \
    static inline const bool corvaneResetAtStart_ = ::engine::process_reset::RememberFirstValues(__VA_ARGS__)
