#pragma once
// The level-start banner on the game screen.
namespace engine {
class GameObject;
}

class StartTip;

StartTip* BuildStartTip(engine::GameObject& game);
