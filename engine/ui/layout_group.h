#pragma once
// Rows and columns of UI objects: a layout group places its active children one after another with
// spacing, inside its padding, aligned as asked; inactive children and those whose LayoutElement
// ignores layout take no room. With childControlWidth / childControlHeight it also sizes them (from
// their min, preferred and flexible sizes), and with childForceExpand they share any room left.
// Children it places are anchored to its top-left corner.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
  public:
    Padding padding;
    TextAlign childAlignment = TextAlign::UpperLeft;
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    // The children that take part, in order.
    std::vector<RectTransform*> LayoutChildren() const;

    // A child's sizes along an axis: from its content when the group sizes it (`controlled`), else its
    // own present size (after its content size fitter, if it has one) as min and preferred.
    using ChildInput = std::function<LayoutSizes(RectTransform& child, Axis axis, bool controlled)>;

    // The group's own min, preferred and flexible size along the axis, from its children's.
    LayoutSizes CalculateInput(Axis axis, const ChildInput& input) const;
    // Sizes and places the children along the axis, inside the group's present rect.
    void SetChildren(Axis axis, const ChildInput& input) const;

  protected:
    virtual bool vertical() const = 0;

  private:
    bool Controls(Axis axis) const {
        return axis == Axis::Horizontal ? childControlWidth : childControlHeight;
    }
    bool ForcesExpand(Axis axis) const {
        return axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
    }
    float PaddingAlong(Axis axis) const;
    float AlignmentOn(Axis axis) const;
    float StartOffset(Axis axis, float requiredSpaceWithoutPadding) const;
    LayoutSizes ChildSizes(RectTransform& child, Axis axis, const ChildInput& input) const;
};

class HorizontalLayoutGroup : public LayoutGroup {
  protected:
    bool vertical() const override { return false; }
};

class VerticalLayoutGroup : public LayoutGroup {
  protected:
    bool vertical() const override { return true; }
};

}  // namespace engine
