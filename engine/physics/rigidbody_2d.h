#pragma once
// A Box2D body on a scene object. Its colliders are the Collider2D components on the object and on
// its descendants (up to the next Rigidbody2D down).
//
// Position sync: the body starts where the object's transform is; after every step the transform
// (world x, y and z rotation) follows the body. When code moves the transform, the body is moved there
// before the next step (a teleport: the velocity stays). While simulation is off the body is frozen and
// takes no part in contacts; switching it on puts the body where the transform is then.
//
// Mass comes from the colliders' densities unless SetMass gives it. Velocities are in world units per
// second, angular velocity in degrees per second. Settings made before the body exists (the object not
// yet active, or the scene not booted) are applied when it is created; switching the object off and on
// again makes a fresh body at rest.
#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
  public:
    Rigidbody2D() = default;
    explicit Rigidbody2D(BodyType2D type) : type_(type) {}
    ~Rigidbody2D() override;

    BodyType2D bodyType() const { return type_; }
    void SetBodyType(BodyType2D type);
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float linearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // The body's mass: given by SetMass (> 0), else from the colliders (0 before the body exists).
    float mass() const;
    void SetMass(float mass);  // 0 or less: back to the colliders' densities

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    bool IsAwake() const;
    void WakeUp();

    // The world position of the body (world units); the transform's when there is no body.
    Vec2 position() const;

    void OnEnable() override;
    void OnDisable() override;

    // For the colliders and the world.
    b2Body* box2dBody() const { return body_; }
    PhysicsWorld* world() const { return world_; }
    void CreateBody();               // if active and enabled and the scene has a world (as OnEnable)
    void OnCollidersChanged();       // re-applies a given mass after fixtures changed
    void PullTransform(bool force);  // the body goes where the transform is (when it moved, or always)
    void PushPose();                 // the transform goes where the body is
    void Orphan();                   // the world is going: forget it and the body

  private:
    void DestroyBody(bool reattachColliders);

    BodyType2D type_ = BodyType2D::Dynamic;
    bool simulated_ = true;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    float gravityScale_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    float mass_ = 0;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    // The transform's world pose when the body and the transform last agreed.
    Vec3 syncedPosition_;
    float syncedAngle_ = 0;
};

}  // namespace engine
