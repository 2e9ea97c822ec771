#pragma once
// The mascot as it stands in the scene: the figure on the game screen and the Avatar component that
// drives it.
namespace engine {
class GameObject;
}
class Avatar;

// The figure "Mascot" goes on `screen` (the game screen, at its lower right, just above the bottom bar)
// in its hidden starting pose. The Avatar component goes on a child of `holder`, an object active from the
// boot, so that the mascot exists before the first scene switch whether or not the game screen has been
// shown yet.
Avatar* BuildAvatar(engine::GameObject& screen, engine::GameObject& holder);
