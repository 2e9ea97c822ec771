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
// The title overlay's falling card, "TitleCard": a back and a random face, turned by its rotation.
void RegisterTitleCard();
