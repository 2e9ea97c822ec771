#pragma once
// Collider shapes as components. A collider belongs to the nearest Rigidbody2D on its object or above
// it; without one it is a static collider of its own (a static body where its transform is, moved when
// code moves the transform). Shapes are in the object's local space: offset and sizes are scaled by the
// object's world scale (a circle by the larger of x and y), and a collider below its body's object sits
// where it was relative to the body when it was attached.
//
// Material: friction (0.4 by default; Box2D mixes two as the geometric mean), bounciness (restitution,
// 0..1; the larger of two counts), density (1, for the body's mass). A trigger (isTrigger) collides with
// nothing and reports OnTriggerEnter2D.
//
// Changing a setting rebuilds the collider's fixtures at once.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
  public:
    ~Collider2D() override;

    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    float density() const { return density_; }
    void SetDensity(float density);
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    // The body this collider is part of (nullptr: none, or a static collider of its own).
    Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
    // True while the collider has its shapes in a world.
    bool attached() const { return !fixtures_.empty(); }
    bool OverlapPoint(Vec2 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;

    // How a shape's local points become the body's (Box2D) points.
    struct Frame {
        Vec2 scale{1, 1};
        Vec2 origin;                   // of the object, in the body's frame (world units)
        float angle = 0;               // of the object relative to the body, radians
        float toMeters = 1;            // 1 / unitsPerMeter
        Vec2 Point(Vec2 local) const;  // in Box2D meters
        float Length(float local) const;
    };

    // For the world and the bodies.
    void Attach();
    void ForgetBody();     // the body (and with it the fixtures) is being destroyed by someone else
    void PullTransform();  // a collider with a body of its own: the body follows the transform
    void Orphan();         // the world is going
    bool hasOwnBody() const { return ownBody_ != nullptr; }

  protected:
    Collider2D() = default;
    void Rebuild();
    // Adds the collider's shapes (in the body's frame) through `add`.
    virtual void BuildShapes(const Frame& frame, const std::function<void(const b2Shape&)>& add) const = 0;

  private:
    void Detach();
    Rigidbody2D* FindBody() const;

    Vec2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    float density_ = 1;
    bool isTrigger_ = false;

    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;
    b2Body* ownBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    Vec3 syncedPosition_;
    float syncedAngle_ = 0;
};

class CircleCollider2D : public Collider2D {
  public:
    explicit CircleCollider2D(float radius = 0.5f) : radius_(radius) {}
    float radius() const { return radius_; }
    void SetRadius(float radius);

  protected:
    void BuildShapes(const Frame& frame, const std::function<void(const b2Shape&)>& add) const override;

  private:
    float radius_;
};

class BoxCollider2D : public Collider2D {
  public:
    explicit BoxCollider2D(Vec2 size = {1, 1}) : size_(size) {}
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

  protected:
    void BuildShapes(const Frame& frame, const std::function<void(const b2Shape&)>& add) const override;

  private:
    Vec2 size_;
};

// A polyline of two or more points, solid from both sides (one two-sided Box2D edge per segment).
class EdgeCollider2D : public Collider2D {
  public:
    EdgeCollider2D() : points_{{-0.5f, 0}, {0.5f, 0}} {}
    explicit EdgeCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {}
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

  protected:
    void BuildShapes(const Frame& frame, const std::function<void(const b2Shape&)>& add) const override;

  private:
    std::vector<Vec2> points_;
};

}  // namespace engine
