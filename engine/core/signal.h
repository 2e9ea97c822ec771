#pragma once
// Multicast events. Listeners run in the order they were added; a raise works on a snapshot, so a
// listener added or removed (Disconnect) during a raise does not change that raise: the game's events
// behave so. What a raise never does is call a listener whose subscriber is gone: a Connection destroyed
// or assigned over, or an owner-bound subscription whose owner was destroyed, is skipped at once, even in
// the raise under way. (So let a Connection's destructor end a subscription of an object that is going;
// an explicit Disconnect() in a destructor would still be called by a raise in progress.)
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Connection {
  public:
    Connection() = default;
    // `disconnect` runs once: on Disconnect(), or when the connection is destroyed or assigned over.
    explicit Connection(std::function<void()> disconnect)
        : end_([d = std::move(disconnect)](bool) {
              if (d) d();
          }) {}
    // `end` is told whether the subscriber is gone (destroyed or assigned over) or just disconnects.
    explicit Connection(std::function<void(bool subscriberGone)> end) : end_(std::move(end)) {}
    Connection(Connection&& o) noexcept : end_(std::move(o.end_)) { o.end_ = nullptr; }
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            End(true);
            end_ = std::move(o.end_);
            o.end_ = nullptr;
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { End(true); }

    void Disconnect() { End(false); }
    // Keeps the subscription for the life of the signal.
    void Release() { end_ = nullptr; }
    bool Connected() const { return static_cast<bool>(end_); }

  private:
    void End(bool subscriberGone) {
        if (end_) {
            auto e = std::move(end_);
            end_ = nullptr;
            e(subscriberGone);
        }
    }
    std::function<void(bool)> end_;
};

template <class... Args>
class Signal {
    struct Slot {
        std::function<void(Args...)> fn;
        std::weak_ptr<void> owner;
        bool owned = false;
        bool removed = false;  // not in later raises
        bool gone = false;     // not even in the raise under way
        bool Callable() const { return !gone && (!owned || !owner.expired()); }
        bool Live() const { return !removed && Callable(); }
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
        return Connection(std::function<void(bool)>([weakSlots, weakSlot](bool subscriberGone) {
            auto s = weakSlot.lock();
            if (!s) return;
            s->removed = true;
            s->gone = s->gone || subscriberGone;
            if (auto slots = weakSlots.lock()) std::erase(*slots, s);
        }));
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
        // Held here, so that a listener may even destroy the signal.
        std::shared_ptr<Slots> slots = slots_;
        if (slots->empty()) return;
        const Slots snapshot = *slots;
        bool expired = false;
        for (const auto& s : snapshot) {
            if (s->Callable()) s->fn(args...);
            expired = expired || !s->Live();
        }
        if (expired) std::erase_if(*slots, [](const std::shared_ptr<Slot>& s) { return !s->Live(); });
    }

    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const auto& s : *slots_)
            n += s->Live() ? 1 : 0;
        return n;
    }
    // Removes every listener; a raise under way still calls them, as for Disconnect.
    void DisconnectAll() {
        for (auto& s : *slots_)
            s->removed = true;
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
