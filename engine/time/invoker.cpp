#include "engine/time/invoker.h"

#include <algorithm>

#include "engine/time/time.h"

namespace engine {
namespace {
// A repeating call that fell far behind (a very long frame) catches up at most this many times.
constexpr int kMaxCatchUp = 1000;
}  // namespace

void Invoker::Add(Component& owner, std::string name, double at, double period, std::function<void()> fn) {
    auto c = std::make_unique<Call>();
    c->owner = &owner;
    c->ownerRaw = &owner;
    c->name = std::move(name);
    c->at = at;
    c->period = period;
    c->fn = std::move(fn);
    c->order = nextOrder_++;
    calls_.push_back(std::move(c));
}

void Invoker::Cancel(const Component& owner, std::string_view name) {
    for (auto& c : calls_)
        if (c->ownerRaw == &owner && c->name == name) c->cancelled = sweep_ = true;
}

void Invoker::CancelAll(const Component& owner) {
    for (auto& c : calls_)
        if (c->ownerRaw == &owner) c->cancelled = sweep_ = true;
}

bool Invoker::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const auto& c) { return c->Live() && c->ownerRaw == &owner && c->name == name; });
}

std::size_t Invoker::Count() const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [](const auto& c) { return c->Live(); }));
}

void Invoker::Tick(double now) {
    due_.clear();
    for (auto& c : calls_) {
        if (!c->Live())
            sweep_ = true;
        else if (Time::Reached(c->at, now))
            due_.push_back(c.get());
    }
    auto earlier = [](const Call* a, const Call* b) {
        return a->at != b->at ? a->at < b->at : a->order < b->order;
    };
    if (!std::is_sorted(due_.begin(), due_.end(), earlier)) std::sort(due_.begin(), due_.end(), earlier);
    // A callback may cancel any call or add new ones; nothing is removed until every due call has fired.
    for (Call* c : due_) {
        for (int n = 0; n < kMaxCatchUp && c->Live() && Time::Reached(c->at, now); ++n) {
            if (c->period == 0) {
                c->at = now;  // due again next frame, however long or short that frame is
                c->fn();
                break;
            }
            if (c->period < 0)
                c->cancelled = sweep_ = true;
            else
                c->at += c->period;
            c->fn();
        }
    }
    due_.clear();
    if (sweep_) {
        sweep_ = false;
        std::erase_if(calls_, [](const auto& c) { return !c->Live(); });
    }
}

}  // namespace engine
