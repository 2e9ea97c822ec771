#pragma once
// The effects holder of the scene and the templates it copies, registered as prefabs "Effect/...":
// the score number, the hammer swing, the flying tool icon, the joker light (which removes itself), the
// sweep before the all-face-up booster, the coin-arrival burst and the seed effect. The blue score number
// belongs to the pyramid mode, which registers "Effect/ScoreBlue" when it has one.
namespace engine {
class GameObject;
}
class EffectManager;

EffectManager& BuildEffectManager(engine::GameObject& managers);
