#pragma once
// The grey look of a texture, for UI drawn with the grey material: made once per texture and kept while
// the texture lives.
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

TexturePtr GreyTexture(const TexturePtr& texture);
// The grey of a colour, by its luminance (alpha kept).
Color GreyColor(Color color);

}  // namespace engine
