#pragma once
// The 2D physics of one scene, over Box2D 2.4. Create it beside the scene and let it die before the
// scene (declare it after); bodies and colliders find it through PhysicsWorld::Of(scene). Made after
// Boot, it takes in the bodies and colliders that are already active.
//
// Each frame (a FramePhase::PreUpdate system, so Update sees the new positions) the frame's time goes
// into an accumulator and the world takes fixed steps of settings().fixedStep, at most
// maxStepsPerFrame of them (time beyond that is dropped, so a stall does not snowball). One step:
//   1. fixedStepSignal() is raised (per-step game code, "FixedUpdate");
//   2. bodies whose transform was moved by code since the last step are moved there;
//   3. Box2D steps;
//   4. transforms of moving bodies are set from the bodies;
//   5. the contacts that began during the step are delivered to ContactListener2D components.
//
// Units: world units are Box2D meters divided by settings().unitsPerMeter (1 by default). A board laid
// out in canvas pixels sets it to ~100, so that Box2D sees sizes and speeds it is tuned for; gravity,
// positions, sizes and velocities are given in world units throughout. Densities and masses are Box2D's.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"

class b2World;
class b2Body;
struct b2Vec2;

namespace engine {

class Collider2D;
class Rigidbody2D;
class Scene;

class PhysicsWorld {
  public:
    struct Settings {
        Vec2 gravity{0, -9.81f};
        float fixedStep = 1.0f / 60.0f;
        int maxStepsPerFrame = 8;
        int velocityIterations = 8;
        int positionIterations = 3;
        float unitsPerMeter = 1;
    };

    explicit PhysicsWorld(Scene& scene);
    PhysicsWorld(Scene& scene, const Settings& settings);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of a scene, or nullptr.
    static PhysicsWorld* Of(const Scene& scene);

    Scene& scene() const { return scene_; }
    const Settings& settings() const { return settings_; }
    Vec2 gravity() const { return settings_.gravity; }
    void SetGravity(Vec2 gravity);

    // What the frame system does with the frame's delta; tests may call it directly.
    void Advance(float deltaTime);
    // Exactly one fixed step (see the top of this file).
    void Step();
    // True inside Box2D's step, when bodies and fixtures must not change.
    bool stepping() const;
    int stepCount() const { return stepCount_; }

    // Raised at the start of every fixed step with the step's length.
    Signal<float>& fixedStepSignal() { return fixedStep_; }

    // Colliders (not triggers too, unless asked) whose shape contains a world point.
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, bool includeTriggers = false) const;

    // Box2D bodies alive in the world (one per simulated Rigidbody2D, one per collider without one).
    int bodyCount() const;

    // For the bodies and colliders of this module.
    b2World& box2d() { return *world_; }
    b2Vec2 ToBox2d(Vec2 world) const;
    Vec2 FromBox2d(const b2Vec2& meters) const;
    float ToBox2d(float length) const { return length / settings_.unitsPerMeter; }
    float FromBox2d(float meters) const { return meters * settings_.unitsPerMeter; }
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    // Wakes the dynamic bodies near a static or kinematic body that was moved by code.
    void WakeAround(b2Body& body);

  private:
    class ContactRecorder;
    struct PendingContact;

    void AdoptActiveComponents();
    void PullMovedTransforms();
    void PushBodyPoses();
    void DeliverContacts();

    Scene& scene_;
    Settings settings_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactRecorder> recorder_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    Signal<float> fixedStep_;
    double accumulator_ = 0;
    int stepCount_ = 0;
    int systemId_ = 0;
};

}  // namespace engine
