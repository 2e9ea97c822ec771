#pragma once
// Opened SDL_ttf fonts, one per (file, face index, synthetic style, outline), opened on first use and
// kept; SDL_ttf is initialised once, on the first font. A face serves every size: OpenFont sets the size
// asked for before it returns the font, so the file's tables are read and held once, not once per size
// (each open copies the shaping and metrics tables, several hundred kilobytes for the larger faces).
// A file that cannot be opened is logged once and gives null from then on.
#include <SDL2/SDL_ttf.h>

#include <string>

namespace engine::text {

// Asks for a face at whatever size it is set to: for questions that do not depend on the size (which
// glyphs the face has).
inline constexpr int kAnyFontSize = -1;

struct FontKey {
    std::string path;
    int index = 0;
    int size = 0;                  // in points, or kAnyFontSize
    int style = TTF_STYLE_NORMAL;  // synthetic bold/italic where the family has no such file
    int outline = 0;
    bool operator==(const FontKey&) const = default;
};

// The face, set to the key's size; null when SDL_ttf or the file failed, or the size is not possible.
// The font stays valid until TrimFonts() or ShutDownFonts(), but keeps its size only until the next
// OpenFont of the same face: use it at once, before opening another size.
TTF_Font* OpenFont(const FontKey& key);
// Closes the least recently used fonts beyond a budget; never call it while a layout holds fonts.
void TrimFonts();
// Closes every font and SDL_ttf itself (the next OpenFont starts again).
void ShutDownFonts();
int OpenFontCount();

}  // namespace engine::text
