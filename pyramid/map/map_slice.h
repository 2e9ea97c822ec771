#pragma once
// One of the level map's three artwork slices. In map cycle k its button i shows level
// startIndex + i + 48k, so the three slices' buttons serve every level as the map recycles them.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/time/routine.h"

class LevelButton;
namespace engine {
class SkeletonGraphic;
}

class MapSlice : public engine::Component {
  public:
    // The level of the slice's first button in cycle 0.
    int startIndex = 1;
    int totalLevelButtonCount = 48;
    // In level order.
    std::vector<engine::Handle<LevelButton>> levelButton;

    // Renumbers and redraws every button for map cycle `index`.
    void SetMapSlice(int index);
};

// A small animal on the map that plays its animation again every 2 to 3 seconds while it is shown.
class MapAnimalAni : public engine::Component {
  public:
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;
    // The animation to play; the map's builder picks one of the animal's own.
    std::string animationName;

    void OnEnable() override;

  private:
    engine::Routine Loop();
};
