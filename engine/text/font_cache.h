#pragma once
// Opened SDL_ttf fonts, one per (file, face index, size, synthetic style, outline), opened on first use and
// kept; SDL_ttf is initialised once, on the first font. A file that cannot be opened is logged once and
// gives null from then on.
#include <SDL2/SDL_ttf.h>

#include <string>

namespace engine::text {

struct FontKey {
    std::string path;
    int index = 0;
    int size = 0;
    int style = TTF_STYLE_NORMAL;  // synthetic bold/italic where the family has no such file
    int outline = 0;
    bool operator==(const FontKey&) const = default;
};

// Null when SDL_ttf or the file failed. The font stays valid until TrimFonts() or ShutDownFonts().
TTF_Font* OpenFont(const FontKey& key);
// Closes the least recently used fonts beyond a budget; never call it while a layout holds fonts.
void TrimFonts();
// Closes every font and SDL_ttf itself (the next OpenFont starts again).
void ShutDownFonts();
int OpenFontCount();

}  // namespace engine::text
