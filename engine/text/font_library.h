#pragma once
// Font families by name. A family is its own faces followed by a fallback chain over Noto (Latin, Greek and
// Cyrillic; Arabic; Devanagari; the Traditional Chinese, Japanese and Korean CJK faces) and DejaVu, so every
// script of the game finds a glyph. "Default" and "Title" are the game's two scene fonts; the game re-points
// a family at run time to give a text the font of its language. Font files are found by name in the font
// folders (font_files.h); a missing file is logged once and the rest of the chain carries on.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FontFace {
    std::string file;  // a file name looked up in the font folders, or an absolute path
    int index = 0;     // the face within a collection (.ttc)
    bool operator==(const FontFace&) const = default;
};

struct FontFamily {
    std::vector<FontFace> faces;  // tried in order before the fallbacks
    bool bold = false;            // the whole chain in its bold weight
    bool operator==(const FontFamily&) const = default;
};

class FontLibrary {
  public:
    // Adds or re-points a family; texts drawn with the old faces are drawn again on their next request.
    static void SetFamily(std::string_view name, FontFamily family);
    static std::optional<FontFamily> Family(std::string_view name);
    // Back to the two built-in families, "Default" and "Title", and nothing else.
    static void ResetFamilies();

    // The faces for a language of the game, by its English name as the game stores it ("Japanese",
    // "Chinese", "Korean", "Arabic", "Indian", ...): Han is drawn in that language's own glyph forms.
    // Unknown names give the Default family's faces.
    static FontFamily ForLanguage(std::string_view language, bool bold = false);

    // Whether some face of the family's chain has a glyph for the code point (no tofu box).
    static bool IsProvided(std::string_view family, char32_t cp);
    // The face that draws the code point, as "file#index"; empty when no face has it.
    static std::string FaceFor(std::string_view family, char32_t cp);

    // The font files are looked for again (after installing fonts or changing "fonts.dir").
    static void Rescan();
    static std::vector<std::filesystem::path> SearchFolders();
    static std::optional<std::filesystem::path> FindFile(std::string_view file);

    // Changes whenever a family or the files behind it change; cached text images compare it.
    static std::uint64_t Generation();
};

}  // namespace engine
