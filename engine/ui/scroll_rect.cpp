/*
 * Measures the view and the content as two boxes in the viewport's local space and works out
 * movement from the gaps between them. UpdateBounds refreshes both boxes, and CalculateOffset
 * reads them to find the shift that closes a gap, so the boxes must be current before it is
 * called. A drag places the content from the position stored when it began. LateUpdate springs,
 * glides or clamps the content while no drag is on, measures its speed during one, and then raises
 * the change event.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_space.h"

namespace engine {
namespace {

// How far content dragged past its edge actually moves: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // k rises from 0 towards 1, which keeps the result below viewSize. In a view of 100, a pull of
    // 100 gives 1 - 1 / 1.55, about 0.355, so the content moves about 35.
    const float k = 1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1);
    return k * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the usual game-engine smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (dt <= 0) return current;
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // The two sides agree once the step has reached or passed the target, from either direction.
    // It then lands exactly there with speed 0 instead of swinging through.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = (output - target) / dt;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

bool ScrollRect::UpdateBounds() {
    RectTransform* view = viewport();
    RectTransform* c = content();
    if (!view || !c) return false;
    const Rect r = view->rect();
    viewBounds_ = {r.min(), r.max()};

    Vec3 corners[4];
    c->GetWorldCorners(corners);
    const Mat4 toView = view->transform().WorldToLocal();
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    // The extremes of all four corners give an upright box even when the content is rotated
    // against the view.
    for (const Vec3& corner : corners) {
        const Vec2 p = toView.TransformPoint(corner).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view scrolls as if it were as big, placed by its pivot.
    Vec2 size = hi - lo, center = (lo + hi) * 0.5f;
    const Vec2 excess = viewBounds_.size() - size;
    const Vec2 pivot = c->pivot();
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        if (AxisValue(excess, axis) <= 0) continue;
        // In a view of 0..100, content at 40..100 with pivot 1 has an excess of 40. Its center
        // moves from 70 to 50 and its box becomes 0..100, so touching the top counts as being in
        // bounds.
        AxisValue(center, axis) -= AxisValue(excess, axis) * (AxisValue(pivot, axis) - 0.5f);
        AxisValue(size, axis) = AxisValue(viewBounds_.size(), axis);
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
    return true;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Vec2 min = contentBounds_.min, max = contentBounds_.max;
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        // A gap at the left makes minOffset negative, one at the right makes maxOffset positive.
        // View 0..100 with content 20..220 gives -20, the shift that closes the gap. UpdateBounds
        // makes the content box at least as large as the view, so only one side can have a gap.
        const float maxOffset = viewBounds_.max.x - max.x, minOffset = viewBounds_.min.x - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = viewBounds_.max.y - max.y, minOffset = viewBounds_.min.y - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* c = content();
    if (!c) return;
    const Vec2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position == now) return;
    c->SetAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    RectTransform* view = viewport();
    RectTransform* c = content();
    if (!view || !c) return;
    LayoutRebuilder::Rebuild(*c);
    UpdateBounds();
    const auto local = ui_space::ScreenToLocal(view->transform(), event.position);
    // Without a local point the drag is not started, and OnDrag skips its moves while dragging_ is
    // false.
    if (!local) return;
    pointerStartLocal_ = *local;
    contentStartPosition_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    RectTransform* view = viewport();
    if (!dragging_ || !view || !content()) return;
    const auto local = ui_space::ScreenToLocal(view->transform(), event.position);
    if (!local) return;
    UpdateBounds();
    // Counting from the drag's start, not from the last event, keeps the rubber band from being
    // applied on top of its own earlier result.
    Vec2 position = contentStartPosition_ + (*local - pointerStartLocal_);
    const Vec2 offset = CalculateOffset(position - content()->anchoredPosition());
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        // The position is now at the edge. The offset points back inside, so subtracting its
        // damped length moves the content out again: -100 in a view of 100 ends about 35 past the
        // edge.
        for (Axis axis : {Axis::Horizontal, Axis::Vertical})
            if (AxisValue(offset, axis) != 0)
                AxisValue(position, axis) -=
                    RubberDelta(AxisValue(offset, axis), AxisValue(viewBounds_.size(), axis));
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content();
    if (!c || !UpdateBounds()) return;
    const float dt = Time::deltaTime();
    const Vec2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
        Vec2 position = c->anchoredPosition();
        for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            float& speed = AxisValue(velocity_, axis);
            if (movementType == MovementType::Elastic && AxisValue(offset, axis) != 0) {
                const float now = AxisValue(position, axis);
                AxisValue(position, axis) =
                    SmoothDamp(now, now + AxisValue(offset, axis), speed, elasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the loss per second independent of the frame rate:
                // at 0.135, a speed of 1000 is 135 one second later. The cut below 1 ends a decay
                // that would otherwise trail on.
                speed *= std::pow(decelerationRate, dt);
                if (std::abs(speed) < 1) speed = 0;
                AxisValue(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The stored bounds still describe the content before this frame's step, so the step
            // is passed as the delta.
            const Vec2 clampOffset = CalculateOffset(position - c->anchoredPosition());
            position = position + clampOffset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // This must run before RaiseIfChanged overwrites prevPosition_. A frame of 0.02 s takes in
        // a fifth of the difference, and one of 0.1 s or longer takes the measured speed whole.
        const Vec2 measured = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = velocity_ + (measured - velocity_) * std::min(1.0f, dt * 10);
    }
    RaiseIfChanged();
}

void ScrollRect::RaiseIfChanged() {
    RectTransform* c = content();
    if (!c) return;
    const Vec2 position = c->anchoredPosition();
    const bool changed = !hasPrev_ || !(viewBounds_ == prevViewBounds_) ||
                         !(contentBounds_ == prevContentBounds_) || !(position == prevPosition_);
    // The values are stored before listeners run, so a move made by a listener counts as a change
    // in the next frame. The first call only records them.
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = position;
    const bool first = !hasPrev_;
    hasPrev_ = true;
    if (changed && !first) onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::NormalizedOn(Axis axis) const {
    const float contentSize = AxisValue(contentBounds_.size(), axis),
                viewSize = AxisValue(viewBounds_.size(), axis);
    const float viewMin = AxisValue(viewBounds_.min, axis), contentMin = AxisValue(contentBounds_.min, axis);
    // With nothing hidden the division below would be by zero or nearly so, and the answer is one
    // of the two ends.
    if (contentSize <= viewSize + 1e-4f) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
}

Vec2 ScrollRect::normalizedPosition() {
    if (!UpdateBounds()) return {};
    return {NormalizedOn(Axis::Horizontal), NormalizedOn(Axis::Vertical)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPositionOn(Axis::Horizontal, position.x);
    SetNormalizedPositionOn(Axis::Vertical, position.y);
}

void ScrollRect::SetNormalizedPositionOn(Axis axis, float value) {
    RectTransform* c = content();
    if (!c) return;
    LayoutRebuilder::Rebuild(*c);
    if (!UpdateBounds()) return;
    if (!std::isfinite(value)) value = 0;
    const float hidden = AxisValue(contentBounds_.size(), axis) - AxisValue(viewBounds_.size(), axis);
    // This inverts NormalizedOn: with 100 hidden, 0.25 puts the content's lower edge 25 below the
    // view's. Values outside 0..1 are not limited, and with nothing hidden the value has no
    // effect.
    const float wantedMin = AxisValue(viewBounds_.min, axis) - value * hidden;
    Vec2 position = c->anchoredPosition();
    const float shift = wantedMin - AxisValue(contentBounds_.min, axis);
    if (std::abs(shift) > 0.01f) {
        AxisValue(position, axis) += shift;
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
    // A glide left over from before would carry the content away from the place just set.
    AxisValue(velocity_, axis) = 0;
}

void ScrollRect::ClampNow() {
    RectTransform* c = content();
    if (!c || movementType == MovementType::Unrestricted) return;
    LayoutRebuilder::Rebuild(*c);
    if (!UpdateBounds()) return;
    const Vec2 offset = CalculateOffset({});
    velocity_ = {};
    if (offset == Vec2{}) return;
    c->SetAnchoredPosition(c->anchoredPosition() + offset);
    UpdateBounds();
}

}  // namespace engine
