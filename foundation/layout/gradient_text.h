#pragma once
// A top-to-bottom two-colour gradient on every glyph of a UI text. While active, the two colours replace
// the text's own colour and alpha.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_vertex.h"

class GradientText : public engine::Component, public engine::MeshModifier {
  public:
    engine::Color colorTop{1, 0, 0, 1};
    engine::Color colorBottom{0, 1, 0, 1};

    void ModifyMesh(std::vector<engine::UIVertex>& vertices) override;
    // Each glyph's quad is six vertices: top-left, top-right, bottom-right, bottom-right, bottom-left,
    // top-left. A trailing group of fewer than six is left alone.
    void ModifyVertices(std::vector<engine::UIVertex>& vertices) const;
    static void setColor(std::vector<engine::UIVertex>& vertices, std::size_t index, engine::Color color);
};
