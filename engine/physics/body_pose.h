#pragma once
// What a body shares with its object's transform: the world position and the rotation about z.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine::physics {

struct Pose {
    Vec3 position;    // world; z is the object's and is never changed by physics
    float angle = 0;  // world rotation about z, degrees
    bool operator==(const Pose&) const = default;
};

inline Pose ReadPose(const Transform& t) {
    return {t.position(), t.eulerAngles().z};
}

// Sets the world x, y and z rotation, keeping z and the rotations about x and y. Returns what the
// transform reads back (the local values it stores may round).
inline Pose WritePose(Transform& t, Vec2 position, float angleDegrees) {
    const Vec3 p = t.position();
    t.SetPosition({position.x, position.y, p.z});
    const Vec3 e = t.eulerAngles();
    t.SetEulerAngles({e.x, e.y, angleDegrees});
    return ReadPose(t);
}

inline Vec2 Rotate(Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Active in the hierarchy by the objects' own flags, and not on its way out. Unlike activeInHierarchy
// this is already false for the children while their parent's deactivation hooks run.
inline bool StaysActive(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (!o->activeSelf() || o->destroyPending()) return false;
    return true;
}

void LogNoWorld(const GameObject& object);

}  // namespace engine::physics
