/*
 * Keeps a collider component's shapes in Box2D as fixtures, either on the body of a Rigidbody2D or
 * on a static body the collider owns. Attach finds the world and the body, works out the Frame
 * between object and body, and lets the subclass's BuildShapes hand over its shapes through a
 * callback; Detach undoes all of it. Setters store the value first, then write it into the live
 * fixtures or run Attach again through Rebuild. A null world_ means that nothing is held.
 */
#include "engine/physics/collider_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/body_pose.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
namespace {

// Box2D asserts on polygons without area; a shape this small (in meters) is a mistake in the data.
constexpr float kSmallest = 1e-3f;

void LogDegenerate(const GameObject& object, const char* what) {
    log::Warn("{} on \"{}\" is too small to collide; left out", what, object.Path());
}

}  // namespace

// Scales, turns, shifts and only then converts to meters. With scale {2, 1}, a quarter turn,
// origin {3, 0} and toMeters 0.01, the local point {1, 0} becomes {2, 0}, {0, 2}, {3, 2} and
// finally {0.03, 0.02}.
Vec2 Collider2D::Frame::Point(Vec2 local) const {
    const Vec2 scaled{local.x * scale.x, local.y * scale.y};
    return (physics::Rotate(scaled, angle) + origin) * toMeters;
}

float Collider2D::Frame::Length(float local) const {
    return local * std::max(std::abs(scale.x), std::abs(scale.y)) * toMeters;
}

Collider2D::~Collider2D() {
    Detach();
}

void Collider2D::OnEnable() {
    Attach();
}
void Collider2D::OnDisable() {
    Detach();
}

// Needs world_ to be set already. A body without its Box2D body, or in another world, is passed
// over and the search goes on upward.
Rigidbody2D* Collider2D::FindBody() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* body = o->GetComponent<Rigidbody2D>(); body && body->box2dBody() && body->world() == world_)
            return body;
    return nullptr;
}

void Collider2D::Attach() {
    Detach();
    world_ = PhysicsWorld::Of(scene());
    if (!world_) {
        physics::LogNoWorld(gameObject());
        return;
    }
    // Registered even if BuildShapes then adds nothing, so that the world can still reach this
    // collider through Orphan when it ends.
    world_->Register(*this);
    const physics::Pose own = physics::ReadPose(transform());
    const Vec3 scale = transform().lossyScale();
    Frame frame;
    frame.scale = {scale.x, scale.y};
    frame.toMeters = world_->ToBox2d(1.0f);
    b2Body* body = nullptr;
    rigidbody_ = FindBody();
    if (rigidbody_) {
        // Where this object sits in the frame of the body's object.
        const physics::Pose bodyPose = physics::ReadPose(rigidbody_->transform());
        const float bodyAngle = bodyPose.angle * kDeg2Rad;
        // Turning back by the body's angle gives body-local axes: a body at {10, 0} turned 90
        // degrees and a collider at {10, 5} differ by {0, 5}, which becomes {5, 0}.
        frame.origin = physics::Rotate(own.position.xy() - bodyPose.position.xy(), -bodyAngle);
        frame.angle = own.angle * kDeg2Rad - bodyAngle;
        body = rigidbody_->box2dBody();
    } else {
        // The static body takes the object's own pose, so the frame's origin and angle stay zero
        // here.
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = world_->ToBox2d(own.position.xy());
        def.angle = own.angle * kDeg2Rad;
        ownBody_ = world_->box2d().CreateBody(&def);
        // Remembered so that the next PullTransform sees no move until the transform really
        // changes.
        syncedPosition_ = own.position;
        syncedAngle_ = own.angle;
        body = ownBody_;
    }
    b2FixtureDef def;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.density = density_;
    def.isSensor = isTrigger_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    BuildShapes(frame, [&](const b2Shape& shape) {
        // The shape lives only for this call; CreateFixture makes its own copy.
        def.shape = &shape;
        fixtures_.push_back(body->CreateFixture(&def));
    });
    if (rigidbody_) rigidbody_->OnCollidersChanged();
}

void Collider2D::Detach() {
    if (!world_) return;
    if (ownBody_) {
        world_->box2d().DestroyBody(ownBody_);  // and its fixtures
    } else if (rigidbody_ && rigidbody_->box2dBody()) {
        // The body stays and may carry fixtures of other colliders, so only this collider's are
        // removed, one by one.
        for (b2Fixture* f : fixtures_)
            rigidbody_->box2dBody()->DestroyFixture(f);
    }
    ownBody_ = nullptr;
    fixtures_.clear();
    // The members are cleared before the body is told, so during that call this collider already
    // counts as detached.
    Rigidbody2D* body = rigidbody_;
    rigidbody_ = nullptr;
    world_->Unregister(*this);
    world_ = nullptr;
    if (body) body->OnCollidersChanged();
}

void Collider2D::ForgetBody() {
    fixtures_.clear();
    rigidbody_ = nullptr;
    if (world_) world_->Unregister(*this);
    world_ = nullptr;
}

void Collider2D::Orphan() {
    fixtures_.clear();
    ownBody_ = nullptr;
    rigidbody_ = nullptr;
    world_ = nullptr;
}

// While detached the new setting is only stored; the next Attach picks it up.
void Collider2D::Rebuild() {
    if (world_) Attach();
}

void Collider2D::PullTransform() {
    if (!ownBody_) return;
    const physics::Pose pose = physics::ReadPose(transform());
    if (pose.position == syncedPosition_ && pose.angle == syncedAngle_) return;
    ownBody_->SetTransform(world_->ToBox2d(pose.position.xy()), pose.angle * kDeg2Rad);
    syncedPosition_ = pose.position;
    syncedAngle_ = pose.angle;
    // Comes after SetTransform, because the search for sleeping bodies uses the body's present
    // place.
    world_->WakeAround(*ownBody_);
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    if (!world_) return false;
    const b2Vec2 p = world_->ToBox2d(worldPoint);
    return std::any_of(fixtures_.begin(), fixtures_.end(),
                       [&](const b2Fixture* f) { return f->TestPoint(p); });
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    Rebuild();
}
// The fixtures are kept, so changing friction does not make running contacts begin anew, as a
// rebuild would.
void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    for (b2Fixture* f : fixtures_)
        f->SetFriction(friction);
}
void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    for (b2Fixture* f : fixtures_)
        f->SetRestitution(bounciness);
}
void Collider2D::SetDensity(float density) {
    density_ = density;
    Rebuild();
}
void Collider2D::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    Rebuild();
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    Rebuild();
}

void CircleCollider2D::BuildShapes(const Frame& frame, const std::function<void(const b2Shape&)>& add) const {
    b2CircleShape circle;
    const Vec2 centre = frame.Point(offset());
    circle.m_p.Set(centre.x, centre.y);
    circle.m_radius = frame.Length(radius_);
    // Written as a negated comparison so that a NaN radius is refused too, as is a negative one.
    if (!(circle.m_radius >= kSmallest)) return LogDegenerate(gameObject(), "CircleCollider2D");
    add(circle);
}

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    Rebuild();
}

void BoxCollider2D::BuildShapes(const Frame& frame, const std::function<void(const b2Shape&)>& add) const {
    // A mirroring scale must not give a negative extent: size 2, scale -3 and toMeters 0.01 give
    // 0.03. The centre below does keep the sign.
    const float hx = std::abs(size_.x * frame.scale.x) * 0.5f * frame.toMeters;
    const float hy = std::abs(size_.y * frame.scale.y) * 0.5f * frame.toMeters;
    if (!(hx >= kSmallest && hy >= kSmallest)) return LogDegenerate(gameObject(), "BoxCollider2D");
    const Vec2 centre = frame.Point(offset());
    b2PolygonShape box;
    box.SetAsBox(hx, hy, b2Vec2(centre.x, centre.y), frame.angle);
    add(box);
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Rebuild();
}

void EdgeCollider2D::BuildShapes(const Frame& frame, const std::function<void(const b2Shape&)>& add) const {
    // Adding one to i, rather than subtracting from the unsigned size, keeps an empty list from
    // wrapping round; fewer than two points give no edges.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vec2 a = frame.Point(offset() + points_[i]);
        const Vec2 b = frame.Point(offset() + points_[i + 1]);
        if ((b - a).Length() < kSmallest) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(b2Vec2(a.x, a.y), b2Vec2(b.x, b.y));
        add(edge);
    }
}

}  // namespace engine
