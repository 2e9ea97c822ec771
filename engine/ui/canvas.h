#pragma once
// A UI canvas: the root of a tree of rect transforms, drawn as one renderer so that UI takes part in the
// frame's single sorted draw list.
//
// A root canvas draws every graphic below it in hierarchy order (a later sibling draws in front of an
// earlier one and of its subtree). A nested canvas with overrideSorting draws its own subtree apart, on
// its own sorting layer and order (a card above the board, a tip above a full-screen mask); a nested
// canvas without it is drawn by the canvas above it, and a disabled nested canvas hides its subtree.
//
// Screen-space canvases are laid over the main camera's view: the canvas is as big as the scaler says,
// its centre sits on the screen's centre in the world plane z = planeZ, and one canvas unit is
// scaleFactor screen pixels. Canvas points, screen pixels and world points so map onto each other through
// the camera, which is how a card flies from a button to the board. A world-space canvas is placed by its
// own transform and size.
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

class Graphic;
class RectTransform;
class Scene;

enum class RenderMode {
    ScreenSpaceOverlay,  // in front of world renderers of the same layer and order
    ScreenSpaceCamera,   // sorted by its plane's distance from the camera among them
    WorldSpace,
};

// What the ancestors of a graphic give it as it is drawn or hit.
struct GraphicVisit {
    Graphic* graphic = nullptr;
    float alpha = 1;  // the product of the canvas groups above
    bool blocksRaycasts = true;
    std::optional<ClipRect> clip;  // screen pixels; the intersection of the rect masks above
    const std::vector<const GameObject*>* masks = nullptr;  // objects with a rect mask above
    const Mat4* localToWorld = nullptr;                     // the graphic's transform
};

class Canvas : public Renderer {
  public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;  // read from the root canvas
    bool overrideSorting = false;                            // nested canvases only
    float planeZ = 0;                                        // screen-space canvases

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    const Canvas& rootCanvas() const;
    // Whether this canvas draws a subtree of its own (a root, or a nested canvas overriding sorting).
    bool drawsOwnSubtree() const { return isRootCanvas() || overrideSorting; }

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The root canvas's size in canvas units.
    Vec2 size() const;

    // Canvas points are canvas units from the root canvas's lower-left corner.
    Vec3 CanvasToWorld(Vec2 canvasPoint);
    Vec2 WorldToCanvas(Vec3 world);
    Vec2 CanvasToScreen(Vec2 canvasPoint);
    Vec2 ScreenToCanvas(Vec2 screen);

    // The key every draw command of this canvas carries (the depth from the main camera).
    SortKey Key() const;

    // Places a root canvas on the screen and brings its rect transforms and layout groups up to date;
    // a nested canvas updates its root. Drawing and hit testing do this themselves.
    void UpdateLayout();
    // Only the first part of that: a root screen-space canvas follows the screen and the camera.
    void Place();
    static void ForceUpdateCanvases(const Scene& scene);

    // Canvases that draw a subtree of their own, active and enabled, in the given scene.
    static std::vector<Canvas*> DrawingCanvases(const Scene& scene);

    // Every active graphic this canvas draws, in drawing order.
    void VisitGraphics(const std::function<void(const GraphicVisit&)>& visit) const;

    void Emit(RenderContext& ctx) override;

  private:
    SortKey KeyWithDepth(float cameraDepth) const;

    unsigned long long layoutFrame_ = ~0ull;
};

}  // namespace engine
