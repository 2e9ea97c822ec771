#pragma once
// A scene for animation tests: the clock reset, and frames stepped by a binary-exact length so that
// times add up exactly.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_event_receiver.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"

namespace anim_testing {

constexpr float kFrame = 1.0f / 64;

struct AnimWorld {
    AnimWorld() { engine::Time::Reset(); }

    // Frames of `frame` seconds covering `seconds`.
    void Run(float seconds, float frame = kFrame) {
        while (seconds > 1e-6f) {
            const float dt = std::min(frame, seconds);
            scene.Frame(dt);
            seconds -= dt;
        }
    }

    engine::Scene scene;
};

// Records the animation events it is given, in order.
class EventLog : public engine::Component, public engine::AnimationEventReceiver {
  public:
    bool OnAnimationEvent(std::string_view method) override {
        calls.emplace_back(method);
        return handles;
    }
    int Count(std::string_view method) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), method));
    }

    std::vector<std::string> calls;
    bool handles = true;
};

}  // namespace anim_testing
