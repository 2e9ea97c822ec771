#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"

namespace engine {
namespace {

// Places the child's rect `position` in from the group's left (or top) edge, at its own size or `size`.
void SetChildAlongAxis(RectTransform& child, Axis axis, float position, const float* size) {
    const RectEdge edge = axis == Axis::Horizontal ? RectEdge::Left : RectEdge::Top;
    child.SetInsetAndSizeFromParentEdge(edge, position, size ? *size : AxisValue(child.size(), axis));
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    const GameObject& self = gameObject();
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        GameObject* child = self.child(i);
        if (!child->activeInHierarchy()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        const LayoutElement* element = rt->parts().element;
        if (element && element->enabled() && element->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
    return axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::AlignmentOn(Axis axis) const {
    const int index = static_cast<int>(childAlignment);
    // Columns left to right, rows top to bottom: 0, 0.5 or 1 along the axis.
    return axis == Axis::Horizontal ? (index % 3) * 0.5f : (index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(Axis axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + PaddingAlong(axis);
    const float available = AxisValue(RectTransform::Of(gameObject()).size(), axis);
    const float surplus = available - required;
    const float start = axis == Axis::Horizontal ? padding.left : padding.top;
    return start + surplus * AlignmentOn(axis);
}

LayoutSizes LayoutGroup::ChildSizes(RectTransform& child, Axis axis, const ChildInput& input) const {
    LayoutSizes s = input(child, axis, Controls(axis));
    s.flexible = std::max(s.flexible, 0.0f);
    if (!Controls(axis)) s.flexible = 0;
    if (ForcesExpand(axis)) s.flexible = std::max(s.flexible, 1.0f);
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

LayoutSizes LayoutGroup::CalculateInput(Axis axis, const ChildInput& input) const {
    const float pad = PaddingAlong(axis);
    const bool across = vertical() != (axis == Axis::Vertical);
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    const auto children = LayoutChildren();
    for (RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis, input);
        if (across) {
            totalMin = std::max(s.min + pad, totalMin);
            totalPreferred = std::max(s.preferred + pad, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing;
            totalPreferred += s.preferred + spacing;
            totalFlexible += s.flexible;
        }
    }
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    return {totalMin, std::max(totalMin, totalPreferred), totalFlexible};
}

void LayoutGroup::SetChildren(Axis axis, const ChildInput& input) const {
    const float size = AxisValue(RectTransform::Of(gameObject()).size(), axis);
    const bool control = Controls(axis);
    const float alignment = AlignmentOn(axis);
    const bool across = vertical() != (axis == Axis::Vertical);
    const auto children = LayoutChildren();

    if (across) {
        const float inner = size - PaddingAlong(axis);
        for (RectTransform* child : children) {
            const LayoutSizes s = ChildSizes(*child, axis, input);
            const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, &required);
            } else {
                const float offsetInCell = (required - AxisValue(child->size(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell, nullptr);
            }
        }
        return;
    }

    const LayoutSizes total = CalculateInput(axis, input);
    float position = axis == Axis::Horizontal ? padding.left : padding.top;
    float perFlexible = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0)
            position = StartOffset(axis, total.preferred - PaddingAlong(axis));
        else
            perFlexible = surplus / total.flexible;
    }
    float minToPreferred = 0;
    if (total.min != total.preferred)
        minToPreferred = Clamp01((size - total.min) / (total.preferred - total.min));

    for (RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis, input);
        const float childSize = Lerp(s.min, s.preferred, minToPreferred) + s.flexible * perFlexible;
        if (control) {
            SetChildAlongAxis(*child, axis, position, &childSize);
        } else {
            const float offsetInCell = (childSize - AxisValue(child->size(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell, nullptr);
        }
        position += childSize + spacing;
    }
}

}  // namespace engine
