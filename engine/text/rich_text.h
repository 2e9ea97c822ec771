#pragma once
// Rich-text tags as the game's texts use them: <color=#rrggbb> or <color=#rrggbbaa> (a few colour names
// too), <b>, <i>, <size=n> and their closing tags. Anything that is not a well-formed known tag, or a
// closing tag with nothing open, stays in the text as typed.
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::text {

struct StyledChar {
    char32_t cp = 0;
    int source = 0;  // byte offset in the original text
    Color color = Color::White();
    int size = 0;  // pixels from a <size> tag; 0: the text's own size
    bool bold = false;
    bool italic = false;
};

// With `rich` off the text is taken literally. Invalid UTF-8 becomes U+FFFD; `invalidUtf8` counts it.
std::vector<StyledChar> ParseRichText(std::string_view text, bool rich, int* invalidUtf8 = nullptr);

}  // namespace engine::text
