#pragma once
// What layout needs from the font library: a family's faces in the order to try them for a script, whether
// a face has a glyph, and the opened font for a face at a size and style.
#include <SDL2/SDL_ttf.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/unicode.h"

namespace engine::text {

using FaceId = int;
constexpr FaceId kNoFace = -1;

struct FamilyChain {
    bool bold = false;
    // Per script: the family's own faces, the script's preferred fallback, then the general fallbacks.
    std::array<std::vector<FaceId>, static_cast<std::size_t>(Script::Other) + 1> byScript;
    const std::vector<FaceId>& For(Script script) const { return byScript[static_cast<std::size_t>(script)]; }
};

// An unknown family name is logged once and gives the Default family.
FamilyChain ChainForFamily(std::string_view family);
bool FaceProvides(FaceId face, char32_t cp);
// The face's bold or italic file where it has one, else SDL_ttf's synthetic style. Null when it cannot open.
TTF_Font* OpenFace(FaceId face, int size, bool bold, bool italic, int outline = 0);
std::string FaceName(FaceId face);

}  // namespace engine::text
