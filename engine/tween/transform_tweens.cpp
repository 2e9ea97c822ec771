/*
 * Turns calls such as move, rotate, scale, jump, path, punch and shake into tween nodes and hands
 * them to the tween manager of the transform's scene. Each creating shortcut pairs a getter with a
 * setter for one world or local value, wraps the pair in a node, and goes through Added, which
 * sets the target and guard before the manager gets it. The getters and setters keep a plain
 * pointer to the transform, so they depend on that guard. The last three functions create nothing
 * and only forward to the same manager.
 */
#include "engine/tween/transform_tweens.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

// Looked up afresh on each call from the scene the object is in now. The const parameter lets
// IsTweening use it as well.
TweenManager& ManagerOf(const Transform& transform) {
    return TweenManager::Of(transform.gameObject().scene());
}

// Every shortcut targets the transform and is guarded by it.
TweenHandle Added(Transform& transform, std::shared_ptr<TweenNode> tween) {
    tween->target = TweenTarget(transform);
    // Kept apart from target because SetTarget on the handle replaces target alone. The accessors
    // hold a raw Transform pointer, so the guard has to go on naming this transform whatever the
    // target becomes.
    tween->guard = TweenTarget(transform);
    return ManagerOf(transform).Add(std::move(tween));
}

template <Tweenable T, class Get, class Set>
TweenHandle Value(Transform& transform, Get get, Set set, T to, float duration) {
    return Added(transform, std::make_shared<ValueTween<T>>(get, set, to, duration));
}

// Vec3 members by axis, for the one-axis moves: the other axes are read afresh on every update, so a
// move of x and a move of y run together.
float& Axis(Vec3& v, int axis) {
    // Returns a reference so that callers can assign through it. Any axis other than 0 or 1 means
    // z.
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

TweenHandle MoveAxis(Transform& transform, int axis, float to, float duration, bool world) {
    Transform* t = &transform;
    // Captures by value, since the tween calls this long after MoveAxis has returned and its
    // parameters are gone.
    auto get = [t, axis, world] {
        Vec3 p = world ? t->position() : t->localPosition();
        return Axis(p, axis);
    };
    auto set = [t, axis, world](float value) {
        Vec3 p = world ? t->position() : t->localPosition();
        // Changes only the local copy; the transform sees nothing until the whole vector is set
        // below.
        Axis(p, axis) = value;
        world ? t->SetPosition(p) : t->SetLocalPosition(p);
    };
    return Value<float>(transform, get, set, to, duration);
}

// Euler angles by the shorter way round: the start is moved by whole turns to within 180 degrees of
// the end, which is the same orientation.
class ShortestEulerTween final : public ValueTween<Vec3> {
  public:
    using ValueTween::ValueTween;

  protected:
    void Prepare(Vec3& start, Vec3& end) override {
        // Only the start is shifted. The end stays as given, so the tween finishes on the
        // requested numbers and not on an equivalent angle a whole turn away.
        start = {Near(start.x, end.x), Near(start.y, end.y), Near(start.z, end.z)};
    }

  private:
    // Returns the angle equivalent to from that lies within half a turn of to. For 350 to 10, the
    // difference of -340 becomes 20, so the start is -10 and the tween runs from -10 up to 10.
    static float Near(float from, float to) {
        // fmod keeps the sign of the difference and yields a size below 360, so a single
        // correction of one turn in either direction is enough.
        float delta = std::fmod(to - from, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        // The <= makes the range exclude -180 but include 180, so an exact half turn runs towards
        // increasing angles: 0 to -180 becomes -360 to -180.
        if (delta <= -180.0f) delta += 360.0f;
        return to - delta;
    }
};

// The common path of the rotation shortcuts. It settles the space first, because the lambdas below
// copy local when they are created, then picks the node type by mode.
TweenHandle Rotate(Transform& transform, Vec3 euler, float duration, RotateMode mode, bool local) {
    Transform* t = &transform;
    // The additive modes name their own space; the others act in the shortcut's.
    if (mode == RotateMode::LocalAxisAdd) local = true;
    // Overrides the caller's choice, so DoLocalRotate with WorldAxisAdd reads and writes the world
    // angles.
    if (mode == RotateMode::WorldAxisAdd) local = false;
    ValueTween<Vec3>::Getter get = [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); };
    ValueTween<Vec3>::Setter set = [t, local](Vec3 e) {
        local ? t->SetLocalEulerAngles(e) : t->SetEulerAngles(e);
    };
    std::shared_ptr<TweenNode> tween;
    if (mode == RotateMode::Fast) {
        tween = std::make_shared<ShortestEulerTween>(get, set, euler, duration);
    } else {
        // No wrapping of the start here, so turns beyond 360 degrees are kept: 0 to 720 passes
        // through all the values between.
        tween = std::make_shared<ValueTween<Vec3>>(get, set, euler, duration);
        // With relative set, euler is an offset from the start angles; FastBeyond360 leaves it
        // false and treats euler as the end. A later SetRelative on the handle overwrites this
        // flag.
        tween->relative = mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd;
    }
    return Added(transform, std::move(tween));
}

// These small factories give the vector shortcuts their accessors. Use the getter and setter of
// the same space together, or the start would be sampled in one space and written in another.
Vec3Getter WorldPosition(Transform* t) {
    return [t] { return t->position(); };
}
Vec3Setter SetWorldPosition(Transform* t) {
    return [t](Vec3 p) { t->SetPosition(p); };
}
Vec3Getter LocalPosition(Transform* t) {
    return [t] { return t->localPosition(); };
}
Vec3Setter SetLocalPosition(Transform* t) {
    return [t](Vec3 p) { t->SetLocalPosition(p); };
}
Vec3Getter LocalScale(Transform* t) {
    return [t] { return t->localScale(); };
}
Vec3Setter SetLocalScale(Transform* t) {
    return [t](Vec3 s) { t->SetLocalScale(s); };
}
Vec3Getter LocalEuler(Transform* t) {
    return [t] { return t->localEulerAngles(); };
}
Vec3Setter SetLocalEuler(Transform* t) {
    return [t](Vec3 e) { t->SetLocalEulerAngles(e); };
}

}  // namespace

TweenHandle DoMove(Transform& transform, Vec3 to, float duration) {
    Transform* t = &transform;
    return Value<Vec3>(transform, WorldPosition(t), SetWorldPosition(t), to, duration);
}
TweenHandle DoMoveX(Transform& transform, float to, float duration) {
    return MoveAxis(transform, 0, to, duration, true);
}
TweenHandle DoMoveY(Transform& transform, float to, float duration) {
    return MoveAxis(transform, 1, to, duration, true);
}
TweenHandle DoMoveZ(Transform& transform, float to, float duration) {
    return MoveAxis(transform, 2, to, duration, true);
}

TweenHandle DoLocalMove(Transform& transform, Vec3 to, float duration) {
    Transform* t = &transform;
    return Value<Vec3>(transform, LocalPosition(t), SetLocalPosition(t), to, duration);
}
TweenHandle DoLocalMoveX(Transform& transform, float to, float duration) {
    return MoveAxis(transform, 0, to, duration, false);
}
TweenHandle DoLocalMoveY(Transform& transform, float to, float duration) {
    return MoveAxis(transform, 1, to, duration, false);
}
TweenHandle DoLocalMoveZ(Transform& transform, float to, float duration) {
    return MoveAxis(transform, 2, to, duration, false);
}

TweenHandle DoScale(Transform& transform, float to, float duration) {
    return DoScale(transform, Vec3{to, to, to}, duration);
}
TweenHandle DoScale(Transform& transform, Vec3 to, float duration) {
    Transform* t = &transform;
    return Value<Vec3>(transform, LocalScale(t), SetLocalScale(t), to, duration);
}

// The final false is only the default space; an additive mode replaces it in Rotate.
TweenHandle DoRotate(Transform& transform, Vec3 eulerDegrees, float duration, RotateMode mode) {
    return Rotate(transform, eulerDegrees, duration, mode, false);
}
TweenHandle DoLocalRotate(Transform& transform, Vec3 eulerDegrees, float duration, RotateMode mode) {
    return Rotate(transform, eulerDegrees, duration, mode, true);
}
TweenHandle DoRotateBy(Transform& transform, Vec3 byDegrees, float duration) {
    return Rotate(transform, byDegrees, duration, RotateMode::WorldAxisAdd, false);
}
TweenHandle DoLocalRotateBy(Transform& transform, Vec3 byDegrees, float duration) {
    return Rotate(transform, byDegrees, duration, RotateMode::LocalAxisAdd, true);
}

// JumpTween raises numJumps to at least 1. With 2 hops, eased progress 0.25 is halfway through the
// first, where 4 * 0.5 * 0.5 = 1 adds the full jumpPower to y.
TweenHandle DoJump(Transform& transform, Vec3 to, float jumpPower, int numJumps, float duration) {
    Transform* t = &transform;
    return Added(transform, std::make_shared<JumpTween>(WorldPosition(t), SetWorldPosition(t), to, jumpPower,
                                                        numJumps, duration));
}
TweenHandle DoLocalJump(Transform& transform, Vec3 to, float jumpPower, int numJumps, float duration) {
    Transform* t = &transform;
    return Added(transform, std::make_shared<JumpTween>(LocalPosition(t), SetLocalPosition(t), to, jumpPower,
                                                        numJumps, duration));
}

// The waypoints should not include the starting position: PathTween puts the value sampled at
// startup in front of them. An empty list therefore leaves a path of that one point.
TweenHandle DoPath(Transform& transform, std::vector<Vec3> waypoints, float duration, PathType type,
                   int resolution) {
    Transform* t = &transform;
    return Added(transform, std::make_shared<PathTween>(WorldPosition(t), SetWorldPosition(t),
                                                        std::move(waypoints), duration, type, resolution));
}
TweenHandle DoLocalPath(Transform& transform, std::vector<Vec3> waypoints, float duration, PathType type,
                        int resolution) {
    Transform* t = &transform;
    return Added(transform, std::make_shared<PathTween>(LocalPosition(t), SetLocalPosition(t),
                                                        std::move(waypoints), duration, type, resolution));
}

namespace {
// The steps are computed now, but they are offsets; the value they are added to is sampled when
// the tween starts. Simultaneous punches on one value do not add up, because each writes its own
// start plus its offset, and one begun mid-swing takes the displaced value as its start.
TweenHandle Punch(Transform& transform, Vec3Getter get, Vec3Setter set, Vec3 punch, float duration,
                  int vibrato, float elasticity) {
    return Added(transform, std::make_shared<VibrationTween>(std::move(get), std::move(set),
                                                             PunchSteps(punch, duration, vibrato, elasticity),
                                                             duration));
}
TweenHandle Shake(Transform& transform, Vec3Getter get, Vec3Setter set, float duration, Vec3 strength,
                  int vibrato, float randomness, bool fadeOut) {
    // Held by reference so that ShakeSteps works on the manager's own generator and not on a copy.
    Random& random = ManagerOf(transform).random();
    return Added(transform,
                 std::make_shared<VibrationTween>(
                     std::move(get), std::move(set),
                     ShakeSteps(duration, strength, vibrato, randomness, fadeOut, random), duration));
}
}  // namespace

TweenHandle DoPunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    return Punch(transform, LocalPosition(t), SetLocalPosition(t), punch, duration, vibrato, elasticity);
}
TweenHandle DoPunchScale(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    return Punch(transform, LocalScale(t), SetLocalScale(t), punch, duration, vibrato, elasticity);
}
// The punch is added to the Euler angles axis by axis, in degrees, not composed as a rotation.
TweenHandle DoPunchRotation(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    return Punch(transform, LocalEuler(t), SetLocalEuler(t), punch, duration, vibrato, elasticity);
}
TweenHandle DoShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato,
                            float randomness, bool fadeOut) {
    Transform* t = &transform;
    return Shake(transform, LocalPosition(t), SetLocalPosition(t), duration, strength, vibrato, randomness,
                 fadeOut);
}
TweenHandle DoShakeScale(Transform& transform, float duration, Vec3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    Transform* t = &transform;
    return Shake(transform, LocalScale(t), SetLocalScale(t), duration, strength, vibrato, randomness,
                 fadeOut);
}
TweenHandle DoShakeRotation(Transform& transform, float duration, Vec3 strength, int vibrato,
                            float randomness, bool fadeOut) {
    Transform* t = &transform;
    return Shake(transform, LocalEuler(t), SetLocalEuler(t), duration, strength, vibrato, randomness,
                 fadeOut);
}

// Reaches only the manager of the scene the transform is in at the time of the call.
int DoKill(Transform& transform, bool complete) {
    return ManagerOf(transform).Kill(transform, complete);
}
int DoComplete(Transform& transform, bool withCallbacks) {
    return ManagerOf(transform).Complete(transform, withCallbacks);
}
bool IsTweening(const Transform& transform) {
    return ManagerOf(transform).IsTweening(transform);
}

}  // namespace engine
