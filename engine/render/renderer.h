#pragma once
// Everything drawn is a Renderer: it has a sorting layer, an order within it, and emits its triangles
// into the frame's draw list. UI canvases are renderers too, so world sprites and UI share one order.
#include <string>

#include "engine/core/component.h"
#include "engine/render/draw_list.h"

namespace engine {

class Camera;

// True when the object's front (its local x-y plane seen from -z, as a sprite is drawn) faces away from
// the camera, given its matrix into camera space: a card turned about y past 90 degrees shows its back.
// A mirror (a negative scale on x or y) turns the face over too.
bool FacingAway(const Mat4& objectToCamera);

struct RenderContext {
    DrawList& list;
    const Camera& camera;
    int screenWidth;
    int screenHeight;
};

class Renderer : public Component {
  public:
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    int sortingLayer() const;
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Called once a frame while active and enabled.
    virtual void Emit(RenderContext& ctx) = 0;

    // Whether this object is seen from behind by the main camera (see the free FacingAway).
    bool FacingAway() const;

  protected:
    // The key for this renderer at the given world position (depth from the camera).
    SortKey KeyAt(const RenderContext& ctx, Vec3 worldPosition) const;

  private:
    std::string sortingLayerName_ = "Default";
    mutable int sortingLayer_ = 0;
    mutable unsigned layerGeneration_ = 0;  // SortingLayers::generation() that sortingLayer_ was read at
    int sortingOrder_ = 0;
};

}  // namespace engine
