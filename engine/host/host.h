#pragma once
// The installed Android host and the queue of its callbacks.
//
// A callback is a method name and one string, addressed to the game's receiver (the game's "SystemNotify").
// Whoever posts one, and whenever, it is delivered at the start of a later frame, never from inside the
// call that caused it: a handler that makes a host call again never runs inside itself. Callbacks go out
// one at a time in the order they were posted; one posted while the queue is being delivered waits for
// the next frame. A callback that finds no receiver is logged and dropped, as the host's message to a
// missing scene object is.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/host/host_bridge.h"

namespace engine {

class Scene;

class Host {
  public:
    using Receiver = std::function<void(const std::string& method, const std::string& text)>;

    // nullptr: no host, as on a build without one; every call of the game goes nowhere.
    static void Install(std::unique_ptr<HostBridge> bridge);
    static HostBridge* Get();

    static void Post(std::string method, std::string text);
    static std::size_t PendingCount();

    // The game's receiver; one at a time, a newer one replaces the older. The connection ends it.
    [[nodiscard]] static Connection SetReceiver(Receiver receiver);
    static bool HasReceiver();

    // One frame's turn: the host's Update, then every callback posted before this call.
    static void DeliverPending(float seconds);
    // Puts DeliverPending at the start of the scene's frame.
    static void Attach(Scene& scene);

    // A host that ends the application (the exit dialog answered "yes") asks for it here; the app's loop
    // reads it.
    static void RequestQuit();
    static bool QuitRequested();

    // Back to the start: no host, no receiver, nothing queued, no quit asked.
    static void Reset();
};

}  // namespace engine
