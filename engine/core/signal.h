#pragma once
// Multicast events. Listeners run in the order they were added; a raise works on a snapshot, so a
// listener added or removed during a raise does not change that raise. Subscriptions are either an
// RAII Connection or bound to the life of a scene object, so a destroyed subscriber is never called.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& o) noexcept : disconnect_(std::move(o.disconnect_)) { o.disconnect_ = nullptr; }
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            disconnect_ = std::move(o.disconnect_);
            o.disconnect_ = nullptr;
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (disconnect_) {
            auto d = std::move(disconnect_);
            disconnect_ = nullptr;
            d();
        }
    }
    // Keeps the subscription for the life of the signal.
    void Release() { disconnect_ = nullptr; }
    bool Connected() const { return static_cast<bool>(disconnect_); }

private:
    std::function<void()> disconnect_;
};

template <class... Args>
class Signal {
    struct Slot {
        std::function<void(Args...)> fn;
        std::weak_ptr<void> owner;
        bool owned = false;
        bool removed = false;
        bool Live() const { return !removed && (!owned || !owner.expired()); }
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection Connect(std::function<void(Args...)> fn) {
        auto slot = Add(std::move(fn));
        std::weak_ptr<Slots> weakSlots = slots_;
        std::weak_ptr<Slot> weakSlot = slot;
        return Connection([weakSlots, weakSlot] {
            auto slots = weakSlots.lock();
            auto s = weakSlot.lock();
            if (!slots || !s) return;
            s->removed = true;
            std::erase(*slots, s);
        });
    }

    // A subscription that ends by itself when `owner` (an Object) is destroyed.
    template <class Owner>
    void Connect(const Owner& owner, std::function<void(Args...)> fn) {
        auto slot = Add(std::move(fn));
        slot->owner = owner.LifeToken();
        slot->owned = true;
    }

    void operator()(Args... args) const { Raise(args...); }
    void Raise(Args... args) const {
        if (slots_->empty()) return;
        Slots snapshot = *slots_;
        for (const auto& s : snapshot)
            if (s->Live()) s->fn(args...);
        std::erase_if(*slots_, [](const std::shared_ptr<Slot>& s) { return !s->Live(); });
    }

    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const auto& s : *slots_) n += s->Live() ? 1 : 0;
        return n;
    }
    void DisconnectAll() {
        for (auto& s : *slots_) s->removed = true;
        slots_->clear();
    }

private:
    std::shared_ptr<Slot> Add(std::function<void(Args...)> fn) {
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(fn);
        slots_->push_back(slot);
        return slot;
    }

    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace engine
