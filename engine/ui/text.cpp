/*
 * Turns a string and its style into textured quads, working in screen pixels for the layout and in
 * canvas units for the mesh. The setters mark the vertices dirty only on a real change.
 * PopulateMesh then packs the style into a request, has TextLayout render it at the pixel scale,
 * and divides the glyph boxes by that scale again. Canvas scale and Outline components change
 * without passing through these setters, so MeshInputsChanged compares them with the values of the
 * last build.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/outline.h"

namespace engine {
namespace {

constexpr int kMaxFontSize = 1000;

// Horizontal and vertical place of the alignment: 0, 0.5 or 1 from the left and from the top.
Vec2 AlignmentFractions(TextAlign align) {
    // This relies on the enum running row by row, three to a row: index 5 gives 1 and 0.5, the
    // right end of the middle row.
    const int index = static_cast<int>(align);
    return {(index % 3) * 0.5f, (index / 3) * 0.5f};
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetVerticesDirty();
}

void Text::SetFont(std::string family) {
    if (family == font_) return;
    font_ = std::move(family);
    SetVerticesDirty();
}

void Text::SetFontSize(int size) {
    if (size <= 0 || size > kMaxFontSize) {
        log::Error("Text '{}': font size {} is outside 1..{}; clamped", gameObject().name(), size,
                   kMaxFontSize);
        size = std::clamp(size, 1, kMaxFontSize);
    }
    if (size == fontSize_) return;
    fontSize_ = size;
    SetVerticesDirty();
}

void Text::SetAlignment(TextAlign alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    SetVerticesDirty();
}

void Text::SetRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == horizontalOverflow_) return;
    horizontalOverflow_ = mode;
    SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
    // A stored NaN would never equal the next value, so each call would mark the text dirty.
    if (!std::isfinite(spacing)) {
        log::Error("Text '{}': line spacing is not a number; using 1", gameObject().name());
        spacing = 1;
    }
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    SetVerticesDirty();
}

void Text::SetBestFit(bool on, int minSize) {
    minSize = std::clamp(minSize, 1, kMaxFontSize);
    if (on == bestFit_ && minSize == bestFitMinSize_) return;
    bestFit_ = on;
    bestFitMinSize_ = minSize;
    SetVerticesDirty();
}

void Text::SetOutline(bool on, Color color, float width) {
    if (on == outline_ && color == outlineColor_ && width == outlineWidth_) return;
    outline_ = on;
    outlineColor_ = color;
    outlineWidth_ = width;
    SetVerticesDirty();
}

float Text::PixelScale() const {
    const Canvas* c = canvas();
    const float scale = c ? c->scaleFactor() : 1.0f;
    // Written as a negation so that NaN is caught along with zero and negative scales.
    if (!(scale > 0) || !std::isfinite(scale)) return 1;
    // Steps of 1/64 keep a drifting camera or canvas scale from setting the text again every frame.
    return std::max(1.0f / 64, std::round(scale * 64) / 64);
}

Text::OutlineSettings Text::EffectiveOutline() const {
    // The first active Outline in component order wins, and later ones are ignored.
    for (const Outline* o : gameObject().GetComponents<Outline>())
        if (o->isActiveAndEnabled()) return {true, o->effectColor, o->effectDistance};
    return {outline_, outlineColor_, outlineWidth_};
}

TextRequest Text::Request(float pixelScale, Vec2 boxPixels) const {
    TextRequest r;
    r.text = text_;
    r.font = font_;
    // Size 32 at scale 1.5 is set at 48 pixels. The lower limit of 1 keeps small text on a small
    // canvas from rounding to size 0.
    r.size = std::max(1, static_cast<int>(std::lround(fontSize_ * pixelScale)));
    r.richText = richText_;
    r.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    r.boxWidth = std::max(0.0f, boxPixels.x);
    r.boxHeight = std::max(0.0f, boxPixels.y);
    r.align = alignment_;
    r.lineSpacing = lineSpacing_;
    const OutlineSettings outline = EffectiveOutline();
    r.outline = outline.on;
    r.outlineColor = outline.color;
    r.outlineWidth = std::max(1, static_cast<int>(std::lround(outline.width * pixelScale)));
    r.bestFit = bestFit_;
    r.minSize = std::max(1, static_cast<int>(std::lround(bestFitMinSize_ * pixelScale)));
    return r;
}

bool Text::MeshInputsChanged() {
    // Exact comparison works because the scale moves in fixed steps. builtScale_ starts at 0,
    // below the smallest step, so a text not yet built reports a change.
    return PixelScale() != builtScale_ || EffectiveOutline() != builtOutline_;
}

void Text::PopulateMesh(std::vector<UIVertex>& vertices) {
    const float scale = PixelScale();
    // Recorded before the return for empty text, which would otherwise keep reporting changed
    // inputs.
    builtScale_ = scale;
    builtOutline_ = EffectiveOutline();
    texture_ = nullptr;
    usedFontSize_ = 0;
    missingGlyphs_ = false;
    if (text_.empty()) return;

    const Rect rect = rectTransform().rect();
    const TextImage& image = TextLayout::Render(Request(scale, rect.size() * scale));
    texture_ = image.texture;
    usedFontSize_ = static_cast<int>(std::lround(image.usedSize / scale));
    missingGlyphs_ = image.missingGlyphs;

    // Glyph boxes are pixels from the top-left of the laid-out box; a rect without width or height
    // places the text's own extent by the alignment around the rect's edge instead.
    const Vec2 align = AlignmentFractions(alignment_);
    const float extentW = rect.width > 0 ? rect.width : image.width / scale;
    const float extentH = rect.height > 0 ? rect.height : image.height / scale;
    // With width 0 and centered text 100 units wide, left is rect.x - 50, so the text is centered
    // on the rect's position.
    const float left = rect.x + (rect.width - extentW) * align.x;
    const float top = rect.y + rect.height - (rect.height - extentH) * align.y;
    vertices.reserve(image.glyphs.size() * 6);
    // The texture already carries the rich-text colours; g.color is there for vertex hooks.
    for (const GlyphQuad& g : image.glyphs) {
        const float x0 = left + g.x / scale, x1 = x0 + g.w / scale;
        // Glyph y grows downwards and canvas y upwards, hence the subtraction from top.
        const float y1 = top - g.y / scale, y0 = y1 - g.h / scale;
        AddQuad(vertices, {x0, y0}, {x1, y1}, {g.u0, g.v0}, {g.u1, g.v1}, color());
    }
}

float Text::preferredWidth() {
    if (text_.empty()) return 0;
    const float scale = PixelScale();
    TextRequest r = Request(scale, {0, 0});
    // The box has no width here, so wrapping or best fit would measure against 0 instead of the
    // text's natural width.
    r.wrap = false;
    r.bestFit = false;
    return TextLayout::Measure(r).x / scale;
}

float Text::preferredHeight() {
    if (text_.empty()) return 0;
    const float scale = PixelScale();
    // The height depends on the rect's current width when wrapping is on, so the width has to be
    // laid out before this is asked.
    TextRequest r = Request(scale, {rectTransform().rect().width * scale, 0});
    r.bestFit = false;
    return TextLayout::Measure(r).y / scale;
}

LayoutSizes Text::LayoutInput(Axis axis) {
    return {0, axis == Axis::Horizontal ? preferredWidth() : preferredHeight(), -1};
}

}  // namespace engine
