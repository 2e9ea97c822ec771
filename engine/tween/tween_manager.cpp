/*
 * Keeps a list of root tweens and finds the manager that belongs to a scene. Every factory ends by
 * appending a node to tweens_, and Update steps the nodes in that order. Killing and completing
 * erase nothing: an ended node only has its killed flag set, and Sweep removes it once an Update
 * pass is over. The loops over the list therefore skip killed and nested nodes themselves.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Every live manager, oldest first.
std::vector<TweenManager*>& LiveManagers() {
    // Built on first use, at the latest inside the first manager's constructor, so it is destroyed
    // after the static manager in Current, whose destructor still needs it.
    static std::vector<TweenManager*> live;
    return live;
}

}  // namespace

TweenManager::TweenManager() {
    LiveManagers().push_back(this);
}

TweenManager::~TweenManager() {
    // Going with its scene: nothing is told, as the scene's own teardown runs no hooks.
    std::erase(LiveManagers(), this);
}

TweenManager& TweenManager::Attach(Scene& scene) {
    // A second call for the same scene finds the first manager, so its tweens stay in one list. A
    // manager made by hand has a null scene_ and never matches.
    for (TweenManager* m : LiveManagers())
        if (m->scene_ == &scene) return *m;
    // The system's closure owns the manager: when the scene goes, its systems go, and the manager with them.
    auto manager = std::make_shared<TweenManager>();
    manager->scene_ = &scene;
    // Once this function returns, the closure holds the shared pointer, so the returned reference
    // is good only while the scene keeps the system. The closure ignores the float it is given and
    // reads Time::deltaTime() instead.
    scene.AddSystem(FramePhase::PostUpdate, [manager](float) { manager->Update(Time::deltaTime()); });
    return *manager;
}

TweenManager& TweenManager::Of(Scene& scene) {
    return Attach(scene);
}

TweenManager& TweenManager::Current() {
    if (Scene* scene = Scene::Current()) return Of(*scene);
    auto& live = LiveManagers();
    if (!live.empty()) return *live.back();
    static TweenManager sceneless;  // stepped only by hand: there is no frame to drive it
    return sceneless;
}

void TweenManager::Update(float dt) {
    // A nested pass would step tweens twice and sweep the list while the outer loop is still
    // indexing it.
    if (updating_) {
        log::Warn("tween: Update called from inside a tween callback; ignored");
        return;
    }
    updating_ = true;
    // A negative dt counts as zero, so tweens never run backwards from here.
    dt = std::max(0.0f, dt);
    // Tweens made during this pass wait for the next one; indices stay valid because nothing is removed
    // until the pass is over.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The raw pointer stays good even if a callback adds a tween and the vector reallocates,
        // because the node itself does not move; a reference to the vector's element would dangle.
        TweenNode* tween = tweens_[i].get();
        if (!tween->nested()) tween->Step(dt);
    }
    updating_ = false;
    Sweep();
}

void TweenManager::Sweep() {
    // A nested tween goes too, since its sequence drives it now; from here on this list no longer
    // keeps it alive. The rest keep their order.
    std::erase_if(tweens_, [](const std::shared_ptr<TweenNode>& t) { return t->killed || t->nested(); });
}

TweenHandle TweenManager::Add(std::shared_ptr<TweenNode> tween) {
    // The handle is made first, because the move on the next line leaves tween null.
    TweenHandle handle(tween);
    tweens_.push_back(std::move(tween));
    return handle;
}

TweenHandle TweenManager::ToText(std::function<void(const std::string&)> setter, std::string fullText,
                                 float duration, bool richText) {
    return Add(std::make_shared<TextTween>(std::move(setter), std::move(fullText), duration, richText));
}

TweenHandle TweenManager::ToPath(Vec3Getter getter, Vec3Setter setter, std::vector<Vec3> waypoints,
                                 float duration, PathType type, int resolution) {
    return Add(std::make_shared<PathTween>(std::move(getter), std::move(setter), std::move(waypoints),
                                           duration, type, resolution));
}

TweenHandle TweenManager::Jump(Vec3Getter getter, Vec3Setter setter, Vec3 endValue, float jumpPower,
                               int numJumps, float duration) {
    return Add(std::make_shared<JumpTween>(std::move(getter), std::move(setter), endValue, jumpPower,
                                           numJumps, duration));
}

TweenHandle TweenManager::Punch(Vec3Getter getter, Vec3Setter setter, Vec3 direction, float duration,
                                int vibrato, float elasticity) {
    return Add(std::make_shared<VibrationTween>(std::move(getter), std::move(setter),
                                                PunchSteps(direction, duration, vibrato, elasticity),
                                                duration));
}

TweenHandle TweenManager::Shake(Vec3Getter getter, Vec3Setter setter, float duration, Vec3 strength,
                                int vibrato, float randomness, bool fadeOut) {
    // The steps are drawn from random_ now, not when the tween starts, so the order in which
    // shakes are made decides what each one gets from a given seed.
    return Add(std::make_shared<VibrationTween>(
        std::move(getter), std::move(setter),
        ShakeSteps(duration, strength, vibrato, randomness, fadeOut, random_), duration));
}

SequenceHandle TweenManager::Sequence() {
    auto sequence = std::make_shared<SequenceNode>();
    SequenceHandle handle(sequence);
    tweens_.push_back(std::move(sequence));
    return handle;
}

template <class F>
int TweenManager::ForTarget(const TweenTarget& target, F act) {
    if (target.empty() || target.Lost()) return 0;
    // Only the tweens that exist now: a callback that makes a new tween on the same target keeps it.
    const std::size_t count = tweens_.size();
    int acted = 0;
    for (std::size_t i = 0; i < count; ++i) {
        TweenNode* tween = tweens_[i].get();
        // Ended tweens stay listed until the next sweep, so a second Kill before then does not
        // count them again. Matches is asked afresh for each tween, as an earlier callback may
        // have destroyed the target.
        if (tween->killed || tween->nested() || !tween->target.Matches(target)) continue;
        // Complete refuses endless tweens: with three matches, one of them endless, the result is
        // 2.
        if (act(*tween)) ++acted;
    }
    return acted;
}

int TweenManager::Kill(const TweenTarget& target, bool complete) {
    return ForTarget(target, [complete](TweenNode& t) {
        t.Kill(complete);
        return true;
    });
}

int TweenManager::Complete(const TweenTarget& target, bool withCallbacks) {
    return ForTarget(target, [withCallbacks](TweenNode& t) { return t.Complete(withCallbacks); });
}

bool TweenManager::IsTweening(const TweenTarget& target) const {
    if (target.empty() || target.Lost()) return false;
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<TweenNode>& t) {
        // TargetLost also covers the guard, which Matches does not look at.
        return !t->killed && !t->nested() && !t->TargetLost() && t->target.Matches(target);
    });
}

int TweenManager::KillAll(bool complete) {
    // As in ForTarget, tweens that an OnKill callback adds lie past count and survive.
    const std::size_t count = tweens_.size();
    int acted = 0;
    for (std::size_t i = 0; i < count; ++i) {
        TweenNode* tween = tweens_[i].get();
        if (tween->killed || tween->nested()) continue;
        tween->Kill(complete);
        ++acted;
    }
    return acted;
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return !t->killed && !t->nested() && !t->TargetLost();
    }));
}

}  // namespace engine
