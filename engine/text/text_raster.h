#pragma once
// Draws placed runs into one premultiplied texture: each run shaped and drawn by SDL_ttf (outline first, in
// the outline colour, then the glyphs in their rich-text colour), and a box per visible cluster.
#include "engine/text/line_layout.h"
#include "engine/text/text_layout.h"

namespace engine::text {

TextImage RasterizeText(const PlacedText& placed, const TextRequest& request, int usedSize);

}  // namespace engine::text
