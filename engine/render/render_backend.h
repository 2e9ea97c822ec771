#pragma once
// Where a frame's draw list ends up: a window, an offscreen image, or nowhere.
#include <memory>

#include "engine/render/draw_list.h"

namespace engine {

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    // Size in pixels of what is drawn into.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Draws the sorted list over a clear of `clear` and shows it.
    virtual void Present(const DrawList& list, Color clear) = 0;
};

// Collects every active Renderer of the scene each frame, sorts and presents. Attached to a scene as
// its render phase; Screen follows the backend's size. The backend must outlive the attachment (until
// Detach, or the scene's end). The draw list's storage is kept from frame to frame.
class Scene;
class RenderSystem {
  public:
    static void Attach(Scene& scene, RenderBackend& backend);
    static void Detach(Scene& scene);
};

}  // namespace engine
