/*
 * Simulates particles on the CPU and draws them as textured quads. Simulate first moves the living
 * particles and removes the expired, then walks the emission cycle over the same span of time,
 * where each new particle is born already aged to the end of the frame. Play resets the clocks
 * that Simulate advances. Emit has BuildQuads turn particles into quads, then makes screen-space
 * triangles of them. Play, Clear, EmitParticles and Simulate raise version_, by which a mesh built
 * from the quads can tell that it is stale.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ui_particles.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// The shortest cycle emitted: a duration of 0 must not spin the emission loop.
constexpr double kMinDuration = 1e-3;

Vec2 Direction(float degrees) {
    return {std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
}

}  // namespace

// Finds the first key at or after t and blends from the one before it: with keys at 0.2 and 0.6, t
// = 0.3 lies a quarter of the way. Two inner keys of equal time make a hard step, the earlier
// colour at that very time and the later one just after it.
Color ColorGradient::Evaluate(float t) const {
    if (keys.empty()) return Color::White();
    if (t <= keys.front().time) return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const ColorKey& a = keys[i - 1];
        const ColorKey& b = keys[i];
        if (t > b.time) continue;
        const float span = b.time - a.time;
        return span > 0 ? Lerp(a.color, b.color, (t - a.time) / span) : b.color;
    }
    return keys.back().color;
}

const TexturePtr& SoftDotTexture() {
    // Built on the first call and shared by all later ones.
    static const TexturePtr dot = [] {
        constexpr int kSize = 32;
        Pixmap pixels(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Samples at pixel centres, so the dot is symmetric: columns 0 and 31 lie at
                // -0.96875 and +0.96875.
                const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
                const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
                const float edge = Clamp01(1 - std::sqrt(dx * dx + dy * dy));
                const float alpha = edge * edge * (3 - 2 * edge);  // smooth to the rim
                pixels.at(x, y) = Rgba8::FromColor({1, 1, 1, alpha});
            }
        return Texture::Create(std::move(pixels), "soft particle dot");
    }();
    return dot;
}

Random& ParticleSystem::random() {
    return randomSeed ? ownRandom_ : Random::Global();
}

void ParticleSystem::Play() {
    if (emitting_) return;
    playing_ = true;
    emitting_ = true;
    elapsed_ = 0;
    cycleTime_ = 0;
    rateCarry_ = 0;
    if (randomSeed) ownRandom_.Seed(*randomSeed);
    ++version_;
}

void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
    ++version_;
}

void ParticleSystem::OnEnable() {
    if (!playOnAwake) return;
    Clear();
    // Play returns at once while emitting_ is set, so Stop must come first for the clocks and the
    // seeded source to be reset.
    Stop();
    Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

int ParticleSystem::room() const {
    // maxParticles may be lowered below the number alive; with 120 alive and a limit of 100 this
    // gives 0, not -20, and the surplus simply dies out.
    return std::max(0, maxParticles - static_cast<int>(particles_.size()));
}

void ParticleSystem::EmitParticles(int count) {
    count = std::min(count, room());
    for (int i = 0; i < count; ++i)
        Spawn(0);
    ++version_;
}

void ParticleSystem::Spawn(float age) {
    if (static_cast<int>(particles_.size()) >= std::max(0, maxParticles)) return;
    Random& rng = random();
    const float angle = direction + rng.Range(-arc * 0.5f, arc * 0.5f);
    const Vec2 heading = Direction(angle);
    Vec2 at{};
    switch (shape) {
        case EmitterShape::Point:
            break;
        case EmitterShape::Circle: {
            // The square root spreads births evenly over the area: a draw of 0.25 gives half the
            // radius, and the inner half-radius disc holds a quarter of the area.
            const float r = emitFromEdge ? radius : radius * std::sqrt(rng.Value());
            at = heading * r;
            break;
        }
        case EmitterShape::Box:
            at = {rng.Range(-0.5f, 0.5f) * boxSize.x, rng.Range(-0.5f, 0.5f) * boxSize.y};
            break;
    }
    Particle p;
    p.lifetime = startLifetime.Pick(rng);
    const float speed = startSpeed.Pick(rng);
    p.size = startSize.Pick(rng);
    p.rotation = startRotation.Pick(rng);
    p.angularVelocity = angularVelocity.Pick(rng);
    p.color = startColor.Pick(rng);
    // A particle that would already be dead at the frame's end is dropped only after all its
    // draws, so it uses up as much of the random sequence as one that lives. A lifetime of 0 never
    // gets past this test.
    if (!(p.lifetime > age)) return;
    p.position = {at.x, at.y, 0};
    p.velocity = Vec3{heading.x, heading.y, 0} * speed;
    if (simulationSpace == SimulationSpace::World) {
        const Mat4 world = transform().LocalToWorld();
        p.position = world.TransformPoint(p.position);
        p.velocity = world.TransformVector(p.velocity);
    }
    p.age = age;
    // Catches up the part of the frame since birth at the start velocity alone; gravity acts from
    // the next Simulate on.
    p.position += p.velocity * age;
    p.rotation += p.angularVelocity * age;
    particles_.push_back(p);
}

void ParticleSystem::EmitOver(double from, double to, double after) {
    if (rateOverTime > 0) {
        // The fraction is carried between frames so that low rates still come out right: 10 a
        // second over 0.25 s owes 2.5, so two are born now and, with 0.5 carried, three after the
        // next such span.
        rateCarry_ += static_cast<double>(rateOverTime) * (to - from);
        const double owed = std::floor(rateCarry_);
        rateCarry_ -= owed;
        // What does not fit under maxParticles is not owed later either.
        const int n = static_cast<int>(std::min(owed, static_cast<double>(room())));
        // Spread over the span, so that a steady rate does not come out in clumps on long frames.
        for (int i = 0; i < n; ++i) {
            // Births sit in the middle of n equal slices: two over 0.25 s are born 0.0625 s and
            // 0.1875 s into the span. `after` is the part of the frame beyond this span, which is
            // added to their age.
            const double birth = from + (to - from) * (i + 0.5) / n;
            Spawn(static_cast<float>(to - birth + after));
        }
    }
    for (const ParticleBurst& b : bursts)
        for (int c = 0; c < b.cycles; ++c) {
            const double at = static_cast<double>(b.time) + static_cast<double>(c) * b.interval;
            // The span includes its start and excludes its end, so a burst on the border of two
            // spans fires once: one at 0.5 is skipped by 0.4..0.5 and fired by 0.5..0.6.
            if (at < from || at >= to) continue;
            const int n = std::min(b.count, room());
            for (int i = 0; i < n; ++i)
                Spawn(static_cast<float>(to - at + after));
        }
}

void ParticleSystem::Simulate(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) return;
    // Particles added by EmitParticles without Play still move and age, because a non-empty list
    // is enough to go on.
    if (!playing_ && particles_.empty()) return;

    const Vec3 g =
        simulationSpace == SimulationSpace::World ? Vec3::Scale(gravity, transform().lossyScale()) : gravity;
    // The living go first: newborns are aged to the frame's end by Spawn and would otherwise be
    // moved twice.
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += g * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        double left = seconds;
        if (elapsed_ < startDelay) {
            // Only the rest of the frame after the delay emits: with a delay of 0.3 s, 0.25 s
            // elapsed and a frame of 0.1 s, 0.05 s is left.
            const double wait = std::min(left, static_cast<double>(startDelay) - elapsed_);
            elapsed_ += wait;
            left -= wait;
        }
        elapsed_ += left;
        const double cycle = std::max(kMinDuration, static_cast<double>(duration));
        // Each pass ends at the frame's end or at the end of a cycle.
        for (int pass = 0; left > 0 && emitting_ && pass < 10000; ++pass) {
            // With a cycle of 1 s at 0.9 s, a frame of 0.25 s takes two passes: 0.9..1.0 with 0.15
            // s still to come, then 0..0.15 of the next cycle. Time left over after the cap on
            // passes is dropped.
            const double step = std::min(left, cycle - cycleTime_);
            left -= step;
            EmitOver(cycleTime_, cycleTime_ + step, left);
            cycleTime_ += step;
            if (cycleTime_ < cycle) continue;
            if (looping) {
                cycleTime_ = 0;
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
    ++version_;
}

TexturePtr ParticleSystem::drawTexture() const {
    return sprite && sprite->texture ? sprite->texture : SoftDotTexture();
}

void ParticleSystem::DrawUv(Vec2& uvMin, Vec2& uvMax) const {
    if (sprite && sprite->texture) {
        uvMin = sprite->UvMin();
        uvMax = sprite->UvMax();
        return;
    }
    uvMin = {0, 0};
    uvMax = {1, 1};
}

void ParticleSystem::BuildQuads(std::vector<ParticleQuad>& out, bool inLocalSpace) const {
    out.clear();
    if (particles_.empty()) return;
    // The longer side of the sprite is the particle's size.
    Vec2 shapeOf{1, 1};
    if (sprite && sprite->texture) {
        const Vec2 px = sprite->PixelSize();
        const float longer = std::max(px.x, px.y);
        // A 64 by 32 sprite gives {1, 0.5}, keeping its proportions whatever the particle's size.
        if (longer > 0) shapeOf = px / longer;
    }
    const Mat4 world = transform().LocalToWorld();
    const bool simulatedLocally = simulationSpace == SimulationSpace::Local;
    // World-simulated positions never pass through the object's matrix, so the emitter's scale has
    // to be put into the quad's size here. Local ones get it with the transform, and scaling them
    // here too would count it twice.
    const Vec3 worldScale = simulatedLocally ? Vec3{1, 1, 1} : transform().lossyScale();
    const Mat4 worldToLocal = simulatedLocally || !inLocalSpace ? Mat4{} : world.InverseAffine();
    out.reserve(particles_.size());
    for (const Particle& p : particles_) {
        const float life = p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 1;
        const Color color = p.color * colorOverLifetime.Evaluate(life);
        // Invisible particles give no quad, so indices in `out` need not match those in
        // particles_.
        if (color.a <= 0) continue;
        const float size = p.size * (sizeOverLifetime.empty() ? 1 : sizeOverLifetime.Evaluate(life));
        if (size <= 0) continue;
        const Vec2 half{size * shapeOf.x * 0.5f * worldScale.x, size * shapeOf.y * 0.5f * worldScale.y};
        const Vec2 axisX = Direction(p.rotation), axisY = Direction(p.rotation + 90);
        auto corner = [&](float sx, float sy) {
            const Vec3 c = p.position + Vec3{axisX.x, axisX.y, 0} * (sx * half.x) +
                           Vec3{axisY.x, axisY.y, 0} * (sy * half.y);
            if (simulatedLocally) return inLocalSpace ? c : world.TransformPoint(c);
            return inLocalSpace ? worldToLocal.TransformPoint(c) : c;
        };
        out.push_back({{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)}, color});
    }
}

void ParticleSystem::Emit(RenderContext& ctx) {
    // Under a canvas the UI graphic draws the particles in their place among the UI.
    if (const UIParticles* ui = gameObject().GetComponent<UIParticles>(); ui && ui->isActiveAndEnabled())
        return;
    BuildQuads(quads_, false);
    if (quads_.empty()) return;
    Vec2 uvMin, uvMax;
    DrawUv(uvMin, uvMax);
    const Mat4 toScreen = ctx.camera.WorldToScreenMatrix();
    vertices_.clear();
    vertices_.reserve(quads_.size() * 6);
    for (const ParticleQuad& q : quads_) {
        auto v = [&](int i, Vec2 uv) {
            return Vertex{toScreen.TransformPoint(q.corners[i]).xy(), q.color, uv};
        };
        // uvMin belongs to the top-left corner, so the bottom corners take uvMax.y.
        const Vertex bl = v(0, {uvMin.x, uvMax.y}), br = v(1, uvMax), tr = v(2, {uvMax.x, uvMin.y}),
                     tl = v(3, uvMin);
        // Two triangles share the diagonal from bottom-left to top-right, hence the six vertices
        // reserved per quad.
        vertices_.insert(vertices_.end(), {bl, br, tr, bl, tr, tl});
    }
    // The whole system is one entry in the list, with a key taken at the object's position, not
    // one per particle.
    ctx.list.Add(KeyAt(ctx, transform().position()), drawTexture(), vertices_.data(), vertices_.size());
}

}  // namespace engine
