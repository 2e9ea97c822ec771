#pragma once
// Draws the ParticleSystem on the same object inside a UI canvas, in its place among the canvas's
// graphics (the system then draws nothing in the world). Particle units are canvas units there.
#include "engine/ui/graphic.h"

namespace engine {

class ParticleSystem;

class UIParticles : public Graphic {
  public:
    UIParticles() { raycastTarget = false; }

    TexturePtr mainTexture() const override;

  protected:
    void PopulateMesh(std::vector<UIVertex>& vertices) override;
    bool MeshInputsChanged() override;

  private:
    ParticleSystem* system() const;

    unsigned builtVersion_ = ~0u;
};

}  // namespace engine
