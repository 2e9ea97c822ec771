#pragma once
// Local position, Euler rotation and scale of a scene object, with world values derived from the parents.
#include "engine/core/math.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Mat4 LocalMatrix() const { return Mat4::TRS(localPosition_, localEuler_, localScale_); }
    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const { return LocalToWorld().InverseAffine(); }

    Vec3 position() const { return LocalToWorld().Translation(); }
    void SetPosition(Vec3 world);
    // World rotation as the sum of the Euler angles up the chain: exact for turns about one axis,
    // which is how the game turns things (z for spins, y for card flips).
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 world);
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().TransformPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().TransformPoint(world); }

  private:
    GameObject& owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
