#pragma once
// What a tween acts on, for per-target control (kill, complete, is-tweening) and for lifetime safety.
//
// A target is an identity (an address) and, for scene objects, a weak view of the object's life. A tween
// whose target has been destroyed stops silently at its next update: no callbacks, and nothing touches the
// dead object. A transform and the game object that owns it are different targets (as a transform and its
// object's components are): the transform shortcuts target the transform.
#include <memory>

#include "engine/core/lifetime.h"

namespace engine {

class Transform;

class TweenTarget {
  public:
    TweenTarget() = default;
    TweenTarget(const Object& object) : id_(&object), life_(object.LifeToken()), tracked_(true) {}
    TweenTarget(const Transform& transform);

    // A plain key with no life to watch (a static value, a model outside the scene); it never expires.
    static TweenTarget Key(const void* key) {
        TweenTarget t;
        t.id_ = key;
        return t;
    }

    bool empty() const { return id_ == nullptr; }
    // True once the object it names has been destroyed.
    bool Lost() const { return tracked_ && life_.expired(); }
    // Same identity, both alive.
    bool Matches(const TweenTarget& other) const {
        return id_ != nullptr && id_ == other.id_ && !Lost() && !other.Lost();
    }
    const void* id() const { return id_; }

  private:
    const void* id_ = nullptr;
    std::weak_ptr<void> life_;
    bool tracked_ = false;
};

}  // namespace engine
