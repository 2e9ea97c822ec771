/*
 * Sorts an object's components by UI role in one pass and caches the result. The cache rescans
 * only when the component list differs from the one it last saw.
 */
#include "engine/ui/ui_parts.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask_2d.h"

namespace engine {
namespace {

template <class T>
void KeepFirst(T*& slot, Component* c) {
    // The first match in component order keeps the slot, and later ones of the same type are
    // passed over.
    if (slot) return;
    if (auto* t = dynamic_cast<T*>(c)) slot = t;
}

}  // namespace

void ScanUiParts(const GameObject& object, UiParts& out) {
    out = UiParts{};
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        if (auto* g = dynamic_cast<Graphic*>(c)) out.graphics.push_back(g);
        if (auto* m = dynamic_cast<MeshModifier*>(c)) out.modifiers.push_back({c, m});
        if (auto* group = dynamic_cast<CanvasGroup*>(c)) out.groups.push_back(group);
        KeepFirst(out.canvas, c);
        KeepFirst(out.mask, c);
        KeepFirst(out.layoutGroup, c);
        KeepFirst(out.fitter, c);
        KeepFirst(out.element, c);
    }
}

const UiParts& UiPartsCache::Get(const GameObject& object) {
    const auto& components = object.components();
    // The size check comes first and keeps the index into seen_ in range. Comparing position by
    // position also catches a replaced or reordered component.
    bool same = valid_ && seen_.size() == components.size();
    for (std::size_t i = 0; same && i < components.size(); ++i)
        same = seen_[i].Get() == components[i].get();
    if (same) return parts_;
    seen_.clear();
    for (const auto& c : components)
        seen_.emplace_back(c.get());
    // This refills parts_ in place, so a reference from an earlier Get shows the new contents.
    ScanUiParts(object, parts_);
    valid_ = true;
    return parts_;
}

}  // namespace engine
