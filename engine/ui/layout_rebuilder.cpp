#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

template <class T>
T* Enabled(T* c) {
    return c && c->enabled() ? c : nullptr;
}

FitMode FitOn(const ContentSizeFitter& fitter, Axis axis) {
    return axis == Axis::Horizontal ? fitter.horizontalFit : fitter.verticalFit;
}

// One axis of one layout run; sizes are measured once each and remembered for the run.
class AxisPass {
  public:
    explicit AxisPass(Axis axis) : axis_(axis) {}

    LayoutSizes Sizes(RectTransform& rt) {
        if (auto it = memo_.find(&rt); it != memo_.end()) return it->second;
        const LayoutSizes s = Measure(rt);
        memo_[&rt] = s;
        return s;
    }

    void Apply(RectTransform& rt) {
        GameObject& o = rt.gameObject();
        if (!o.activeInHierarchy()) return;
        const UiParts& parts = rt.parts();
        if (const ContentSizeFitter* fitter = Enabled(parts.fitter)) {
            const FitMode fit = FitOn(*fitter, axis_);
            if (fit != FitMode::Unconstrained) rt.SetSizeWithCurrentAnchors(axis_, Fitted(rt, fit));
        }
        if (const LayoutGroup* group = Enabled(parts.layoutGroup)) group->SetChildren(axis_, Input());
        for (std::size_t i = 0; i < o.childCount(); ++i)
            if (auto* child = o.child(i)->GetComponent<RectTransform>()) Apply(*child);
    }

  private:
    LayoutGroup::ChildInput Input() {
        return [this](RectTransform& child, Axis, bool controlled) -> LayoutSizes {
            if (controlled) return Sizes(child);
            // A child the group does not size keeps its own size, which its fitter is about to set.
            const ContentSizeFitter* fitter = Enabled(child.parts().fitter);
            const FitMode fit = fitter ? FitOn(*fitter, axis_) : FitMode::Unconstrained;
            const float size =
                fit == FitMode::Unconstrained ? AxisValue(child.size(), axis_) : Fitted(child, fit);
            return {size, size, 0};
        };
    }

    float Fitted(RectTransform& rt, FitMode fit) {
        const LayoutSizes s = Sizes(rt);
        return fit == FitMode::MinSize ? s.min : s.preferred;
    }

    LayoutSizes Measure(RectTransform& rt) {
        const GameObject& o = rt.gameObject();
        const UiParts& parts = rt.parts();
        LayoutSizes s{0, 0, -1};
        if (const LayoutGroup* group = Enabled(parts.layoutGroup); group && o.activeInHierarchy()) {
            s = group->CalculateInput(axis_, Input());
        } else {
            const std::vector<Graphic*> graphics = parts.graphics;
            for (Graphic* g : graphics) {
                if (!g->isActiveAndEnabled()) continue;
                const LayoutSizes gs = g->LayoutInput(axis_);
                s.min = std::max(s.min, gs.min);
                s.preferred = std::max(s.preferred, gs.preferred);
                s.flexible = std::max(s.flexible, gs.flexible);
            }
        }
        if (const LayoutElement* e = Enabled(parts.element)) {
            const bool h = axis_ == Axis::Horizontal;
            const float min = h ? e->minWidth : e->minHeight;
            const float preferred = h ? e->preferredWidth : e->preferredHeight;
            const float flexible = h ? e->flexibleWidth : e->flexibleHeight;
            if (min >= 0) s.min = min;
            if (preferred >= 0) s.preferred = preferred;
            if (flexible >= 0) s.flexible = flexible;
        }
        s.preferred = std::max(s.preferred, s.min);
        return s;
    }

    Axis axis_;
    std::unordered_map<const RectTransform*, LayoutSizes> memo_;
};

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    const RectCacheScope cache;
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        AxisPass pass(axis);
        pass.Apply(root);
    }
}

LayoutSizes LayoutRebuilder::SizesOf(RectTransform& rt, Axis axis) {
    const RectCacheScope cache;
    AxisPass pass(axis);
    return pass.Sizes(rt);
}

}  // namespace engine
