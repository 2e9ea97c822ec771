#pragma once
// Delayed and repeating calls by name, owned by a component. They fire on game time, keep firing while
// the owner's object is inactive, and stop when the owner is destroyed or the call is cancelled.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {

class Invoker {
  public:
    // `period` < 0: once; 0: once a frame from `at` on; > 0: every `period` seconds from `at` on.
    void Add(Component& owner, std::string name, double at, double period, std::function<void()> fn);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    bool IsInvoking(const Component& owner, std::string_view name) const;
    // Fires every call that is due at `now`, earliest first; a repeating call fires once for each period
    // that passed. Calls added while firing wait for a later frame.
    void Tick(double now);
    // Calls still to fire.
    std::size_t Count() const;

  private:
    struct Call {
        Handle<Component> owner;
        const Component* ownerRaw = nullptr;
        std::string name;
        double at = 0;
        double period = -1;
        std::function<void()> fn;
        unsigned long long order = 0;  // creation order, for calls due at the same moment
        bool cancelled = false;
        bool Live() const { return !cancelled && owner; }
    };
    // Calls are boxed so that a callback adding calls (and so growing the list) leaves them in place.
    std::vector<std::unique_ptr<Call>> calls_;
    std::vector<Call*> due_;  // kept between ticks so that a frame allocates nothing
    unsigned long long nextOrder_ = 0;
    bool sweep_ = false;  // some call is over and waits to be removed
};

}  // namespace engine
