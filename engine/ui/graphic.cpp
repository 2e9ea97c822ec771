/*
 * Builds and caches the vertex list of a UI element on demand. Changes only mark the list dirty or
 * show up as a difference when Mesh() compares the present inputs with those of the last build. On
 * a difference the subclass fills the list, the active modifiers rewrite it in turn, and what was
 * used is recorded for the next comparison.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"

namespace engine {

void Graphic::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    dirty_ = true;
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

// Order counts as well as membership, since each modifier works on the previous one's output.
// Built with A and B, then B disabled: n stops at 1 against a size of 2, so the mesh is rebuilt.
bool Graphic::SameModifiersAsBuilt() const {
    std::size_t n = 0;
    for (const UiParts::Modifier& m : rectTransform().parts().modifiers) {
        if (!m.component->isActiveAndEnabled()) continue;
        if (n >= builtModifiers_.size() || builtModifiers_[n] != m.modifier) return false;
        ++n;
    }
    return n == builtModifiers_.size();
}

const std::vector<UIVertex>& Graphic::Mesh() {
    const Rect rect = rectTransform().rect();
    // Asked outside the condition, so an override that keeps its own record runs even when dirty_
    // is already set.
    const bool inputsChanged = MeshInputsChanged();
    if (!dirty_ && !inputsChanged && rect == builtRect_ && SameModifiersAsBuilt()) return mesh_;

    std::vector<MeshModifier*> modifiers;
    for (const UiParts::Modifier& m : rectTransform().parts().modifiers)
        if (m.component->isActiveAndEnabled()) modifiers.push_back(m.modifier);

    mesh_.clear();
    builtRect_ = rect;
    PopulateMesh(mesh_);
    // Components go only at the end of a frame, so the list taken above stays valid through the calls.
    for (MeshModifier* modifier : modifiers)
        modifier->ModifyMesh(mesh_);
    if (mesh_.size() % 3 != 0) {
        log::Error(
            "UI graphic '{}': a mesh modifier left {} vertices, not whole triangles; the last {} are dropped",
            gameObject().name(), mesh_.size(), mesh_.size() % 3);
        mesh_.resize(mesh_.size() - mesh_.size() % 3);
    }
    builtModifiers_ = std::move(modifiers);
    dirty_ = false;
    ++rebuildCount_;
    return mesh_;
}

bool Graphic::ContainsLocalPoint(Vec2 local) const {
    return rectTransform().rect().Contains(local);
}

LayoutSizes Graphic::LayoutInput(Axis) {
    return {0, 0, -1};
}

void Graphic::AddQuad(std::vector<UIVertex>& out, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color) {
    // Positions grow upwards but v grows downwards, so the top corners take uvMin.y.
    const UIVertex tl{{min.x, max.y, 0}, color, {uvMin.x, uvMin.y}};
    const UIVertex tr{{max.x, max.y, 0}, color, {uvMax.x, uvMin.y}};
    const UIVertex br{{max.x, min.y, 0}, color, {uvMax.x, uvMax.y}};
    const UIVertex bl{{min.x, min.y, 0}, color, {uvMin.x, uvMax.y}};
    out.insert(out.end(), {tl, tr, br, br, bl, tl});
}

}  // namespace engine
