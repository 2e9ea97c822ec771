#pragma once
// The level map of the level scene: a winding path of level stops around the newest open level, the
// won ones with their stars, the newest one large and lit, the ones to come locked.
#include <array>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class ShowNumber;

class LevelMap : public engine::Component {
  public:
    static constexpr int kStops = 5;
    static constexpr int kBehind = 2;  // won levels shown below the newest

    struct Stop {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::Image> disc;
        engine::Handle<engine::Text> number;
        // The newest level's stop shows its number in gold digits instead of the text.
        engine::Handle<ShowNumber> digits;
        std::array<engine::Handle<engine::Image>, 3> stars;
        engine::Handle<engine::GameObject> lock;
        engine::Handle<engine::GameObject> glow;
    };
    std::array<Stop, kStops> stops;

    // The level the stop shows for a count of open levels: from open - 2 up, never below level 1.
    static int LevelOfStop(int stop, int open);

    void OnEnable() override;
    void Refresh();
};
