#pragma once
// The owner of a scene's tweens. It steps every root tween once a frame, in creation order (so where two
// tweens write one property, the later one wins), and lets go of each when it ends.
//
// One manager per scene: Attach(scene) makes it and registers it as a FramePhase::PostUpdate system that
// advances by Time::deltaTime; the scene's systems own it, so it lives exactly as long as its scene.
// Of(scene) finds it (attaching on first use) and Current() is the manager of the current scene. A manager
// can also be made on its own and stepped by hand with Update(dt), as tests and benchmarks do.
//
// Tweens run whether or not their target's object is active. A tween made while the manager is stepping
// (in a callback) gets its first step on the next update. Killing, completing and creating tweens from
// inside any tween's callback is safe.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/random.h"
#include "engine/tween/path.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_kinds.h"
#include "engine/tween/tween_target.h"
#include "engine/tween/value_tween.h"

namespace engine {

class Scene;

class TweenManager {
  public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Attach(Scene& scene);
    static TweenManager& Of(Scene& scene);
    // The manager of Scene::Current(); with no scene, the manager made last (or one kept for the purpose).
    static TweenManager& Current();

    // Steps every root tween by dt seconds, then drops the ones that ended.
    void Update(float dt);

    // The generic tween of a value: reads it through `getter` when it starts, writes it through `setter`.
    template <Tweenable T>
    TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                   std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        return Add(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration));
    }
    // From `from` to `to`, handing each value to `onValue` (a volume, a counter on screen).
    template <Tweenable T>
    TweenHandle Value(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> onValue) {
        return To<T>([from] { return from; }, std::move(onValue), to, duration);
    }
    // Types `fullText` out over `duration`, handing the visible part to `setter` (rich_text.h).
    TweenHandle ToText(std::function<void(const std::string&)> setter, std::string fullText, float duration,
                       bool richText = true);
    TweenHandle ToPath(Vec3Getter getter, Vec3Setter setter, std::vector<Vec3> waypoints, float duration,
                       PathType type = PathType::Linear, int resolution = 10);
    TweenHandle Jump(Vec3Getter getter, Vec3Setter setter, Vec3 endValue, float jumpPower, int numJumps,
                     float duration);
    TweenHandle Punch(Vec3Getter getter, Vec3Setter setter, Vec3 direction, float duration, int vibrato = 10,
                      float elasticity = 1);
    TweenHandle Shake(Vec3Getter getter, Vec3Setter setter, float duration, Vec3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
    SequenceHandle Sequence();

    // Takes any tween in (the shortcuts' own kinds); it gets its first step on the next update.
    TweenHandle Add(std::shared_ptr<TweenNode> tween);

    // Per-target control of root tweens (a tween inside a sequence answers through its sequence). Each
    // acts on the tweens that exist when it is called, not on ones their callbacks create, and returns
    // how many it acted on. Kill with `complete` first jumps each to its end and runs OnComplete; Complete
    // has no effect on endless tweens.
    int Kill(const TweenTarget& target, bool complete = false);
    int Complete(const TweenTarget& target, bool withCallbacks = true);
    bool IsTweening(const TweenTarget& target) const;
    int KillAll(bool complete = false);

    // Root tweens not yet ended (paused and delayed ones included).
    std::size_t ActiveCount() const;
    // The source the shakes draw from; seed it for repeatable shakes.
    Random& random() { return random_; }

  private:
    template <class F>
    int ForTarget(const TweenTarget& target, F act);
    void Sweep();

    std::vector<std::shared_ptr<TweenNode>> tweens_;
    Scene* scene_ = nullptr;
    bool updating_ = false;
    Random random_{0x7ee4};
};

// The same calls on the current manager, so that `Tween::To(...)` reads like the tween libraries it follows.
struct Tween {
    template <Tweenable T>
    static TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        return TweenManager::Current().To<T>(std::move(getter), std::move(setter), endValue, duration);
    }
    template <Tweenable T>
    static TweenHandle Value(T from, T to, float duration,
                             std::type_identity_t<std::function<void(T)>> onValue) {
        return TweenManager::Current().Value<T>(from, to, duration, std::move(onValue));
    }
    static TweenHandle ToText(std::function<void(const std::string&)> setter, std::string fullText,
                              float duration, bool richText = true) {
        return TweenManager::Current().ToText(std::move(setter), std::move(fullText), duration, richText);
    }
    static SequenceHandle Sequence() { return TweenManager::Current().Sequence(); }
    static int Kill(const TweenTarget& target, bool complete = false) {
        return TweenManager::Current().Kill(target, complete);
    }
    static int Complete(const TweenTarget& target, bool withCallbacks = true) {
        return TweenManager::Current().Complete(target, withCallbacks);
    }
    static bool IsTweening(const TweenTarget& target) { return TweenManager::Current().IsTweening(target); }
};

}  // namespace engine
