#pragma once
// The star bar of the pyramid play screen: a fill that is full at 10/3 of the target score, with stars
// at 30 %, 54 % and 78 % of it (about 1, 1.8 and 2.6 times the target). The controller's star count
// follows the score at once; the fill follows it in a short tween, and each star lights with its trail
// when the fill passes it and sparkles 1.1 s later. Stars are recorded when the level is won, not here.
#include <array>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/time/routine.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/image.h"

namespace pyramid {

class UI_StarSlider : public engine::Component {
  public:
    static constexpr std::array<float, 3> kStarFill = {0.3f, 0.54f, 0.78f};

    std::array<engine::Handle<engine::GameObject>, 3> star, effect, trial;
    engine::Handle<engine::Image> slider;
    engine::Handle<engine::GameObject> sliderLight, startPos, endPos;

    void Initialize();
    void ResetData();
    void OnEnable() override;
    void ShowSlider(int score);
    void ShowStar(float fill);

    // The fill a score reaches against a target, in 32-bit floats as the stars are judged.
    static float Fill(int score, int targetScore);
    static int StarsFor(float fill);

  private:
    engine::Routine StarAni(int index);
    void Place(float fill);
    engine::TweenHandle fillTween_;
};

}  // namespace pyramid
