#include "engine/host/host.h"

#include <deque>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/core/scene.h"
#include "engine/host/host_text.h"

namespace engine {
namespace {

struct Callback {
    std::string method;
    std::string text;
};

struct HostState {
    std::unique_ptr<HostBridge> bridge;
    std::deque<Callback> pending;
    Host::Receiver receiver;
    // Tells a receiver's connection whether its receiver is still the one installed.
    unsigned long long receiverGeneration = 0;
    bool quitRequested = false;
};

HostState& State() {
    static HostState state;
    return state;
}

}  // namespace

void Host::Install(std::unique_ptr<HostBridge> bridge) {
    State().bridge = std::move(bridge);
}

HostBridge* Host::Get() {
    return State().bridge.get();
}

void Host::Post(std::string method, std::string text) {
    State().pending.push_back({std::move(method), std::move(text)});
}

std::size_t Host::PendingCount() {
    return State().pending.size();
}

Connection Host::SetReceiver(Receiver receiver) {
    HostState& state = State();
    state.receiver = std::move(receiver);
    const unsigned long long generation = ++state.receiverGeneration;
    return Connection([generation] {
        HostState& s = State();
        if (s.receiverGeneration != generation) return;
        s.receiver = nullptr;
    });
}

bool Host::HasReceiver() {
    return static_cast<bool>(State().receiver);
}

void Host::DeliverPending(float seconds) {
    HostState& state = State();
    if (state.bridge) state.bridge->Update(seconds);
    // Only what was posted before this turn: a handler's own host calls answer on a later frame.
    std::deque<Callback> batch;
    batch.swap(state.pending);
    for (const Callback& callback : batch) {
        if (!state.receiver) {
            log::Warn("host: callback {}({}) has no receiver; dropped", ShownHostText(callback.method),
                      ShownHostText(callback.text));
            continue;
        }
        // A copy, so that a handler that replaces the receiver does not destroy the one running.
        const Receiver receiver = state.receiver;
        receiver(callback.method, callback.text);
    }
}

void Host::Attach(Scene& scene) {
    scene.AddSystem(FramePhase::Input, [](float seconds) { DeliverPending(seconds); });
}

void Host::RequestQuit() {
    State().quitRequested = true;
}

bool Host::QuitRequested() {
    return State().quitRequested;
}

// A new run has no host, no pending callback and no receiver.
[[maybe_unused]] static const bool kHostResetRegistered = process_reset::OnReset([] { Host::Reset(); });

void Host::Reset() {
    HostState& state = State();
    state.bridge.reset();
    state.pending.clear();
    state.receiver = nullptr;
    ++state.receiverGeneration;
    state.quitRequested = false;
}

}  // namespace engine
