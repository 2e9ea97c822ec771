#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/time/time.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Counts what it hears and checks that it is called outside the Box2D step.
struct ContactProbe : Component, ContactListener2D {
    std::vector<std::string> hits;  // names of the other objects
    std::vector<Collision2D> collisions;
    std::vector<std::string> triggers;
    bool calledWhileStepping = false;
    std::function<void(ContactProbe&)> onHit;

    void OnCollisionEnter2D(const Collision2D& c) override {
        if (auto* w = PhysicsWorld::Of(scene()); w && w->stepping()) calledWhileStepping = true;
        hits.push_back(c.gameObject->name());
        collisions.push_back(c);
        if (onHit) onHit(*this);
    }
    void OnTriggerEnter2D(Collider2D& other) override {
        triggers.push_back(other.gameObject().name());
        if (onHit) onHit(*this);
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override { Time::Reset(); }

    GameObject* Ground(Vec2 at = {0, 0}, Vec2 size = {10, 1}) {
        GameObject* o = scene_.CreateObject("Ground");
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider2D>(size);
        return o;
    }
    GameObject* Ball(Vec2 at, float radius = 0.5f) {
        GameObject* o = scene_.CreateObject("Ball");
        o->transform().SetPosition(at);
        o->AddComponent<Rigidbody2D>();
        o->AddComponent<CircleCollider2D>(radius);
        return o;
    }
    void Run(double seconds) {
        for (long i = std::lround(seconds / kFrame); i > 0; --i)
            scene_.Frame(kFrame);
    }

    Scene scene_;
    PhysicsWorld world_{scene_};
};

}  // namespace

TEST_F(PhysicsTest, BallDroppedOnStaticBoxLandsAndStops) {
    Ground();
    GameObject* ball = Ball({0, 5});
    scene_.Boot();
    Run(0.5);
    EXPECT_LT(ball->transform().position().y, 5.0f);  // falling
    Run(2.5);
    // Resting on the box's top face (0.5) with its radius (0.5), within Box2D's skin and slop.
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.03f);
    EXPECT_NEAR(ball->transform().position().x, 0.0f, 1e-3f);
    auto* body = ball->GetComponent<Rigidbody2D>();
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);
    EXPECT_FALSE(body->IsAwake());  // settled and asleep
}

TEST_F(PhysicsTest, ContactBeginIsDeliveredOnceAfterTheStepToBothSides) {
    GameObject* ground = Ground();
    auto* groundProbe = ground->AddComponent<ContactProbe>();
    GameObject* ball = Ball({0, 3});
    auto* ballProbe = ball->AddComponent<ContactProbe>();
    float yAtContact = 0;
    ballProbe->onHit = [&](ContactProbe& p) { yAtContact = p.transform().position().y; };
    scene_.Boot();
    Run(3);
    ASSERT_EQ(ballProbe->hits, std::vector<std::string>{"Ground"});
    ASSERT_EQ(groundProbe->hits, std::vector<std::string>{"Ball"});
    EXPECT_FALSE(ballProbe->calledWhileStepping);
    EXPECT_FALSE(groundProbe->calledWhileStepping);
    // The transform had already followed the body when the callback ran.
    EXPECT_NEAR(yAtContact, 1.0f, 0.1f);
    const Collision2D& c = ballProbe->collisions[0];
    EXPECT_NEAR(c.normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(c.normal.y, 1.0f, 1e-4f);  // from the ground toward the ball
    EXPECT_EQ(c.rigidbody, nullptr);       // the ground is a collider of its own
    EXPECT_EQ(c.otherRigidbody, ball->GetComponent<Rigidbody2D>());
    EXPECT_GE(c.contactCount, 1);
    EXPECT_GT(c.relativeVelocity.y, 1.0f);  // the ground came up at the falling ball
    EXPECT_NEAR(groundProbe->collisions[0].normal.y, -1.0f, 1e-4f);
}

TEST_F(PhysicsTest, CallbackMayDestroyTheObjectItIsOn) {
    Ground();
    GameObject* ball = Ball({0, 3});
    auto* probe = ball->AddComponent<ContactProbe>();
    int calls = 0;
    probe->onHit = [&](ContactProbe& p) {
        ++calls;
        Destroy(&p.gameObject());
    };
    const int bodiesBefore = world_.bodyCount();
    scene_.Boot();
    EXPECT_EQ(world_.bodyCount(), bodiesBefore + 2);
    Run(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene_.Find("Ball"), nullptr);
    EXPECT_EQ(world_.bodyCount(), bodiesBefore + 1);  // only the ground's
}

TEST_F(PhysicsTest, CallbackMayDestroyTheOtherObjectAndSwitchThingsOff) {
    GameObject* ground = Ground();
    auto* groundProbe = ground->AddComponent<ContactProbe>();
    GameObject* ball = Ball({0, 3});
    auto* ballProbe = ball->AddComponent<ContactProbe>();
    // The ground's listener runs second; the ball's first switches its own simulation off and
    // destroys the ground.
    ballProbe->onHit = [&](ContactProbe& p) {
        p.gameObject().GetComponent<Rigidbody2D>()->SetSimulated(false);
        Destroy(ground);
    };
    int groundHits = 0;
    groundProbe->onHit = [&](ContactProbe&) { ++groundHits; };
    scene_.Boot();
    Run(1.5);
    EXPECT_EQ(ballProbe->hits.size(), 1u);
    EXPECT_EQ(groundHits, 1);  // the contact happened; the doomed ground still hears of it
    EXPECT_EQ(scene_.Find("Ground"), nullptr);
    const float y = ball->transform().position().y;
    Run(1);
    EXPECT_EQ(ball->transform().position().y, y);  // frozen
}

TEST_F(PhysicsTest, CallbackMaySwitchItsObjectOffAtOnce) {
    Ground();
    GameObject* ball = Ball({0, 3});
    auto* probe = ball->AddComponent<ContactProbe>();
    probe->onHit = [](ContactProbe& p) { p.gameObject().SetActive(false); };
    scene_.Boot();
    Run(2);
    EXPECT_EQ(probe->hits.size(), 1u);
    EXPECT_EQ(world_.bodyCount(), 1);
    EXPECT_EQ(ball->activeSelf(), false);
    // Back with a fresh body where the transform is, touching the ground: a new contact, which switches
    // it off again.
    ball->SetActive(true);
    EXPECT_EQ(world_.bodyCount(), 2);
    Run(1);
    EXPECT_EQ(probe->hits.size(), 2u);
    EXPECT_EQ(ball->activeSelf(), false);
    EXPECT_EQ(world_.bodyCount(), 1);
}

TEST_F(PhysicsTest, SimulationOffFreezesTheBodyAndOnResumesFromTheTransform) {
    GameObject* ball = Ball({0, 10});
    auto* body = ball->GetComponent<Rigidbody2D>();
    scene_.Boot();
    Run(0.5);
    body->SetSimulated(false);
    const Vec3 frozen = ball->transform().position();
    Run(1);
    EXPECT_EQ(ball->transform().position(), frozen);
    // Parked by code while off, then released: it falls from where it was put.
    ball->transform().SetPosition({3, 20});
    Run(0.5);
    EXPECT_EQ(ball->transform().position(), Vec3(3, 20));
    body->SetSimulated(true);
    scene_.Frame(kFrame);
    EXPECT_NEAR(ball->transform().position().x, 3.0f, 1e-4f);
    EXPECT_LT(ball->transform().position().y, 20.0f);
    EXPECT_GT(ball->transform().position().y, 19.5f);
}

TEST_F(PhysicsTest, SimulationOffTakesNoPartInContacts) {
    Ground();
    GameObject* ball = Ball({0, 1.2f});
    auto* probe = ball->AddComponent<ContactProbe>();
    ball->GetComponent<Rigidbody2D>()->SetSimulated(false);
    scene_.Boot();
    Run(1);
    EXPECT_TRUE(probe->hits.empty());
    ball->GetComponent<Rigidbody2D>()->SetSimulated(true);
    Run(1);
    EXPECT_EQ(probe->hits.size(), 1u);
}

TEST_F(PhysicsTest, KinematicBodyMovesByItsVelocityAndIgnoresGravity) {
    GameObject* slider = scene_.CreateObject("Slider");
    auto* body = slider->AddComponent<Rigidbody2D>(BodyType2D::Kinematic);
    slider->AddComponent<BoxCollider2D>(Vec2{2, 0.5f});
    body->SetVelocity({2, 0});  // before the body exists: applied when it is made
    scene_.Boot();
    Run(1);
    EXPECT_NEAR(slider->transform().position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(slider->transform().position().y, 0.0f, 1e-6f);
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-6f);
}

TEST_F(PhysicsTest, KinematicBodyPushesADynamicOne) {
    GameObject* pusher = scene_.CreateObject("Pusher");
    pusher->AddComponent<Rigidbody2D>(BodyType2D::Kinematic)->SetVelocity({3, 0});
    pusher->AddComponent<BoxCollider2D>(Vec2{1, 1});
    world_.SetGravity({0, 0});
    GameObject* ball = Ball({2, 0});
    scene_.Boot();
    Run(1.5);
    EXPECT_GT(ball->transform().position().x, 3.5f);
}

TEST_F(PhysicsTest, DestroyingABodysObjectRemovesItsBody) {
    GameObject* ball = Ball({0, 0});
    GameObject* other = Ball({5, 0});
    scene_.Boot();
    EXPECT_EQ(world_.bodyCount(), 2);
    Destroy(ball);
    scene_.Frame(kFrame);
    EXPECT_EQ(world_.bodyCount(), 1);
    Destroy(other->GetComponent<Rigidbody2D>());  // its collider stays, as a static one of its own
    scene_.Frame(kFrame);
    EXPECT_EQ(world_.bodyCount(), 1);
    EXPECT_EQ(other->GetComponent<CircleCollider2D>()->attachedRigidbody(), nullptr);
    EXPECT_TRUE(other->GetComponent<CircleCollider2D>()->attached());
    Destroy(other);
    scene_.Frame(kFrame);
    EXPECT_EQ(world_.bodyCount(), 0);
}

TEST_F(PhysicsTest, TransformMovedByCodeMovesTheBody) {
    GameObject* ball = Ball({0, 0});
    world_.SetGravity({0, 0});
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetVelocity({1, 0});
    scene_.Boot();
    Run(0.5);
    ball->transform().SetPosition({-4, 2});
    scene_.Frame(kFrame);
    EXPECT_NEAR(body->position().x, -4.0f + kFrame, 1e-4f);  // teleported, velocity kept
    EXPECT_NEAR(body->position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-5f);
}

TEST_F(PhysicsTest, StaticColliderMovedByCodeCarriesItsShape) {
    GameObject* slot = Ground({0, 0}, {1, 1});
    scene_.Boot();
    EXPECT_EQ(world_.OverlapPointAll({0, 0}).size(), 1u);
    slot->transform().SetPosition({5, 0});
    scene_.Frame(kFrame);
    EXPECT_TRUE(world_.OverlapPointAll({0, 0}).empty());
    EXPECT_EQ(world_.OverlapPointAll({5, 0}).size(), 1u);
}

TEST_F(PhysicsTest, TriggersReportButDoNotStopTheBall) {
    GameObject* zone = scene_.CreateObject("Zone");
    zone->transform().SetPosition({0, 2});
    zone->AddComponent<BoxCollider2D>(Vec2{4, 0.5f})->SetTrigger(true);
    auto* zoneProbe = zone->AddComponent<ContactProbe>();
    GameObject* ball = Ball({0, 5});
    auto* ballProbe = ball->AddComponent<ContactProbe>();
    scene_.Boot();
    Run(2);
    EXPECT_EQ(zoneProbe->triggers, std::vector<std::string>{"Ball"});
    EXPECT_EQ(ballProbe->triggers, std::vector<std::string>{"Zone"});
    EXPECT_TRUE(ballProbe->hits.empty());
    EXPECT_LT(ball->transform().position().y, 0.0f);  // fell through
}

TEST_F(PhysicsTest, BouncinessMakesTheBallBounce) {
    GameObject* ground = Ground();
    ground->GetComponent<BoxCollider2D>()->SetBounciness(0.8f);
    GameObject* ball = Ball({0, 5});
    auto* probe = ball->AddComponent<ContactProbe>();
    scene_.Boot();
    Run(4);
    EXPECT_GE(probe->hits.size(), 2u);  // each new touch is a new contact
}

TEST_F(PhysicsTest, EdgeColliderIsSolidFromBothSides) {
    GameObject* edge = scene_.CreateObject("Edge");
    edge->AddComponent<EdgeCollider2D>(std::vector<Vec2>{{-5, 0}, {0, -1}, {6, -1}});
    GameObject* above = Ball({3, 3});
    GameObject* below = Ball({3, -4});
    below->GetComponent<Rigidbody2D>()->SetGravityScale(-1);  // falls upward
    scene_.Boot();
    Run(3);
    EXPECT_NEAR(above->transform().position().y, -0.5f, 0.02f);
    EXPECT_NEAR(below->transform().position().y, -1.5f, 0.02f);
}

TEST_F(PhysicsTest, FixedStepsWithAnAccumulatorAndACap) {
    int raised = 0;
    auto connection = world_.fixedStepSignal().Connect([&](float step) {
        EXPECT_FLOAT_EQ(step, 1.0f / 60.0f);
        ++raised;
    });
    world_.Advance(kFrame);
    EXPECT_EQ(world_.stepCount(), 1);
    world_.Advance(0.1f);
    EXPECT_EQ(world_.stepCount(), 7);
    world_.Advance(kFrame / 2);
    world_.Advance(kFrame / 2);
    EXPECT_EQ(world_.stepCount(), 8);
    world_.Advance(1.0f);  // a stall: at most 8 steps, the rest dropped
    EXPECT_EQ(world_.stepCount(), 16);
    world_.Advance(kFrame);
    EXPECT_EQ(world_.stepCount(), 17);
    EXPECT_EQ(raised, 17);
    scene_.Frame(1.0f / 30.0f);  // the scene's frame drives it too
    EXPECT_EQ(world_.stepCount(), 19);
}

TEST_F(PhysicsTest, ColliderBeforeBodyThenBodyAddedAtRunTime) {
    scene_.Boot();
    GameObject* crate = scene_.CreateObject("Crate");
    crate->transform().SetPosition({0, 5});
    auto* box = crate->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(world_.bodyCount(), 1);
    auto* body = crate->AddComponent<Rigidbody2D>();
    EXPECT_EQ(box->attachedRigidbody(), body);
    EXPECT_EQ(world_.bodyCount(), 1);  // the static one gave way
    EXPECT_GT(body->mass(), 0.9f);     // density 1 × area 1
    Run(0.5);
    EXPECT_LT(crate->transform().position().y, 4.0f);
}

TEST_F(PhysicsTest, ChildCollidersBelongToTheBodyAbove) {
    GameObject* ball = Ball({0, 5});
    GameObject* ground = Ground();
    GameObject* foot = ball->CreateChild("Foot");
    foot->transform().SetLocalPosition({0, -1});
    foot->AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});
    auto* probe = ball->AddComponent<ContactProbe>();  // on the body's object, hears the child's contact
    (void)ground;
    scene_.Boot();
    EXPECT_EQ(foot->GetComponent<BoxCollider2D>()->attachedRigidbody(), ball->GetComponent<Rigidbody2D>());
    Run(3);
    ASSERT_FALSE(probe->hits.empty());
    // The foot (its bottom at -1.25 below the centre) stands on the ground, not the ball.
    EXPECT_GT(ball->transform().position().y, 1.6f);
}

TEST_F(PhysicsTest, GivenMassOverridesDensity) {
    GameObject* ball = Ball({0, 0});
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetMass(5);
    scene_.Boot();
    EXPECT_NEAR(body->mass(), 5.0f, 1e-4f);
    ball->GetComponent<CircleCollider2D>()->SetRadius(1);  // rebuilt fixtures keep the given mass
    EXPECT_NEAR(body->mass(), 5.0f, 1e-4f);
    body->SetMass(0);
    EXPECT_NEAR(body->mass(), kPi, 1e-3f);
}

TEST_F(PhysicsTest, ImpulseChangesVelocityByImpulseOverMass) {
    world_.SetGravity({0, 0});
    GameObject* ball = Ball({0, 0});
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetMass(2);
    scene_.Boot();
    body->AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-4f);
}

TEST_F(PhysicsTest, ScaledObjectsScaleTheirShapes) {
    GameObject* big = Ground({0, 0}, {1, 1});
    big->transform().SetLocalScale({4, 2, 1});
    scene_.Boot();
    EXPECT_EQ(world_.OverlapPointAll({1.9f, 0.9f}).size(), 1u);
    EXPECT_TRUE(world_.OverlapPointAll({2.1f, 0}).empty());
}

TEST(PhysicsUnits, APixelBoardBehavesLikeAMeterOne) {
    Time::Reset();
    Scene scene;
    PhysicsWorld::Settings settings;
    settings.unitsPerMeter = 100;
    settings.gravity = {0, -981};
    PhysicsWorld world(scene, settings);
    GameObject* ground = scene.CreateObject("Ground");
    ground->AddComponent<BoxCollider2D>(Vec2{1000, 100});
    GameObject* ball = scene.CreateObject("Ball");
    ball->transform().SetPosition({0, 500});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>(50.0f);
    scene.Boot();
    for (int i = 0; i < 180; ++i)
        scene.Frame(kFrame);
    EXPECT_NEAR(ball->transform().position().y, 100.0f, 3.0f);
}

TEST(PhysicsWorldLife, NoWorldIsLoggedAndHarmless) {
    Scene scene;
    log::Capture capture;
    GameObject* ball = scene.CreateObject("Ball");
    auto* body = ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>();
    scene.Boot();
    scene.Frame(kFrame);
    EXPECT_TRUE(capture.Contains("no PhysicsWorld"));
    body->SetVelocity({1, 1});
    EXPECT_EQ(body->velocity(), Vec2(1, 1));
}

TEST(PhysicsWorldLife, WorldGoingFirstLeavesComponentsInert) {
    Scene scene;
    GameObject* ball = scene.CreateObject("Ball");
    Rigidbody2D* body = nullptr;
    {
        PhysicsWorld world(scene);
        body = ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<CircleCollider2D>();
        scene.Boot();
        scene.Frame(kFrame);
        EXPECT_EQ(world.bodyCount(), 1);
    }
    // Without its world the ball no longer falls; its calls and a switch off and on are harmless.
    const Vec3 at = ball->transform().position();
    scene.Frame(kFrame);
    scene.Frame(kFrame);
    EXPECT_EQ(ball->transform().position(), at);
    body->SetVelocity({2, 0});
    EXPECT_EQ(body->velocity(), Vec2(2, 0));
    ball->SetActive(false);
    ball->SetActive(true);
    scene.Frame(kFrame);
    EXPECT_EQ(ball->transform().position(), at);
    Destroy(ball);
    scene.Frame(kFrame);
    EXPECT_EQ(scene.Find("Ball"), nullptr);
}

TEST(PhysicsWorldLife, SceneTornDownWithBodiesInIt) {
    Scene scene;
    PhysicsWorld world(scene);
    // Declared after the scene, the world goes first; here the objects go first instead.
    auto build = [&] {
        GameObject* parent = scene.CreateObject("Parent");
        parent->AddComponent<CircleCollider2D>();
        parent->AddComponent<Rigidbody2D>();
        parent->CreateChild("Child")->AddComponent<BoxCollider2D>();
    };
    build();
    scene.Boot();
    scene.Frame(kFrame);
    EXPECT_EQ(world.bodyCount(), 1);
    Destroy(scene.Find("Parent"));
    scene.Frame(kFrame);
    EXPECT_EQ(world.bodyCount(), 0);
    build();
    scene.Frame(kFrame);
    EXPECT_EQ(world.bodyCount(), 1);
}

TEST(PhysicsWorldLife, WorldMadeAfterBootTakesInWhatIsActive) {
    Time::Reset();
    Scene scene;
    GameObject* ground = scene.CreateObject("Ground");
    ground->AddComponent<BoxCollider2D>(Vec2{10, 1});
    GameObject* ball = scene.CreateObject("Ball");
    ball->transform().SetPosition({0, 3});
    ball->AddComponent<CircleCollider2D>();  // collider before body: it must still join the body
    ball->AddComponent<Rigidbody2D>();
    GameObject* off = scene.CreateObject("Off");
    off->AddComponent<CircleCollider2D>();
    off->SetActive(false);
    scene.Boot();
    PhysicsWorld world(scene);
    EXPECT_EQ(world.bodyCount(), 2);
    EXPECT_EQ(ball->GetComponent<CircleCollider2D>()->attachedRigidbody(), ball->GetComponent<Rigidbody2D>());
    for (int i = 0; i < 180; ++i)
        scene.Frame(kFrame);
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.03f);
    off->SetActive(true);
    EXPECT_EQ(world.bodyCount(), 3);
}
