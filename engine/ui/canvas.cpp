/*
 * Places root canvases on the screen, walks their trees and turns visible graphics into draw
 * commands. Emit brings the root's layout up to date, builds one sort key, then lets VisitGraphics
 * hand it each graphic with the alpha, clip and matrix gathered from its ancestors. Hit testing
 * uses the same walk, so what is drawn and what can be hit follow one order. The static list of
 * canvases, filled by the constructor and emptied by the destructor, is how the static functions
 * find them.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grey_texture.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_space.h"

namespace engine {
namespace {

std::vector<Canvas*>& AllCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Rects that do not overlap give a size of zero, not a negative one: spans 0..10 and 20..30 give
// x0 = 20, x1 = 10 and so width 0. Emit skips graphics with such a clip.
ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// At least one pixel each way, so a screen reporting zero never gives a canvas of no size.
Vec2 ScreenSize() {
    return {static_cast<float>(std::max(1, Screen::width())),
            static_cast<float>(std::max(1, Screen::height()))};
}

// The tolerance grows with the value: 1e-6 around zero, about 1e-3 around 999. A fixed one would
// be too tight for large coordinates.
bool NearlyEqual(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return std::abs(d.x) <= 1e-6f * (1 + std::abs(a.x)) && std::abs(d.y) <= 1e-6f * (1 + std::abs(a.y)) &&
           std::abs(d.z) <= 1e-6f * (1 + std::abs(a.z));
}

// What the ancestors give to the graphics below them while the tree is walked.
struct WalkState {
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<ClipRect> clip;
};

class GraphicWalker {
  public:
    explicit GraphicWalker(const std::function<void(const GraphicVisit&)>& visit) : visit_(visit) {}

    void Apply(const GameObject& o, const UiParts& parts, WalkState& state) {
        for (const CanvasGroup* group : parts.groups) {
            if (!group->enabled()) continue;
            // A group that ignores its parents replaces the alpha and raycast switch gathered so
            // far instead of combining with them. The clip is not affected: rect masks above still
            // cut its graphics.
            if (group->ignoreParentGroups) {
                state.alpha = group->alpha;
                state.blocksRaycasts = group->blocksRaycasts;
            } else {
                state.alpha *= group->alpha;
                state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            }
        }
        if (const RectMask2D* mask = parts.mask; mask && mask->enabled()) {
            const ClipRect clip = mask->ScreenClip();
            state.clip = state.clip ? Intersect(*state.clip, clip) : clip;
            masks_.push_back(&o);
        }
    }

    // The state the ancestors of `start` give it.
    WalkState FromAncestors(const GameObject& start) {
        std::vector<const GameObject*> chain;
        for (const GameObject* o = start.parent(); o; o = o->parent())
            chain.push_back(o);
        WalkState state;
        // Ancestors are applied from the root down, since a group that ignores its parents must
        // overwrite what came from above it. Masks pushed here stay on the list for the whole walk
        // that follows.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            UiParts scratch;
            Apply(**it, UiPartsOf(**it, scratch), state);
        }
        return state;
    }

    // The state is passed by value, so what one child adds is not seen by its siblings. The mask
    // list is shared instead and is cut back to its old length on the way out; both early returns
    // come before anything is pushed.
    void Walk(const GameObject& o, WalkState state, bool isStart, const Mat4& parentToWorld) {
        if (!o.activeInHierarchy()) return;
        UiParts scratch;
        const UiParts& parts = UiPartsOf(o, scratch);
        // Another canvas's subtree: drawn by that canvas (overriding), or hidden (disabled).
        if (!isStart && parts.canvas && (parts.canvas->overrideSorting || !parts.canvas->enabled())) return;
        const std::size_t masksBefore = masks_.size();
        Apply(o, parts, state);
        // The list is copied: a graphic's rebuild may add a component (a missing rect transform).
        const std::vector<Graphic*> graphics = parts.graphics;
        // World matrices are built on the way down, one product per object, instead of climbing to
        // the root for each graphic.
        const Mat4 toWorld = parentToWorld * o.transform().LocalMatrix();
        for (Graphic* graphic : graphics) {
            if (!graphic->isActiveAndEnabled()) continue;
            // The mask list and matrix are passed as pointers into this walk and change or vanish
            // as it goes on; a visitor that needs them later must copy them.
            visit_(GraphicVisit{graphic, state.alpha, state.blocksRaycasts, state.clip, &masks_, &toWorld});
        }
        for (std::size_t i = 0; i < o.childCount(); ++i)
            Walk(*o.child(i), state, false, toWorld);
        masks_.resize(masksBefore);
    }

  private:
    // Only a reference: the walker must not outlive the function it was given.
    const std::function<void(const GraphicVisit&)>& visit_;
    std::vector<const GameObject*> masks_;
};

// Looks at every ancestor, not just the nearest canvas, so a disabled canvas also hides overriding
// canvases deep below it. The object's own canvas is not examined.
bool HiddenByAncestorCanvas(const GameObject& o) {
    for (const GameObject* p = o.parent(); p; p = p->parent()) {
        UiParts scratch;
        if (const Canvas* c = UiPartsOf(*p, scratch).canvas; c && !c->enabled()) return true;
    }
    return false;
}

}  // namespace

Canvas::Canvas() {
    AllCanvases().push_back(this);
}
Canvas::~Canvas() {
    std::erase(AllCanvases(), this);
}

bool Canvas::isRootCanvas() const {
    const GameObject* parent = gameObject().parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    // The climb goes on to the top and the last canvas found wins, so this is the outermost
    // canvas, not the nearest.
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return *root;
}

const Canvas& Canvas::rootCanvas() const {
    return const_cast<Canvas*>(this)->rootCanvas();
}

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    if (root.renderMode == RenderMode::WorldSpace) {
        // The length of the matrix's first column is how many world units one canvas unit spans
        // along x. Divided by the world size of a pixel it gives pixels per canvas unit; the y
        // scale plays no part.
        const float worldPerCanvasUnit = root.transform().LocalToWorld().Column(0).Length();
        return worldPerCanvasUnit / ui_space::WorldUnitsPerPixel();
    }
    const CanvasScaler* scaler = root.gameObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1.0f;
}

Vec2 Canvas::size() const {
    const Canvas& root = rootCanvas();
    // A 1080 x 2340 screen at scale 1.5 gives 720 x 1560 units.
    if (root.renderMode != RenderMode::WorldSpace) return ScreenSize() / scaleFactor();
    const RectTransform* rt = root.gameObject().GetComponent<RectTransform>();
    return rt ? rt->size() : Vec2{};
}

void Canvas::Place() {
    // Nested canvases lie within their root and world-space ones keep their own transform, so
    // neither is moved.
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform& rt = RectTransform::Of(gameObject());
    const float scale = scaleFactor();
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetSizeDelta(ScreenSize() / scale);

    Transform& t = transform();
    const Vec3 center = ui_space::ScreenToWorld(ScreenSize() * 0.5f, planeZ);
    // The transform is written only on a real difference, so a canvas already in place is left
    // untouched from frame to frame.
    if (!NearlyEqual(t.position(), center)) t.SetPosition(center);
    if (!(t.eulerAngles() == Vec3{})) t.SetEulerAngles({});
    const float worldScale = scale * ui_space::WorldUnitsPerPixel();
    const Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3{1, 1, 1};
    // The parent's scale is divided out so that the world scale comes out right: a wanted 0.01
    // under a parent scaled by 2 gives a local 0.005. A parent scale of zero cannot be undone, so
    // the wanted value is used as it is.
    auto over = [](float a, float b) { return b != 0 ? a / b : a; };
    const Vec3 local{over(worldScale, parentScale.x), over(worldScale, parentScale.y),
                     over(1, parentScale.z)};
    if (!NearlyEqual(t.localScale(), local)) t.SetLocalScale(local);
}

void Canvas::UpdateLayout() {
    Canvas& root = rootCanvas();
    if (&root != this) {
        root.UpdateLayout();
        return;
    }
    // Placing comes first because the layout below works from the root's size, which follows the
    // present screen.
    Place();
    RectTransform& rt = RectTransform::Of(gameObject());
    const RectCacheScope cache;
    rt.RefreshActiveTree();
    LayoutRebuilder::Rebuild(rt);
    // Nested canvases compare this with the present frame in Emit, to avoid laying out the same
    // root again. It starts at the largest value, so a canvas not yet laid out does not pass for
    // current.
    layoutFrame_ = Time::frameCount();
}

void Canvas::ForceUpdateCanvases(const Scene& scene) {
    // Nested canvases need no call of their own; their root's layout covers them.
    for (Canvas* c : AllCanvases())
        if (&c->scene() == &scene && c->isActiveAndEnabled() && c->isRootCanvas()) c->UpdateLayout();
}

std::vector<Canvas*> Canvas::DrawingCanvases(const Scene& scene) {
    // The result is in order of construction, not of drawing; callers that need the drawing order
    // must sort by key.
    std::vector<Canvas*> out;
    for (Canvas* c : AllCanvases())
        if (&c->scene() == &scene && c->isActiveAndEnabled() && c->drawsOwnSubtree() &&
            !HiddenByAncestorCanvas(c->gameObject()))
            out.push_back(c);
    return out;
}

Vec3 Canvas::CanvasToWorld(Vec2 canvasPoint) {
    Canvas& root = rootCanvas();
    // Only the placement is refreshed, not the layout, which is enough as the mapping uses just
    // the root's rect and transform.
    root.Place();
    const RectTransform* rt = root.gameObject().GetComponent<RectTransform>();
    const Rect r = rt ? rt->rect() : Rect{};
    // The rect is measured from the pivot. With a centred pivot a 720 x 1280 canvas starts at
    // (-360, -640), so canvas point (0, 0) lands on the lower-left corner.
    return root.transform().TransformPoint({r.x + canvasPoint.x, r.y + canvasPoint.y, 0});
}

Vec2 Canvas::WorldToCanvas(Vec3 world) {
    Canvas& root = rootCanvas();
    root.Place();
    const RectTransform* rt = root.gameObject().GetComponent<RectTransform>();
    const Rect r = rt ? rt->rect() : Rect{};
    const Vec2 local = root.transform().InverseTransformPoint(world).xy();
    return local - r.min();
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) {
    return ui_space::WorldToScreen(CanvasToWorld(canvasPoint));
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) {
    Canvas& root = rootCanvas();
    root.Place();
    const RectTransform* rt = root.gameObject().GetComponent<RectTransform>();
    const Rect r = rt ? rt->rect() : Rect{};
    const auto local = ui_space::ScreenToLocal(root.transform(), screen);
    // When the ray gives no point on the canvas plane the result is (0, 0), which is also the
    // lower-left corner; callers cannot tell the two apart.
    return local ? *local - r.min() : Vec2{};
}

SortKey Canvas::KeyWithDepth(float cameraDepth) const {
    // A nested canvas that does not override sorting draws with the canvas that draws it.
    const Canvas* sorting = this;
    // Climbs canvas by canvas until one draws its own subtree. A root does, so the search ends
    // there at the latest.
    for (const GameObject* o = gameObject().parent(); o && !sorting->drawsOwnSubtree(); o = o->parent())
        if (const auto* c = o->GetComponent<Canvas>()) sorting = c;
    SortKey key;
    key.layer = sorting->sortingLayer();
    key.order = sorting->sortingOrder();
    const RenderMode mode = rootCanvas().renderMode;
    // A smaller depth is nearer, so the lowest float puts an overlay in front of everything else
    // on its layer and order.
    key.depth = mode == RenderMode::ScreenSpaceOverlay ? std::numeric_limits<float>::lowest() : cameraDepth;
    return key;
}

SortKey Canvas::Key() const {
    const RenderMode mode = rootCanvas().renderMode;
    // A screen-space tree is sorted by its root's plane, so nested canvases share one depth; in
    // world space a nested canvas may sit at its own depth.
    const Vec3 at =
        mode == RenderMode::WorldSpace ? transform().position() : rootCanvas().transform().position();
    return KeyWithDepth(ui_space::Depth(at));
}

void Canvas::VisitGraphics(const std::function<void(const GraphicVisit&)>& visit) const {
    const RectCacheScope cache;
    GraphicWalker walker(visit);
    // A nested canvas starts in the middle of a tree, so the alpha, clip and masks from above it
    // must be gathered before the walk.
    const WalkState start = walker.FromAncestors(gameObject());
    const Transform* parent = transform().parent();
    walker.Walk(gameObject(), start, true, parent ? parent->LocalToWorld() : Mat4::Identity());
}

void Canvas::Emit(RenderContext& ctx) {
    if (!drawsOwnSubtree() || HiddenByAncestorCanvas(gameObject())) return;
    Canvas& root = rootCanvas();
    // A root is laid out at each Emit, a nested canvas's root only if that has not happened this
    // frame. Whichever of them is emitted first, the layout is current.
    if (&root == this || root.layoutFrame_ != Time::frameCount()) root.UpdateLayout();

    const RenderMode mode = root.renderMode;
    const Vec3 at = mode == RenderMode::WorldSpace ? transform().position() : root.transform().position();
    const SortKey key = KeyWithDepth(ctx.camera.Depth(at));
    const Mat4 worldToScreen = ctx.camera.WorldToScreenMatrix();
    std::vector<Vertex> vertices;
    VisitGraphics([&](const GraphicVisit& v) {
        Graphic& g = *v.graphic;
        const Color tint = g.tint();
        // Invisible and fully clipped graphics are dropped before Mesh is called, so no mesh is
        // asked for in vain.
        if (v.alpha * tint.a <= 0) return;
        if (v.clip && (v.clip->w <= 0 || v.clip->h <= 0)) return;
        const std::vector<UIVertex>& mesh = g.Mesh();
        if (mesh.empty()) return;
        const bool grey = g.material() == UiMaterial::Grey;
        const Mat4 toScreen = worldToScreen * *v.localToWorld;
        // One buffer serves all graphics and is refilled for each, keeping its memory between
        // them.
        vertices.clear();
        vertices.reserve(mesh.size());
        for (const UIVertex& u : mesh) {
            Color c = u.color * tint;
            // The group alpha comes on top of the tint: an opaque vertex with tint alpha 0.5 under
            // a group at 0.5 ends at 0.25.
            c.a *= v.alpha;
            if (grey) c = GreyColor(c);
            vertices.push_back({toScreen.TransformPoint(u.position).xy(), c, u.uv});
        }
        TexturePtr texture = g.mainTexture();
        // Vertex colours and texture are both made grey; doing only one would leave colour from
        // the other in the result.
        if (grey) texture = GreyTexture(texture);
        // All commands of the canvas carry the same key, so only the order of these calls tells
        // which graphic lies in front.
        DrawCommand& command = ctx.list.Add(key, std::move(texture), vertices.data(), vertices.size());
        command.clip = v.clip;
    });
}

}  // namespace engine
