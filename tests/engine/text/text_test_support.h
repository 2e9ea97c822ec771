#pragma once
// Small readers of a rendered text image shared by the text tests.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"

namespace text_test {

inline engine::TextRequest Request(std::string text, float boxWidth = 0, float boxHeight = 0) {
    engine::TextRequest r;
    r.text = std::move(text);
    r.boxWidth = boxWidth;
    r.boxHeight = boxHeight;
    return r;
}

// Pixels of the texture with any coverage.
inline int InkPixels(const engine::TextImage& image) {
    int ink = 0;
    for (const auto& p : image.texture->pixels().pixels())
        ink += p.a > 0 ? 1 : 0;
    return ink;
}

inline int LineCount(const engine::TextImage& image) {
    int lines = 0;
    for (const auto& g : image.glyphs)
        lines = std::max(lines, g.line + 1);
    return lines;
}

inline const engine::GlyphQuad* GlyphAt(const engine::TextImage& image, int sourceOffset) {
    for (const auto& g : image.glyphs)
        if (g.sourceOffset == sourceOffset) return &g;
    return nullptr;
}

// Every inked pixel of the texture lies in exactly one glyph box, so drawing the boxes draws the texture
// with nothing lost and nothing blended twice.
inline ::testing::AssertionResult BoxesCoverInkOnce(const engine::TextImage& image) {
    const engine::Pixmap& pixels = image.texture->pixels();
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (pixels.at(x, y).a == 0) continue;
            const float bx = x + 0.5f + image.textureX, by = y + 0.5f + image.textureY;
            int covering = 0;
            for (const auto& g : image.glyphs)
                if (bx >= g.x && bx < g.x + g.w && by >= g.y && by < g.y + g.h) ++covering;
            if (covering != 1)
                return ::testing::AssertionFailure()
                       << "ink pixel (" << x << "," << y << ") lies in " << covering << " glyph boxes";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace text_test
