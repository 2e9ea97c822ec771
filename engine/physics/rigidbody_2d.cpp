/*
 * Ties one Box2D body to a scene object's transform and keeps the two in agreement. Enabling
 * creates the body from the stored settings and takes over the colliders below the object;
 * disabling destroys it and lets those colliders attach elsewhere. Setters such as drag and
 * gravity scale store their value and pass it on to a live body, while velocities are stored only
 * as long as there is no body. Around each step PullTransform carries transform changes made by
 * code into the body and PushPose carries the body's motion back, both comparing or recording the
 * synced pose.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/body_pose.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

b2BodyType ToBox2d(BodyType2D type) {
    switch (type) {
        case BodyType2D::Dynamic:
            return b2_dynamicBody;
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Static:
            return b2_staticBody;
    }
    // Reached only by a value outside the three enumerators, which is then treated as dynamic.
    return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // Also reached when the whole scene goes without hooks: the hierarchy may be half gone, so the
    // colliders only forget the body and nothing is re-attached.
    DestroyBody(false);
}

void Rigidbody2D::OnEnable() {
    CreateBody();
}
void Rigidbody2D::OnDisable() {
    DestroyBody(true);
}

// Does nothing when a body already exists, so repeated calls are harmless. Without a world the
// stored settings stay untouched for a later call.
void Rigidbody2D::CreateBody() {
    if (body_ || !isActiveAndEnabled()) return;
    world_ = PhysicsWorld::Of(scene());
    if (!world_) {
        physics::LogNoWorld(gameObject());
        return;
    }
    const physics::Pose pose = physics::ReadPose(transform());
    b2BodyDef def;
    def.type = ToBox2d(type_);
    def.position = world_->ToBox2d(pose.position.xy());
    def.angle = pose.angle * kDeg2Rad;
    def.linearVelocity = world_->ToBox2d(velocity_);
    def.angularVelocity = angularVelocity_ * kDeg2Rad;
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.fixedRotation = freezeRotation_;
    def.gravityScale = gravityScale_;
    def.enabled = simulated_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = world_->box2d().CreateBody(&def);
    // Recording the starting pose keeps the next unforced PullTransform from taking the object's
    // initial placement for a move.
    syncedPosition_ = pose.position;
    syncedAngle_ = pose.angle;
    // The body owns the velocities from here on. Clearing the stored ones means a body created
    // after a disable does not inherit the old starting speed.
    velocity_ = {};
    angularVelocity_ = 0;
    world_->Register(*this);
    // Colliders below that were static on their own, or part of a body further up, now belong here.
    for (Collider2D* collider : std::vector(world_->colliders()))
        if (collider->gameObject().IsChildOf(gameObject())) collider->Attach();
    // A mass given before the body existed can be applied only now, once the colliders have been
    // attached and Box2D has a mass distribution to scale.
    OnCollidersChanged();
}

void Rigidbody2D::DestroyBody(bool reattachColliders) {
    if (!body_ || !world_) return;
    b2Body* body = body_;
    body_ = nullptr;
    PhysicsWorld& world = *world_;
    std::vector<Collider2D*> mine;
    for (Collider2D* collider : world.colliders())
        if (collider->attachedRigidbody() == this) mine.push_back(collider);
    // Box2D destroys a body's fixtures along with it, so the colliders must let go before
    // DestroyBody runs.
    for (Collider2D* collider : mine)
        collider->ForgetBody();
    world.box2d().DestroyBody(body);
    world.Unregister(*this);
    world_ = nullptr;
    if (!reattachColliders) return;
    // Those still in play fall back to a body further up, or to static colliders of their own.
    for (Collider2D* collider : mine)
        if (collider->enabled() && physics::StaysActive(collider->gameObject())) collider->Attach();
}

// Makes no Box2D call, because the world frees its own bodies. With both pointers null, a later
// DestroyBody returns at once.
void Rigidbody2D::Orphan() {
    body_ = nullptr;
    world_ = nullptr;
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
    type_ = type;
    if (!body_) return;
    // Box2D recomputes the mass from the fixtures when the type changes, so a mass given by
    // SetMass has to be applied again afterwards.
    body_->SetType(ToBox2d(type));
    OnCollidersChanged();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    simulated_ = simulated;
    if (!body_) return;
    // The pull comes before enabling so that the body enters collision detection at the
    // transform's present place, not where it was frozen.
    if (simulated) PullTransform(true);
    body_->SetEnabled(simulated);
}

Vec2 Rigidbody2D::velocity() const {
    return body_ ? world_->FromBox2d(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (body_)
        body_->SetLinearVelocity(world_->ToBox2d(velocity));
    else
        velocity_ = velocity;
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (body_)
        body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
    else
        angularVelocity_ = degreesPerSecond;
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDrag(float drag) {
    linearDrag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_) body_->SetFixedRotation(freeze);
}

float Rigidbody2D::mass() const {
    if (body_) return body_->GetMass();
    return mass_ > 0 ? mass_ : 0;
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = mass > 0 ? mass : 0;
    OnCollidersChanged();
}

void Rigidbody2D::OnCollidersChanged() {
    if (!body_ || type_ != BodyType2D::Dynamic) return;
    body_->ResetMassData();
    if (mass_ <= 0) return;
    // Keep the colliders' centre and distribution, scaled to the given mass. Box2D's inertia is about
    // the body origin: I = Ic + m·|c|².
    b2MassData data;
    body_->GetMassData(&data);
    const float centre = b2Dot(data.center, data.center);
    const float ratio = data.mass > 0 ? mass_ / data.mass : 0;
    data.I = ratio > 0 ? (data.I - data.mass * centre) * ratio + mass_ * centre : 0;
    data.mass = mass_;
    body_->SetMassData(&data);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    // Without a body the push is dropped, not kept for later as a velocity would be. A Force acts
    // during the next step only, so a steady push must be added again for every step.
    if (!body_) return;
    if (mode == ForceMode2D::Force)
        body_->ApplyForceToCenter(world_->ToBox2d(force), true);
    else
        body_->ApplyLinearImpulseToCenter(world_->ToBox2d(force), true);
}

bool Rigidbody2D::IsAwake() const {
    return body_ && body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

Vec2 Rigidbody2D::position() const {
    return body_ ? world_->FromBox2d(body_->GetPosition()) : transform().position().xy();
}

void Rigidbody2D::PullTransform(bool force) {
    if (!body_) return;
    const physics::Pose pose = physics::ReadPose(transform());
    // Exact comparison works because PushPose stores the pose WritePose returns. A change in z
    // alone also counts as a move, though only x and y reach the body.
    if (!force && pose.position == syncedPosition_ && pose.angle == syncedAngle_) return;
    body_->SetTransform(world_->ToBox2d(pose.position.xy()), pose.angle * kDeg2Rad);
    syncedPosition_ = pose.position;
    syncedAngle_ = pose.angle;
    // Setting a transform does not wake anything in Box2D. Sleeping bodies resting on a moved
    // static or kinematic one would otherwise stay hanging where they were.
    if (type_ == BodyType2D::Dynamic)
        body_->SetAwake(true);
    else
        world_->WakeAround(*body_);
}

void Rigidbody2D::PushPose() {
    if (!body_ || !body_->IsEnabled() || type_ == BodyType2D::Static) return;
    const physics::Pose pose = physics::WritePose(transform(), world_->FromBox2d(body_->GetPosition()),
                                                  body_->GetAngle() * kRad2Deg);
    syncedPosition_ = pose.position;
    syncedAngle_ = pose.angle;
}

}  // namespace engine
