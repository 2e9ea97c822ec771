#pragma once
// The pyramid level map's screen: the scroll view with its three desert slices and their level buttons,
// the chests standing beside their levels, the avatar, the star-bonus meter, the welcome overlay and the
// way back to the match mode. It becomes the pyramid switcher's level-map group.
#include "engine/core/game_object.h"

class SceneManager;

namespace pyramid {

// The level of each slice's first button and the slices' heights; in cycle k slice i's button j shows
// kSliceStart[i] + j + 48k.
inline constexpr int kSliceStart[3] = {1, 21, 35};
inline constexpr int kSliceButtons[3] = {20, 14, 14};
inline constexpr float kSliceHeight[3] = {2100, 1829, 1829};
// The content's y at creation and the first slice's home in it.
inline constexpr float kContentOrigin = 99990;
inline constexpr float kFirstSliceY = -99790;
// The levels whose passing readies level chests 0 to 11.
inline constexpr int kChestLevels[12] = {5, 12, 20, 30, 40, 55, 70, 90, 110, 140, 170, 200};

// A button's place in its slice (slice-local, from the slice's bottom centre).
engine::Vec2 ButtonPlace(int slice, int button);

engine::GameObject& BuildPyramidMap(engine::GameObject& canvas, SceneManager& switcher);

}  // namespace pyramid
