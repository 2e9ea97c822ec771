/*
 * Derives world values by walking up the owners' parents on every call; nothing is cached, so a
 * moved parent shows at once. The setters do the reverse and store only local values.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Mat4 Transform::LocalToWorld() const {
    Mat4 local = LocalMatrix();
    const Transform* p = parent();
    // The parent's matrix stands on the left, so a point goes through the local transform first.
    return p ? p->LocalToWorld() * local : local;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition_ = p ? p->WorldToLocal().TransformPoint(world) : world;
}

Vec3 Transform::eulerAngles() const {
    Vec3 e = localEuler_;
    for (const Transform* p = parent(); p; p = p->parent())
        e += p->localEuler_;
    return e;
}

void Transform::SetEulerAngles(Vec3 world) {
    const Transform* p = parent();
    localEuler_ = p ? world - p->eulerAngles() : world;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent(); p; p = p->parent())
        s = Vec3::Scale(s, p->localScale_);
    return s;
}

}  // namespace engine
