#pragma once
// The listeners of a UI event (a button's onClick, a scroll view's onValueChanged): added at build time
// or at run time, removed by the id AddListener gave, or all at once. A raise works on a snapshot, so a
// listener that adds or removes listeners (its own included) does not change the raise in progress, and
// a removed listener is never called again.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

using ListenerId = int;

template <class... Args>
class UiEvent {
    struct Listener {
        ListenerId id = 0;
        std::function<void(Args...)> fn;
        std::weak_ptr<void> owner;
        bool owned = false;
        bool removed = false;
        bool Live() const { return !removed && (!owned || !owner.expired()); }
    };

  public:
    UiEvent() = default;
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    ListenerId AddListener(std::function<void(Args...)> fn) { return Add(std::move(fn))->id; }
    // A listener that ends by itself when `owner` (a component or object) is destroyed.
    ListenerId AddListener(const Object& owner, std::function<void(Args...)> fn) {
        auto listener = Add(std::move(fn));
        listener->owner = owner.LifeToken();
        listener->owned = true;
        return listener->id;
    }
    void RemoveListener(ListenerId id) {
        for (auto& l : listeners_)
            if (l->id == id) l->removed = true;
        Prune();
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_)
            l->removed = true;
        listeners_.clear();
    }

    void Invoke(Args... args) {
        const auto snapshot = listeners_;
        for (const auto& l : snapshot)
            if (l->Live()) l->fn(args...);
        Prune();
    }

    std::size_t ListenerCount() const {
        return static_cast<std::size_t>(
            std::count_if(listeners_.begin(), listeners_.end(), [](const auto& l) { return l->Live(); }));
    }

  private:
    std::shared_ptr<Listener> Add(std::function<void(Args...)> fn) {
        auto listener = std::make_shared<Listener>();
        listener->id = nextId_++;
        listener->fn = std::move(fn);
        listeners_.push_back(listener);
        return listener;
    }
    void Prune() {
        std::erase_if(listeners_, [](const std::shared_ptr<Listener>& l) { return !l->Live(); });
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
