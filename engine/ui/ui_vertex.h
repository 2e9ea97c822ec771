#pragma once
// The vertices a UI graphic builds, in its own rect space (canvas units, relative to its pivot), and the
// hook through which sibling components may rewrite them (text effects such as a vertical gradient).
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Tangent4 {
    float x = 1, y = 0, z = 0, w = -1;
};

struct UIVertex {
    Vec3 position;
    Color color;
    Vec2 uv;  // 0..1 in the graphic's texture, top-left origin
    // Carried for effects written against the usual vertex layout; drawing does not read them.
    Vec3 normal{0, 0, -1};
    Tangent4 tangent;
};

// Implemented by a component on the same object as a Graphic: while the component is active and enabled,
// it gets the vertex list every time the graphic is rebuilt and may change or replace it. The list is a
// triangle list (a multiple of 3 vertices); text gives 6 a glyph: top-left, top-right, bottom-right,
// bottom-right, bottom-left, top-left.
class MeshModifier {
  public:
    virtual ~MeshModifier() = default;
    virtual void ModifyMesh(std::vector<UIVertex>& vertices) = 0;
};

}  // namespace engine
