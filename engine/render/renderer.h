#pragma once
// Everything drawn is a Renderer: it has a sorting layer, an order within it, and emits its triangles
// into the frame's draw list. UI canvases are renderers too, so world sprites and UI share one order.
#include <string>

#include "engine/core/component.h"
#include "engine/render/draw_list.h"

namespace engine {

class Camera;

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
    int sortingLayer() const { return sortingLayer_; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Called once a frame while active and enabled.
    virtual void Emit(RenderContext& ctx) = 0;

protected:
    // The key for this renderer at the given world position (depth from the camera).
    SortKey KeyAt(const RenderContext& ctx, Vec3 worldPosition) const;

private:
    std::string sortingLayerName_ = "Default";
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine
