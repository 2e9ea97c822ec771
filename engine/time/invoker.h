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
    void Add(Component& owner, std::string name, double at, double period, std::function<void()> fn);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    bool IsInvoking(const Component& owner, std::string_view name) const;
    // Fires every call that is due at `now`; a repeating call fires once for each period that passed.
    void Tick(double now);
    std::size_t Count() const { return calls_.size(); }

private:
    struct Call {
        Handle<Component> owner;
        const Component* ownerRaw = nullptr;
        std::string name;
        double at = 0;
        double period = -1;  // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };
    std::vector<std::shared_ptr<Call>> calls_;
};

}  // namespace engine
