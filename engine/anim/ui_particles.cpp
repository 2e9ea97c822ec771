/*
 * Turns the particle quads of the system on the same object into canvas triangles, using the
 * system's version number to tell when the mesh is stale. Without a system there is no texture and
 * no geometry.
 */
#include "engine/anim/ui_particles.h"

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"

namespace engine {

ParticleSystem* UIParticles::system() const {
    return gameObject().GetComponent<ParticleSystem>();
}

TexturePtr UIParticles::mainTexture() const {
    const ParticleSystem* ps = system();
    return ps ? ps->drawTexture() : nullptr;
}

bool UIParticles::MeshInputsChanged() {
    const ParticleSystem* ps = system();
    return ps && ps->version() != builtVersion_;
}

void UIParticles::PopulateMesh(std::vector<UIVertex>& vertices) {
    const ParticleSystem* ps = system();
    if (!ps) return;
    // Recorded on each build, so MeshInputsChanged stays false until the version moves again.
    builtVersion_ = ps->version();
    std::vector<ParticleQuad> quads;
    ps->BuildQuads(quads, true);
    Vec2 uvMin, uvMax;
    ps->DrawUv(uvMin, uvMax);
    const Color tint = color();
    vertices.reserve(quads.size() * 6);
    for (const ParticleQuad& q : quads) {
        const Color c = q.color * tint;
        // The bottom corners take uvMax.y and the top ones uvMin.y, as v runs downward.
        const UIVertex bl{q.corners[0], c, {uvMin.x, uvMax.y}}, br{q.corners[1], c, uvMax},
            tr{q.corners[2], c, {uvMax.x, uvMin.y}}, tl{q.corners[3], c, uvMin};
        vertices.insert(vertices.end(), {bl, br, tr, bl, tr, tl});
    }
}

}  // namespace engine
