#pragma once
// The rectangle of a UI object, placed by anchors in its parent's rectangle. The object's Transform stays
// its transform: the rect drives the local x and y (the pivot's place in the parent's rect space, whose
// origin is the parent's pivot), so moving the Transform directly (a tween of the world position) is the
// same as moving the anchored position. All lengths are canvas units.
//
// anchorMin / anchorMax: corners of the anchor box as fractions of the parent's rect (equal: a point).
// offsetMin / offsetMax: the rect's lower-left and upper-right corners from their anchors; both zero with
// anchors (0,0)-(1,1) fills the parent. sizeDelta: the rect's size minus the anchor box's size.
// anchoredPosition: the pivot from the pivot's point in the anchor box.
#include <string>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/ui/ui_parts.h"

namespace engine {

class GameObject;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner
    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
};

enum class Axis { Horizontal = 0, Vertical = 1 };
constexpr float AxisValue(const Vec2& v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}
constexpr float& AxisValue(Vec2& v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}
enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Component {
  public:
    // The rect of this object, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    // In local space: the lower-left corner relative to the pivot, and the size.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Anchors (0,0)-(1,1) and zero offsets: the rect is its parent's.
    void FillParent();
    // Gives the rect this size along the axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rect to one edge of the parent, `inset` in from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // World space (see Canvas for how canvas units map to the world).
    Vec3 WorldPosition();
    void SetWorldPosition(Vec3 world);
    Vec3 WorldCenter();
    // Bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 corners[4]);
    // The local point (relative to the pivot) at a world point, on the rect's plane.
    Vec2 WorldToLocal(Vec3 world);

    // The parent's rect, or an empty one at the parent's origin when the parent is not a UI object.
    Rect ParentRect() const;
    RectTransform* parentRect() const;

    // Brings the local position in line with the parent's present rect (after the parent was resized
    // or this object was moved under another parent); setters do it for their subtree already.
    void Refresh();
    void RefreshTree();
    // As RefreshTree, but only through the objects that are active: a hidden panel is brought in line
    // when it shows again (OnEnable), so the frame's layout pass skips what cannot be seen.
    void RefreshActiveTree();
    void OnEnable() override { Refresh(); }

    // Canvas size in canvas units, from the nearest object at or above this one with a scaler.
    Vec2 CanvasSize() const;

    // The UI components on this object.
    const UiParts& parts() const { return parts_.Get(gameObject()); }

  private:
    template <class F>
    void ChangeRect(F&& change);
    Vec2 AnchorReference(const Rect& parent) const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    // The anchor reference the local position was last placed against, and the parent it belonged to.
    Vec2 appliedReference_{};
    Handle<GameObject> appliedParent_;
    bool placed_ = false;
    mutable const GameObject* cachedParentObject_ = nullptr;
    mutable Handle<RectTransform> cachedParentRect_;
    mutable UiPartsCache parts_;
    mutable Rect cachedRect_{};
    mutable unsigned long long cachedRectEpoch_ = 0;
};

// While one is open, rect sizes are remembered until the next change of any rect's anchors, pivot or
// size, so that a walk over the UI does not work each size out again from the canvas down. Only the
// canvas's own passes (layout, drawing, hit testing) open one: nothing in them moves an object to another
// parent, which would change sizes without a rect being set.
class RectCacheScope {
  public:
    RectCacheScope();
    ~RectCacheScope();
    RectCacheScope(const RectCacheScope&) = delete;
    RectCacheScope& operator=(const RectCacheScope&) = delete;
};

// The UI components of any object: kept by its rect transform, or found now (into `scratch`) without one.
const UiParts& UiPartsOf(const GameObject& object, UiParts& scratch);

// A child object with a rect transform (anchors centred, 100 x 100 by default).
GameObject* CreateUiObject(GameObject& parent, std::string name);

}  // namespace engine
