/*
 * Runs a Box2D world in fixed steps from the scene's frame and carries poses and contacts between
 * it and the components. Advance saves up frame time and spends it in calls of Step, which pulls
 * moved transforms in, steps Box2D, pushes body poses out and then delivers the contacts noted
 * meanwhile by ContactRecorder. Bodies and colliders are held as plain pointers in two lists,
 * which serve the pulls, the pushes and the parting at destruction. ToBox2d and FromBox2d convert
 * between world units and meters.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/core/scene.h"
#include "engine/physics/body_pose.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
namespace {

std::vector<PhysicsWorld*>& Worlds() {
    static std::vector<PhysicsWorld*> worlds;
    return worlds;
}

// The negated tests replace NaN as well as zero and negative values. unitsPerMeter is a divisor in
// ToBox2d, and a step of zero would make Advance run to its cap in every frame.
PhysicsWorld::Settings Sanitised(PhysicsWorld::Settings s) {
    if (!(s.unitsPerMeter > 0)) s.unitsPerMeter = 1;
    if (!(s.fixedStep > 0)) s.fixedStep = 1.0f / 60.0f;
    s.maxStepsPerFrame = std::max(1, s.maxStepsPerFrame);
    s.velocityIterations = std::max(1, s.velocityIterations);
    s.positionIterations = std::max(1, s.positionIterations);
    return s;
}

// Reads the pointer that Collider2D::Attach stored in the fixture. It is null for a fixture made
// without one, so callers check.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

}  // namespace

namespace physics {
namespace {
bool logged = false;  // once a run
}  // namespace
CORVANE_RESET_AT_START(logged);

void LogNoWorld(const GameObject& object) {
    if (logged) return;
    logged = true;
    log::Error("\"{}\" has a body or collider but its scene has no PhysicsWorld; physics is off there",
               object.Path());
}
}  // namespace physics

// Holds handles, not pointers: by the time a contact is delivered, a listener called for an
// earlier one may have destroyed either collider.
struct PhysicsWorld::PendingContact {
    Handle<Collider2D> a, b;
    bool trigger = false;
    Vec2 normal;  // Box2D's: from a toward b
    int count = 0;
    std::array<Vec2, 2> points{};
    Vec2 velocityA, velocityB;
};

// Box2D calls this inside its step, when nothing may change: it only takes notes.
class PhysicsWorld::ContactRecorder : public b2ContactListener {
  public:
    explicit ContactRecorder(const PhysicsWorld& world) : world_(world) {}

    void BeginContact(b2Contact* contact) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (!a || !b) return;
        PendingContact p;
        p.a = a;
        p.b = b;
        p.trigger = fa->IsSensor() || fb->IsSensor();
        // Taken now, before the solver changes the velocities in response to this contact. These
        // are the bodies' linear velocities, without the share of any spin.
        p.velocityA = world_.FromBox2d(fa->GetBody()->GetLinearVelocity());
        p.velocityB = world_.FromBox2d(fb->GetBody()->GetLinearVelocity());
        // A sensor contact has no manifold, so its normal and points stay at their defaults.
        if (!p.trigger) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            p.normal = {manifold.normal.x, manifold.normal.y};
            p.count = std::min(contact->GetManifold()->pointCount, 2);
            for (int i = 0; i < p.count; ++i)
                p.points[i] = world_.FromBox2d(manifold.points[i]);
        }
        pending.push_back(std::move(p));
    }

    std::vector<PendingContact> pending;

  private:
    const PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld(Scene& scene) : PhysicsWorld(scene, Settings{}) {}

PhysicsWorld::PhysicsWorld(Scene& scene, const Settings& settings)
    : scene_(scene), settings_(Sanitised(settings)) {
    // Gravity scales like a length: at 100 units per meter, -981 becomes -9.81.
    world_ = std::make_unique<b2World>(ToBox2d(settings_.gravity));
    recorder_ = std::make_unique<ContactRecorder>(*this);
    world_->SetContactListener(recorder_.get());
    // Asked before this world joins the list, or it would find itself.
    if (Of(scene)) log::Error("a second PhysicsWorld for one scene: bodies keep using the first");
    Worlds().push_back(this);
    systemId_ = scene_.AddSystem(FramePhase::PreUpdate, [this](float dt) { Advance(dt); });
    // In a scene already running, components enabled earlier found no world, so they are taken in
    // now.
    if (scene_.booted()) AdoptActiveComponents();
}

void PhysicsWorld::AdoptActiveComponents() {
    // Bodies first, so that colliders attach to them rather than to bodies of their own.
    for (std::size_t i = 0; i < scene_.rootCount(); ++i)
        for (Rigidbody2D* body : scene_.root(i)->GetComponentsInChildren<Rigidbody2D>())
            body->CreateBody();
    // Disabled or inactive colliders are left for their own OnEnable.
    for (std::size_t i = 0; i < scene_.rootCount(); ++i)
        for (Collider2D* collider : scene_.root(i)->GetComponentsInChildren<Collider2D>())
            if (collider->isActiveAndEnabled() && !collider->attached()) collider->Attach();
}

// Leaves the frame and the list of worlds first, so that Advance no longer runs and Of no longer
// finds this world while the components let go. Both loops walk copies, so the lists may change
// during the calls.
PhysicsWorld::~PhysicsWorld() {
    scene_.RemoveSystem(systemId_);
    std::erase(Worlds(), this);
    // The Box2D world frees every body and fixture; the components must forget theirs.
    for (Rigidbody2D* body : std::vector(bodies_))
        body->Orphan();
    for (Collider2D* collider : std::vector(colliders_))
        collider->Orphan();
    world_->SetContactListener(nullptr);
}

// The earliest world still alive wins, since the list is in order of creation; nullptr when the
// scene has none.
PhysicsWorld* PhysicsWorld::Of(const Scene& scene) {
    for (PhysicsWorld* w : Worlds())
        if (&w->scene_ == &scene) return w;
    return nullptr;
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    settings_.gravity = gravity;
    world_->SetGravity(ToBox2d(gravity));
}

b2Vec2 PhysicsWorld::ToBox2d(Vec2 world) const {
    return {world.x / settings_.unitsPerMeter, world.y / settings_.unitsPerMeter};
}

Vec2 PhysicsWorld::FromBox2d(const b2Vec2& meters) const {
    return {meters.x * settings_.unitsPerMeter, meters.y * settings_.unitsPerMeter};
}

// Time short of a full step is carried over: with steps of 1/60 s, a frame of 0.04 s runs two and
// leaves about 0.0067 s. A zero, negative or NaN delta is ignored.
void PhysicsWorld::Advance(float deltaTime) {
    if (!(deltaTime > 0)) return;
    accumulator_ += deltaTime;
    const double step = settings_.fixedStep;
    // A frame of exactly one step must take it despite rounding of the frame's delta.
    constexpr double kSlack = 1e-6;
    for (int steps = 0; accumulator_ + kSlack >= step; ++steps) {
        // Time beyond the cap is dropped, so a slow frame does not pile up ever more steps for the
        // next. With a cap of 5, a frame worth 12 steps runs 5 and forgets the rest.
        if (steps == settings_.maxStepsPerFrame) {
            accumulator_ = 0;
            break;
        }
        Step();
        accumulator_ -= step;
    }
    // The slack lets a step start slightly early, which can leave a tiny negative remainder.
    accumulator_ = std::max(accumulator_, 0.0);
}

void PhysicsWorld::Step() {
    // Box2D is locked during its own step and must not be entered again.
    if (stepping()) return;
    const float step = settings_.fixedStep;
    // Raised before the pull, so that transforms moved by its handlers count in this same step.
    fixedStep_.Raise(step);
    PullMovedTransforms();
    world_->Step(step, settings_.velocityIterations, settings_.positionIterations);
    ++stepCount_;
    // Poses go out before the contacts, so listeners see the transforms as they are after the
    // step.
    PushBodyPoses();
    DeliverContacts();
}

bool PhysicsWorld::stepping() const {
    return world_->IsLocked();
}

int PhysicsWorld::bodyCount() const {
    return world_->GetBodyCount();
}

void PhysicsWorld::Register(Rigidbody2D& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
}
void PhysicsWorld::Unregister(Rigidbody2D& body) {
    std::erase(bodies_, &body);
}
// Adding twice has no effect. The list does not own its entries, so a collider must unregister
// before it dies, which Detach sees to.
void PhysicsWorld::Register(Collider2D& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end())
        colliders_.push_back(&collider);
}
void PhysicsWorld::Unregister(Collider2D& collider) {
    std::erase(colliders_, &collider);
}

// Both lists are walked in place, so nothing called here may register or unregister. Colliders on
// a Rigidbody2D are skipped, as they have no body of their own to move.
void PhysicsWorld::PullMovedTransforms() {
    for (Rigidbody2D* body : bodies_)
        if (body->simulated()) body->PullTransform(false);
    for (Collider2D* collider : colliders_)
        if (collider->hasOwnBody()) collider->PullTransform();
}

void PhysicsWorld::PushBodyPoses() {
    for (Rigidbody2D* body : bodies_)
        body->PushPose();
}

// Wakes the dynamic bodies whose bounding boxes overlap this body's at its present transform.
// Boxes are a coarse test, so a body that is merely near may wake too.
void PhysicsWorld::WakeAround(b2Body& body) {
    struct Waker : b2QueryCallback {
        const b2Body* self = nullptr;
        bool ReportFixture(b2Fixture* fixture) override {
            b2Body* other = fixture->GetBody();
            if (other != self && other->GetType() == b2_dynamicBody) other->SetAwake(true);
            // Returning true goes on with the query; false would end it at the first hit.
            return true;
        }
    } waker;
    waker.self = &body;
    if (!body.IsEnabled()) return;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, body.GetTransform(), child);
            world_->QueryAABB(&waker, box);
        }
    }
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, bool includeTriggers) const {
    struct Finder : b2QueryCallback {
        b2Vec2 point;
        bool triggers = false;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider2D* c = ColliderOf(fixture);
            if (!c || (fixture->IsSensor() && !triggers) || !fixture->TestPoint(point)) return true;
            // A collider can have several fixtures under the point but is listed once.
            if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
            return true;
        }
    } finder;
    finder.point = ToBox2d(point);
    finder.triggers = includeTriggers;
    b2AABB box;
    // The small box, in meters, only picks candidates from the tree; TestPoint above decides.
    box.lowerBound = finder.point - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = finder.point + b2Vec2(1e-4f, 1e-4f);
    world_->QueryAABB(&finder, box);
    return finder.found;
}

namespace {

// Delivers one side of a contact: to the listeners on the collider's object and, when the collider
// belongs to a body on another object, on that object too.
void DeliverSide(const Handle<Collider2D>& selfHandle, const Handle<Collider2D>& otherHandle, bool trigger,
                 Collision2D collision) {
    Collider2D* self = selfHandle.Get();
    // A side that has lost its fixtures since the step hears nothing. The other side only has to
    // exist still.
    if (!self || !otherHandle || !self->attached()) return;
    std::vector<Handle<GameObject>> targets{&self->gameObject()};
    if (Rigidbody2D* body = self->attachedRigidbody(); body && &body->gameObject() != &self->gameObject())
        targets.emplace_back(&body->gameObject());
    for (const auto& target : targets) {
        if (!target || !target->activeInHierarchy()) continue;
        // Gathered before the first call, because a listener may add or remove components and so
        // change the list being walked.
        std::vector<Handle<Component>> listeners;
        for (const auto& c : target->components())
            if (dynamic_cast<ContactListener2D*>(c.get())) listeners.emplace_back(c.get());
        for (const auto& h : listeners) {
            // An earlier listener may have switched things off or removed them.
            Collider2D* other = otherHandle.Get();
            self = selfHandle.Get();
            if (!h || !other || !self || !target || !target->activeInHierarchy()) continue;
            auto* listener = dynamic_cast<ContactListener2D*>(h.Get());
            if (trigger) {
                listener->OnTriggerEnter2D(*other);
                continue;
            }
            // Filled in anew for each listener, since an earlier one may have changed which bodies
            // the colliders belong to.
            collision.collider = other;
            collision.otherCollider = self;
            collision.rigidbody = other->attachedRigidbody();
            collision.otherRigidbody = self->attachedRigidbody();
            collision.gameObject = &other->gameObject();
            listener->OnCollisionEnter2D(collision);
        }
    }
}

}  // namespace

void PhysicsWorld::DeliverContacts() {
    // Moved out first, so that contacts noted while listeners run go into a fresh list and not the
    // one being walked.
    auto pending = std::move(recorder_->pending);
    recorder_->pending.clear();
    for (const PendingContact& p : pending) {
        Collision2D forA;
        // Box2D's normal points from a to b, while each side wants it pointing at itself. For a
        // ball a falling at {0, -5} on a resting floor b, the noted normal is {0, -1}: the ball
        // gets normal {0, 1} and relative velocity {0, 5}, the floor gets {0, -1} and {0, -5}.
        forA.normal = p.normal * -1.0f;
        forA.contactCount = p.count;
        forA.points = p.points;
        forA.relativeVelocity = p.velocityB - p.velocityA;
        Collision2D forB = forA;
        forB.normal = p.normal;
        forB.relativeVelocity = p.velocityA - p.velocityB;
        DeliverSide(p.a, p.b, p.trigger, forA);
        DeliverSide(p.b, p.a, p.trigger, forB);
    }
}

}  // namespace engine
