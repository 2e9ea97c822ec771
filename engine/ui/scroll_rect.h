#pragma once
// A scroll view: the content rect moves inside the viewport as the pointer drags it, keeps going with
// inertia when let go, and is pulled back (elastic) or held (clamped) at the content's edges. Code may
// move the content (its anchored position, or the normalized position) and ask for it to be put back in
// bounds at once.
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public InitializePotentialDragHandler, public DragHandler {
  public:
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to settle back inside, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    // The normalized position whenever the content moved or either rect changed size.
    UiEvent<Vec2> onValueChanged;

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The visible area; the scroll view's own rect unless set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // 0 at the left / bottom end of the content, 1 at the right / top end.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOn(Axis::Horizontal, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOn(Axis::Vertical, value); }
    // Puts the content back inside its bounds now (after code set its anchored position), whatever the
    // movement type but Unrestricted, and stops it.
    void ClampNow();

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    bool UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 position);
    void SetNormalizedPositionOn(Axis axis, float value);
    float NormalizedOn(Axis axis) const;
    void RaiseIfChanged();

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    Vec2 velocity_{};
    bool dragging_ = false;
    Vec2 pointerStartLocal_{};
    Vec2 contentStartPosition_{};
    Bounds viewBounds_{}, contentBounds_{};
    Bounds prevViewBounds_{}, prevContentBounds_{};
    Vec2 prevPosition_{};
    bool hasPrev_ = false;
};

}  // namespace engine
