/*
 * Checks the life of particles from birth to drawing. Most tests set up a ParticleSystem, boot the
 * world, run it for a known time and compare counts, ages or positions with values worked out by
 * hand. Others look at the quads that BuildQuads makes from the living particles, and the last one
 * renders real pixels, once in the world and once through a canvas.
 */
#include "engine/anim/particle_system.h"

#include <gtest/gtest.h>

#include "engine/anim/ui_particles.h"
#include "engine/core/random.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/anim/anim_world.h"
#include "tests/engine/anim/draw_fixture.h"

using namespace engine;
using anim_testing::AnimWorld;

namespace {

class ParticleTest : public ::testing::Test {
  protected:
    // Starts from a system that emits nothing by itself, so each test sees only the births it asks
    // for. The life of 10 s outlasts most runs, which keeps deaths out of the counts unless a test
    // shortens it.
    ParticleSystem& System(const char* name = "Sparkles") {
        GameObject* o = world.scene.CreateObject(name);
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0;
        ps->startLifetime = 10;
        ps->startSpeed = 1;
        return *ps;
    }

    AnimWorld world;
};

TEST_F(ParticleTest, BurstsEmitTheirCountUpToTheMaximum) {
    ParticleSystem& ps = System();
    ps.bursts = {{.time = 0, .count = 25}, {.time = 0.5f, .count = 30}};
    ps.maxParticles = 40;
    world.scene.Boot();
    world.Run(anim_testing::kFrame);
    EXPECT_EQ(ps.particleCount(), 25);
    world.Run(0.5f);
    // The second burst would make 25 + 30 = 55, but only 15 of its particles fit under the maximum
    // of 40.
    EXPECT_EQ(ps.particleCount(), 40);
    // A looping cycle of 5 s bursts again at its start.
    world.Run(4.5f);
    // The particles are little more than 5 s old and live for 10, so the system is still full and
    // the new burst finds no room.
    EXPECT_EQ(ps.particleCount(), 40);
}

TEST_F(ParticleTest, ARateEmitsThatManyASecondWhateverTheFrames) {
    ParticleSystem& ps = System();
    ps.rateOverTime = 10;
    world.scene.Boot();
    world.Run(1);
    EXPECT_EQ(ps.particleCount(), 10);
    // One frame of a whole second, where the run before used small ones. The rate must give the
    // same ten births either way.
    world.Run(1, 1);
    EXPECT_EQ(ps.particleCount(), 20);
    // Births within the long frame were spread over it, not stacked at its end.
    const auto& p = ps.particles();
    // Index 10 is the first birth of the long frame, 0.05 s into it, and index 19 the last, 0.95 s
    // into it: nine gaps of 0.1 s. The indices rely on the particles staying in order of birth.
    EXPECT_NEAR(p[10].age, 0.95f, 1e-4);
    EXPECT_NEAR(p[19].age, 0.05f, 1e-4);
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifeAndAOnceSystemThenStopsPlaying) {
    ParticleSystem& ps = System();
    ps.looping = false;
    ps.duration = 1;
    ps.startLifetime = 0.5f;
    ps.bursts = {{.time = 0, .count = 5}};
    world.scene.Boot();
    world.Run(0.25f);
    EXPECT_EQ(ps.particleCount(), 5);
    world.Run(0.25f);
    // A particle is gone as soon as its age reaches its lifetime: born at 0, with 0.5 s to live,
    // it is no longer counted at 0.5 s.
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());  // still within its duration
    world.Run(0.5f);
    // 0.25 + 0.25 + 0.5 s reaches the duration of 1 s, and with no particle left the system is
    // finished.
    EXPECT_FALSE(ps.isPlaying());
    world.Run(2);
    EXPECT_EQ(ps.particleCount(), 0);  // a once system does not burst again
}

TEST_F(ParticleTest, PlayOnAwakeStartsOverEveryTimeTheObjectIsShown) {
    ParticleSystem& ps = System();
    ps.rateOverTime = 4;
    ps.bursts = {{.time = 0, .count = 3}};
    world.scene.Boot();
    world.Run(1);
    EXPECT_EQ(ps.particleCount(), 3 + 4);
    ps.gameObject().SetActive(false);
    world.Run(1);  // an inactive system does not advance
    EXPECT_EQ(ps.particleCount(), 7);
    ps.gameObject().SetActive(true);
    // Showing the object clears the old particles and rewinds the time at once, before any frame
    // has run. The burst at time 0 then comes with the next frame, which is too short for a birth
    // from the rate of 4 a second.
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FLOAT_EQ(ps.time(), 0);
    world.Run(anim_testing::kFrame);
    EXPECT_EQ(ps.particleCount(), 3);
}

TEST_F(ParticleTest, StopEndsTheEmittingAndLetsTheParticlesFinish) {
    ParticleSystem& ps = System();
    ps.rateOverTime = 20;
    ps.startLifetime = 1;
    world.scene.Boot();
    world.Run(0.5f);
    ASSERT_EQ(ps.particleCount(), 10);
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    world.Run(0.25f);
    EXPECT_GT(ps.particleCount(), 0);
    // Nothing is born after the stop, so the count can only fall from 10.
    EXPECT_LE(ps.particleCount(), 10);
    world.Run(0.75f);  // the last one was born just before the stop, and lives 1 s
    EXPECT_EQ(ps.particleCount(), 0);

    // Play takes up the emitting again after a Stop: 0.5 s at 20 a second gives 10 new particles.
    ps.Play();
    world.Run(0.5f);
    EXPECT_EQ(ps.particleCount(), 10);
    // The opposite of Stop: Clear removes the living particles but leaves the system playing.
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameEffect) {
    // Each run has a world of its own, so nothing carries over but the shared random source. The
    // lambda's return type is deduced without a reference, so the particles are copied out before
    // that world is destroyed.
    auto run = [](std::optional<std::uint64_t> ownSeed) {
        AnimWorld world;
        auto* ps = world.scene.CreateObject("Confetti")->AddComponent<ParticleSystem>();
        ps->shape = EmitterShape::Circle;
        ps->startSpeed = {1, 3};
        ps->startColor = {Color::Hex(0xff0000), Color::Hex(0x00ff00)};
        ps->randomSeed = ownSeed;
        world.scene.Boot();
        world.Run(0.5f);
        return ps->particles();
    };
    // A system without a seed of its own depends on the global source, which therefore has to be
    // put back to the same seed before each run.
    Random::Global().Seed(42);
    const auto first = run(std::nullopt);
    Random::Global().Seed(42);
    const auto again = run(std::nullopt);
    ASSERT_EQ(first.size(), again.size());
    // Without this check two empty results would pass as equal.
    ASSERT_FALSE(first.empty());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].position, again[i].position);
        EXPECT_EQ(first[i].color, again[i].color);
    }
    // A system's own seed does not depend on the shared source.
    Random::Global().Seed(1);
    // The global seed differs between the two runs with seed 7, so equal velocities can only come
    // from the system's own seed.
    const auto seeded = run(7);
    Random::Global().Seed(2);
    EXPECT_EQ(run(7)[0].velocity, seeded[0].velocity);
}

TEST_F(ParticleTest, ShapesAndGravity) {
    ParticleSystem& ps = System();
    ps.shape = EmitterShape::Circle;
    ps.radius = 2;
    ps.emitFromEdge = true;
    ps.direction = 0;
    // The arc is centred on the direction, so 90 degrees around 0 reaches 45 to either side.
    ps.arc = 90;
    ps.bursts = {{.time = 0, .count = 50}};
    world.scene.Boot();
    world.Run(anim_testing::kFrame);
    ASSERT_EQ(ps.particleCount(), 50);
    for (const Particle& p : ps.particles()) {
        // Born on the rim at the frame's start, moved outwards for the rest of it.
        EXPECT_NEAR(p.position.xy().Length(), 2 + anim_testing::kFrame, 1e-4);
        // The smallest x on that part of the rim is 2 * cos 45 = 1.414, just above the bound.
        EXPECT_GT(p.position.x, 1.4f);  // within 45 degrees of +x
        EXPECT_NEAR(p.velocity.Length(), 1, 1e-4);
    }
    ps.gravity = {0, -10, 0};
    const float before = ps.particles()[0].velocity.y;
    // Advances this system directly, without a scene frame. Gravity changes the speed by -10 * 0.5
    // = -5, and the long lifetime keeps the same particle at index 0.
    ps.Simulate(0.5f);
    EXPECT_NEAR(ps.particles()[0].velocity.y, before - 5, 1e-4);
}

TEST_F(ParticleTest, LocalParticlesMoveWithTheEmitterAndWorldOnesStayBehind) {
    ParticleSystem& local = System("Local");
    ParticleSystem& inWorld = System("World");
    inWorld.simulationSpace = SimulationSpace::World;
    for (ParticleSystem* ps : {&local, &inWorld}) {
        ps->startSpeed = 0;
        ps->bursts = {{.time = 0, .count = 1}};
    }
    world.scene.Boot();
    world.Run(anim_testing::kFrame);
    for (ParticleSystem* ps : {&local, &inWorld})
        ps->transform().SetLocalPosition({3, 0, 0});
    std::vector<ParticleQuad> quads;
    local.BuildQuads(quads, false);
    // The middle of two opposite corners is the quad's centre, whatever its size.
    EXPECT_NEAR((quads[0].corners[0].x + quads[0].corners[2].x) / 2, 3, 1e-5);
    // The vector is used again and index 0 read again, so BuildQuads has to replace the old
    // contents, not append to them.
    inWorld.BuildQuads(quads, false);
    EXPECT_NEAR((inWorld.particles()[0].position.x), 0, 1e-5);
    EXPECT_NEAR((quads[0].corners[0].x + quads[0].corners[2].x) / 2, 0, 1e-5);
}

TEST_F(ParticleTest, ColourAndSizeFollowTheLife) {
    ParticleSystem& ps = System();
    ps.startLifetime = 1;
    ps.startSpeed = 0;
    ps.startSize = 2;
    ps.colorOverLifetime.keys = {{0, Color::White()}, {1, Color::White().WithAlpha(0)}};
    ps.sizeOverLifetime = FloatCurve({{0, 1}, {1, 0.5f}});
    ps.bursts = {{.time = 0, .count = 1}};
    world.scene.Boot();
    world.Run(0.5f);
    std::vector<ParticleQuad> quads;
    ps.BuildQuads(quads, true);
    ASSERT_EQ(quads.size(), 1u);
    // At half of its 1 s life the alpha is half way from 1 to 0, and the size factor half way from
    // 1 to 0.5, which is 0.75 of the start size of 2.
    EXPECT_NEAR(quads[0].color.a, 0.5f, 1e-5);
    EXPECT_NEAR(quads[0].corners[1].x - quads[0].corners[0].x, 2 * 0.75f, 1e-4);
}

class ParticleDrawing : public anim_testing::DrawFixture {};

TEST_F(ParticleDrawing, DrawsSoftDotsInTheWorldOrInsideACanvas) {
    GameObject* o = scene.CreateObject("Glow");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    ps->startSpeed = 0;
    ps->startSize = 0.5f;  // 50 pixels
    ps->bursts = {{.time = 0, .count = 1}};
    scene.Boot();
    Frame();
    const Rgba8 centre = Pixel(100, 200);
    EXPECT_GT(centre.r, 200);  // white over the dark blue
    // The dot is 50 pixels wide and so reaches 25 from its centre. This pixel is 40 above it and
    // must still show the background.
    EXPECT_EQ(Pixel(100, 240), anim_testing::kBackground);

    // Under a canvas with a UIParticles, sizes are canvas units and the canvas draws it.
    GameObject* ui = CreateUiObject(Canvas(), "Burst");
    RectTransform::Of(*ui).SetAnchoredPosition({0, 100});
    auto* uiSystem = ui->AddComponent<ParticleSystem>();
    ui->AddComponent<UIParticles>();
    uiSystem->rateOverTime = 0;
    uiSystem->startSpeed = 0;
    uiSystem->startSize = 40;
    uiSystem->bursts = {{.time = 0, .count = 1}};
    // The world dot is hidden so that the frame shows only the canvas one, and the centre pixel
    // must return to the background.
    o->SetActive(false);
    Frame();
    EXPECT_EQ(Pixel(100, 200), anim_testing::kBackground);
    EXPECT_GT(Pixel(100, 300).r, 200);
    // A size of 40 canvas units reaches 20 pixels from the centre at (100, 300), so 30 pixels
    // above it nothing is drawn.
    EXPECT_EQ(Pixel(100, 330), anim_testing::kBackground);
}

}  // namespace
