#pragma once
// The title screen over both screen groups: the backdrop with a fan of cards, the logo, Play and More
// games, and the one-time intro dialogue in the device's language.
#include <vector>

namespace engine {
class GameObject;
}

// `screens`: the groups whose showing ends the title (the level scene and the game).
engine::GameObject& BuildTitleScreen(engine::GameObject& canvas,
                                     const std::vector<engine::GameObject*>& screens);
// The title overlay of a later start, over the level scene: the card rain behind a table frame with the
// logo, a swinging charm, the pyramid teaser, the next level on a pulsing badge and Play (which goes on
// into that level). It steps aside when any of `hideWith` shows (a developer's direct level start).
engine::GameObject& BuildTitleOverlay(engine::GameObject& canvas,
                                      const std::vector<engine::GameObject*>& hideWith);
// Its sorting order on the Default layer: above the level scene's own canvases.
inline constexpr int kTitleOverlayOrder = 60;
// The title overlay's falling card, "TitleCard": a back and a random face, turned by its rotation.
void RegisterTitleCard();
