/*
 * Overwrites vertex colours in groups of six. ModifyMesh applies the gradient only while the
 * component is active and enabled; ModifyVertices does the work and skips that check when called
 * directly.
 */
#include "foundation/layout/gradient_text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace {

// The colours reach the mesh as 8 bits a channel.
engine::Color Quantised(engine::Color c) {
    // Clamping comes first, so values outside 0 to 1 cannot leave the 8-bit range; 0.5 becomes
    // 128/255.
    const auto q = [](float v) { return std::round(std::clamp(v, 0.0f, 1.0f) * 255.0f) / 255.0f; };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

}  // namespace

void GradientText::ModifyMesh(std::vector<engine::UIVertex>& vertices) {
    if (!isActiveAndEnabled()) return;
    ModifyVertices(vertices);
}

void GradientText::ModifyVertices(std::vector<engine::UIVertex>& vertices) const {
    if (vertices.size() % 6 != 0)
        engine::log::Warn("GradientText: {} vertices are not whole quads; the last {} keep their colour",
                          vertices.size(), vertices.size() % 6);
    const engine::Color top = Quantised(colorTop);
    const engine::Color bottom = Quantised(colorBottom);
    // Adding 6 to i rather than subtracting it from the unsigned size keeps an empty list from
    // wrapping around. With 8 vertices only the first six are coloured.
    for (std::size_t i = 0; i + 6 <= vertices.size(); i += 6) {
        setColor(vertices, i, top);
        setColor(vertices, i + 1, top);
        setColor(vertices, i + 2, bottom);
        setColor(vertices, i + 3, bottom);
        setColor(vertices, i + 4, bottom);
        setColor(vertices, i + 5, top);
    }
}

void GradientText::setColor(std::vector<engine::UIVertex>& vertices, std::size_t index, engine::Color color) {
    if (index < vertices.size()) vertices[index].color = color;
}
