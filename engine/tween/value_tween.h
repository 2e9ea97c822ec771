#pragma once
// The generic tween of one value through a getter and a setter, over float, int, Vec2, Vec3 and Color.
// The getter is read once, when the tween starts (after its delay); the setter is called on every update.
// An int tween rounds to the nearest whole number on the way.
#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>
#include <utility>

#include "engine/core/math.h"
#include "engine/tween/tween_node.h"

namespace engine {

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2> ||
    std::same_as<T, Vec3> || std::same_as<T, Color>;

namespace tween_math {
inline float Add(float a, float b) {
    return a + b;
}
inline int Add(int a, int b) {
    return a + b;
}
inline Vec2 Add(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 Add(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

inline float Sub(float a, float b) {
    return a - b;
}
inline int Sub(int a, int b) {
    return a - b;
}
inline Vec2 Sub(Vec2 a, Vec2 b) {
    return a - b;
}
inline Vec3 Sub(Vec3 a, Vec3 b) {
    return a - b;
}
inline Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

// start + change x f, f being the eased progress (beyond 0..1 for overshooting eases and incremental loops).
inline float Offset(float start, float change, float f) {
    return start + change * f;
}
inline int Offset(int start, int change, float f) {
    return start + static_cast<int>(std::lround(static_cast<float>(change) * f));
}
inline Vec2 Offset(Vec2 start, Vec2 change, float f) {
    return start + change * f;
}
inline Vec3 Offset(Vec3 start, Vec3 change, float f) {
    return start + change * f;
}
inline Color Offset(Color start, Color change, float f) {
    return {start.r + change.r * f, start.g + change.g * f, start.b + change.b * f, start.a + change.a * f};
}
}  // namespace tween_math

template <Tweenable T>
class ValueTween : public TweenNode {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T end, float seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), endArgument_(end) {
        duration = std::max(0.0f, seconds);
    }

    T startValue() const { return start_; }
    T endValue() const { return end_; }

  protected:
    void Startup() override {
        start_ = getter_ ? getter_() : T{};
        end_ = relative ? tween_math::Add(start_, endArgument_) : endArgument_;
        Prepare(start_, end_);
        change_ = tween_math::Sub(end_, start_);
    }

    // A kind may adjust the ends once they are known (a rotation takes the shorter way round).
    virtual void Prepare(T& /*start*/, T& /*end*/) {}

    void Apply(int, float, int toLoop, float toPosition, bool) override {
        float f = EasedProgress(toLoop, toPosition);
        if (loopType == LoopType::Incremental) f += static_cast<float>(toLoop);
        if (setter_) setter_(tween_math::Offset(start_, change_, f));
    }

  private:
    Getter getter_;
    Setter setter_;
    T endArgument_;
    T start_{};
    T end_{};
    T change_{};
};

}  // namespace engine
