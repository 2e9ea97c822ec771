#include "engine/tween/tween_target.h"

#include "engine/core/game_object.h"

namespace engine {

// A transform lives and dies with its game object, so the object's life is the transform's.
TweenTarget::TweenTarget(const Transform& transform)
    : id_(&transform), life_(transform.gameObject().LifeToken()), tracked_(true) {}

}  // namespace engine
