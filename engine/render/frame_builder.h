#pragma once
// Builds one frame's sorted draw list from a scene: every renderer that is active and enabled, asked in
// hierarchy order (depth-first, components in their order), through the main camera. The storage is
// kept from frame to frame, so a steady scene allocates nothing.
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class Camera;
class GameObject;
class Renderer;
class Scene;

class FrameBuilder {
  public:
    // Empties the list and refills it; nothing is drawn without a main camera.
    const DrawList& Build(const Scene& scene, int screenWidth, int screenHeight);
    const DrawList& list() const { return list_; }

  private:
    void Collect(const GameObject& object);

    DrawList list_;
    std::vector<Renderer*> renderers_;
};

}  // namespace engine
