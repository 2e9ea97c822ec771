/*
 * A missing picture changes only the colour and leaves the sprite alone.
 */
#include "foundation/panels/panel_art.h"

#include "foundation/art/art_library.h"

void UsePanelArt(engine::Image& image, std::string_view artName, engine::Color fallback) {
    if (!ArtLibrary::Has(artName)) {
        image.SetColor(fallback);
        return;
    }
    // The borders are checked before the move, which empties this pointer.
    auto sprite = ArtLibrary::Get(artName);
    if (sprite && sprite->sliced()) image.SetType(engine::ImageType::Sliced);
    image.SetSprite(std::move(sprite));
}
