#pragma once
// Text set into an image: shaped (HarfBuzz through SDL_ttf), ordered for right-to-left scripts (FriBidi),
// drawn with a fallback chain of fonts so that every script of the game has glyphs, wrapped and aligned
// in a box, optionally with rich-text tags (<color=#rrggbb[aa]>, <b>, <i>, <size=n>) and an outline.
// The result is one texture plus a box per glyph, so UI can emit a quad per glyph.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextRequest {
    std::string text;              // UTF-8
    std::string font = "Default";  // a font family name known to FontLibrary ("Default", "Title", ...)
    int size = 32;                 // pixels
    bool richText = true;
    bool wrap = true;    // wrap at boxWidth
    float boxWidth = 0;  // pixels; 0: no box (one line per '\n', no wrap)
    float boxHeight = 0;
    TextAlign align = TextAlign::MiddleCenter;
    float lineSpacing = 1;
    bool outline = false;
    Color outlineColor = Color::Black();
    int outlineWidth = 2;
    bool bestFit = false;  // shrink the size until the text fits the box
    int minSize = 10;
    bool operator==(const TextRequest&) const = default;
};

struct GlyphQuad {
    // Where the glyph (or the cluster it belongs to) sits, in pixels from the top-left of the box,
    // and the matching pixel rect in the texture.
    float x = 0, y = 0, w = 0, h = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // 0..1 in the texture, top-left origin
    Color color = Color::White();          // the rich-text colour of this glyph
    int sourceOffset = 0;                  // byte offset of the character in the request's text
    int line = 0;                          // 0 for the first line
};

struct TextImage {
    TexturePtr texture;  // white glyphs (coloured where rich text says so), premultiplied alpha
    // One per visible character (per cluster where a script shapes several code points into one), in
    // reading order; spaces have none. Within a run the boxes tile its image with no gap or overlap, so
    // drawing every quad draws exactly the texture.
    std::vector<GlyphQuad> glyphs;
    float textureX = 0, textureY = 0;  // where the texture's top-left sits, in box pixels
    float width = 0, height = 0;       // size of the laid-out text in pixels
    int usedSize = 0;                  // font size after best fit
    bool missingGlyphs = false;        // some code point had no font in the chain
};

class TextLayout {
  public:
    // Cached by request: the same request gives the same image without new work. The reference is valid
    // until the next call; keep the texture pointer (shared) rather than the reference.
    static const TextImage& Render(const TextRequest& request);
    // A text drawn into painted art, which needs its image only while it paints: the cached image when
    // there is one, else one drawn without being kept. Only the last such image is held (until the next
    // one, or until Render asks for the same text and keeps it), so measuring a text and then drawing it
    // draws it once. The reference is valid until the next call.
    static const TextImage& RenderOnce(const TextRequest& request);
    // Size the text would take, without drawing it.
    static Vec2 Measure(const TextRequest& request);
    static void ClearCache();
};

}  // namespace engine
