#pragma once
// Turns styled characters into placed runs: clusters, bidi levels (FriBidi), a font face per cluster from
// the family's chain, runs of one face, direction and script, lines wrapped at word boundaries (and between
// CJK characters) and aligned in the box, runs in visual order. Measuring goes through SDL_ttf, whose
// HarfBuzz shapes each run with its script and direction set.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font_chain.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"

namespace engine::text {

struct ClusterBox {
    int left = 0, right = 0;  // from the run's left edge; a run's boxes tile it
    int source = 0;           // byte offset of the cluster in the request's text
    int order = 0;            // position among the text's characters, in reading order
    bool visible = false;     // false for spaces and zero-width characters
};

struct PlacedRun {
    FaceId face = kNoFace;
    int size = 0;
    bool bold = false, italic = false, rtl = false;
    Script script = Script::Latin;
    Color color = Color::White();
    std::string utf8;
    int x = 0, top = 0, width = 0, height = 0;  // the run's image, in box pixels
    int line = 0;
    std::vector<ClusterBox> clusters;  // left to right; filled when cluster boxes are asked for
};

struct PlacedLine {
    int top = 0, height = 0;  // the line box, in box pixels
    int x = 0, width = 0;
};

struct PlacedText {
    std::vector<PlacedRun> runs;
    std::vector<PlacedLine> lines;
    int width = 0, height = 0;  // the laid-out block
    bool missingGlyphs = false;
};

// `size` is the size to lay out at (after best fit); <size> tags scale with it against request.size.
PlacedText LayOutText(const TextRequest& request, const std::vector<StyledChar>& chars, int size,
                      bool withClusters);
// The request's characters that layout uses: controls dropped, tabs as spaces, line separators as '\n'.
std::vector<StyledChar> LayoutCharacters(const TextRequest& request);

void ApplyRunStyle(TTF_Font* font, bool rtl, Script script);

}  // namespace engine::text
