#pragma once
// Small helpers shared by the tween tests.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/tween/tween_manager.h"

namespace tween_testing {

// Steps the manager by `seconds` in frames of `step` (binary-exact by default, so times add up exactly).
inline void Advance(engine::TweenManager& manager, float seconds, float step = 0.125f) {
    while (seconds > 1e-6f) {
        const float dt = std::min(step, seconds);
        manager.Update(dt);
        seconds -= dt;
    }
}

// A float the tests tween, reached through a getter and a setter as game values are.
struct Value {
    float v = 0;
    std::function<float()> Get() {
        return [this] { return v; };
    }
    std::function<void(float)> Set() {
        return [this](float x) { v = x; };
    }
};

// Records callbacks in order.
struct Log {
    std::vector<std::string> calls;
    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), what));
    }
};

}  // namespace tween_testing
