#pragma once
// A drawn UI element: a colour, a material, a mesh built in its rect's space, and whether the pointer can
// hit it. The mesh is rebuilt only when something it depends on changed (its own fields, the rect, the
// set of active mesh modifiers on its object) and handed to those modifiers every time it is rebuilt.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

class Canvas;

// Grey draws the graphic in shades of grey (a locked button, a spent offer).
enum class UiMaterial { Normal, Grey };

// Sizes a graphic offers to layout groups and content size fitters; negative: no opinion.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = -1;
};

class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color color);
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    UiMaterial material() const { return material_; }
    void SetMaterial(UiMaterial material) { material_ = material; }

    // A colour the graphic is multiplied with when drawn, without a rebuild: button transitions use it,
    // so that the game's own colour is left alone.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    // Whether the pointer can hit this graphic (an invisible graphic with this on still blocks).
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // The nearest canvas at or above this object.
    Canvas* canvas() const;

    // The vertex list as drawn, in the rect's local space, after the mesh modifiers.
    const std::vector<UIVertex>& Mesh();
    virtual TexturePtr mainTexture() const { return nullptr; }
    void SetVerticesDirty() { dirty_ = true; }
    int rebuildCount() const { return rebuildCount_; }

    // Whether a point in the rect's local space hits the graphic.
    virtual bool ContainsLocalPoint(Vec2 local) const;

    // Layout input along an axis (0: width, 1: height).
    virtual LayoutSizes LayoutInput(Axis axis);

  protected:
    virtual void PopulateMesh(std::vector<UIVertex>& vertices) = 0;
    // Whatever else the mesh depends on, checked before every draw; true rebuilds.
    virtual bool MeshInputsChanged() { return false; }

    // Appends a quad as two triangles in the order top-left, top-right, bottom-right, bottom-right,
    // bottom-left, top-left. uvMin is the texture coordinate at the top-left corner.
    static void AddQuad(std::vector<UIVertex>& out, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color);

  private:
    bool SameModifiersAsBuilt() const;

    Color color_ = Color::White();
    Color tint_ = Color::White();
    UiMaterial material_ = UiMaterial::Normal;
    bool dirty_ = true;
    int rebuildCount_ = 0;
    Rect builtRect_{};
    std::vector<MeshModifier*> builtModifiers_;
    std::vector<UIVertex> mesh_;
    mutable Handle<RectTransform> rect_;
};

}  // namespace engine
