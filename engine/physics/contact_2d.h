#pragma once
// What a component hears of contacts. Components that want to know inherit ContactListener2D beside
// Component (struct Ball : Component, ContactListener2D); the physics world finds them on the objects
// of the two colliders (and on the object of each collider's rigid body, when that is another one).
//
// Calls come after the world step, never from inside Box2D: a listener may destroy objects, switch
// objects or simulation off, add or remove bodies and colliders. As in the engine the game was written
// for, listeners are called even while their component is disabled (not while their object is inactive).
// A contact-begin reaches each side once; the pointers in a Collision2D are valid during the call only.
#include <array>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Collision2D {
    Collider2D* collider = nullptr;         // the other side's collider
    Collider2D* otherCollider = nullptr;    // this side's collider
    Rigidbody2D* rigidbody = nullptr;       // the other side's body (nullptr: a collider without one)
    Rigidbody2D* otherRigidbody = nullptr;  // this side's body
    GameObject* gameObject = nullptr;       // the other side's object
    Vec2 normal;                            // unit, pointing from the other side toward this one
    int contactCount = 0;                   // 1 or 2 points of the manifold, in world units
    std::array<Vec2, 2> points{};
    Vec2 relativeVelocity;  // the other's velocity minus this side's, at the start of the contact
};

class ContactListener2D {
  public:
    virtual ~ContactListener2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    // Either collider is a trigger (a sensor): no collision response, only this.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
};

}  // namespace engine
