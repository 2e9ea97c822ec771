#include "engine/time/invoker.h"

#include <algorithm>

namespace engine {
namespace {
// A repeating call that fell far behind (a very long frame) catches up at most this many times.
constexpr int kMaxCatchUp = 1000;
}  // namespace

void Invoker::Add(Component& owner, std::string name, double at, double period, std::function<void()> fn) {
    auto c = std::make_shared<Call>();
    c->owner = &owner;
    c->ownerRaw = &owner;
    c->name = std::move(name);
    c->at = at;
    c->period = period;
    c->fn = std::move(fn);
    calls_.push_back(std::move(c));
}

void Invoker::Cancel(const Component& owner, std::string_view name) {
    for (auto& c : calls_)
        if (c->ownerRaw == &owner && c->name == name) c->cancelled = true;
}

void Invoker::CancelAll(const Component& owner) {
    for (auto& c : calls_)
        if (c->ownerRaw == &owner) c->cancelled = true;
}

bool Invoker::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const auto& c) {
        return !c->cancelled && c->owner && c->ownerRaw == &owner && c->name == name;
    });
}

void Invoker::Tick(double now) {
    // Calls added while firing wait for the next frame.
    auto snapshot = calls_;
    std::stable_sort(snapshot.begin(), snapshot.end(), [](const auto& a, const auto& b) { return a->at < b->at; });
    for (auto& c : snapshot) {
        for (int n = 0; n < kMaxCatchUp; ++n) {
            if (c->cancelled || !c->owner || c->at > now + 1e-9) break;
            if (c->period < 0) c->cancelled = true;
            else c->at = c->period > 0 ? c->at + c->period : now + 1e-6;  // period 0: once a frame
            c->fn();
        }
    }
    std::erase_if(calls_, [](const auto& c) { return c->cancelled || !c->owner; });
}

}  // namespace engine
