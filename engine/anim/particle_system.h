#pragma once
// A particle emitter: particles born from a shape at a rate and in bursts, moved by their speed and
// gravity, coloured and sized over their life, drawn as sprites (or soft dots) in the world. Placed
// with a UIParticles on the same object, it draws inside the canvas instead.
//
// Units are the emitter object's own: world units in the world, canvas units under a canvas. In local
// space the particles move with the emitter; in world space they stay where they were born (their
// start speed follows the emitter's turn and scale at birth; gravity points the world's way, scaled as
// the emitter is).
//
// Playing: with playOnAwake the system plays from its beginning every time its object is activated (or
// the component enabled), with no particles left from before. It emits over `duration` seconds (again
// and again when looping); Stop() ends the emitting and lets the particles alive finish their lives;
// Clear() removes them. It advances on game time while its object is active. Random draws come from
// engine::Random::Global() (tests seed it), or from the system's own source when given a seed.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/anim/keyframe_curve.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// A constant, or a value drawn between two ends for each particle.
struct FloatRange {
    float min = 0, max = 0;
    constexpr FloatRange(float value = 0) : min(value), max(value) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float Pick(Random& random) const { return min == max ? min : random.Range(min, max); }
};

struct ColorRange {
    Color min = Color::White(), max = Color::White();
    constexpr ColorRange(Color value = Color::White()) : min(value), max(value) {}
    constexpr ColorRange(Color a, Color b) : min(a), max(b) {}
    Color Pick(Random& random) const { return min == max ? min : Lerp(min, max, random.Value()); }
};

struct ColorKey {
    float time = 0;  // 0..1 of a particle's life
    Color color;
};

// Colours over 0..1 of a life, straight between keys; no keys reads white.
struct ColorGradient {
    std::vector<ColorKey> keys;  // in time order
    Color Evaluate(float t) const;
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
    int cycles = 1;  // how many times, `interval` apart
    float interval = 0.1f;
};

enum class EmitterShape { Point, Circle, Box };
enum class SimulationSpace { Local, World };

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;  // degrees
    float angularVelocity = 0;
    Color color;
};

// One particle's quad: corners bottom-left, bottom-right, top-right, top-left.
struct ParticleQuad {
    Vec3 corners[4];
    Color color;
};

class ParticleSystem : public Renderer {
  public:
    // Timing.
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;

    // Each particle's start.
    FloatRange startLifetime{5};
    FloatRange startSpeed{5};
    FloatRange startSize{1};
    FloatRange startRotation{0};    // degrees
    FloatRange angularVelocity{0};  // degrees a second
    ColorRange startColor;
    Vec3 gravity{};  // units a second squared
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;

    // Emission.
    float rateOverTime = 10;  // particles a second
    std::vector<ParticleBurst> bursts;

    // Shape: particles leave in a direction `direction` degrees from +x (90: up), spread over `arc`
    // degrees around it. A circle emits outwards from a point within its radius (on it with
    // emitFromEdge) inside the arc; a box from a point inside it.
    EmitterShape shape = EmitterShape::Point;
    float radius = 1;
    Vec2 boxSize{1, 1};
    float direction = 90;
    float arc = 360;
    bool emitFromEdge = false;

    // Over each particle's life (multiplying its start values); empty: unchanged.
    ColorGradient colorOverLifetime;
    FloatCurve sizeOverLifetime;  // over 0..1 of the life

    // Drawn with this sprite (its longer side is the particle's size), or a soft white dot.
    SpritePtr sprite;
    // A source of its own, reseeded on every Play (the same effect every time).
    std::optional<std::uint64_t> randomSeed;

    // Starts emitting from the beginning of the cycle; particles alive stay. No effect while emitting.
    void Play();
    // Stops emitting; the particles alive live out their lives.
    void Stop();
    void Clear();
    // Playing: since Play, until Stop, or until a system that does not loop has emitted its last and its
    // last particle died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the present cycle of emission.
    float time() const { return static_cast<float>(cycleTime_); }

    // Adds particles now (they count toward maxParticles).
    void EmitParticles(int count);
    // Moves the simulation on by `seconds` (the system's own Update does it with the frame's time).
    void Simulate(float seconds);
    // Grows with every change of the particles, so that meshes know when to rebuild.
    unsigned version() const { return version_; }

    // The particles' quads in the object's local space or in the world.
    void BuildQuads(std::vector<ParticleQuad>& out, bool inLocalSpace) const;
    // The texture and the coordinates of its top-left and bottom-right corners the quads are drawn with.
    TexturePtr drawTexture() const;
    void DrawUv(Vec2& uvMin, Vec2& uvMax) const;

    void OnEnable() override;
    void Update() override;
    void Emit(RenderContext& ctx) override;

  private:
    Random& random();
    // How many more particles fit under maxParticles.
    int room() const;
    void Spawn(float age);
    // Emission over the span of cycle time (from, to], births pre-aged to the frame's end.
    void EmitOver(double from, double to, double frameEnd);

    std::vector<Particle> particles_;
    std::vector<ParticleQuad> quads_;
    std::vector<Vertex> vertices_;
    Random ownRandom_;
    double elapsed_ = 0;    // seconds since Play, the start delay included
    double cycleTime_ = 0;  // seconds into the present cycle
    double rateCarry_ = 0;  // fraction of a particle owed by the rate
    bool playing_ = false;
    bool emitting_ = false;
    unsigned version_ = 0;
};

// A soft round white dot, the default particle.
const TexturePtr& SoftDotTexture();

}  // namespace engine
