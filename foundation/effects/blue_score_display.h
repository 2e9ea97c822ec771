#pragma once
// What the effects holder needs of the pyramid mode's blue score number (its Num_ShowScore): it shows a
// score and hands over the digit sprites the pop-up fades. The pyramid mode's display derives from this.
#include <vector>

#include "engine/core/component.h"

namespace engine {
class SpriteRenderer;
}

class BlueScoreDisplay : public engine::Component {
  public:
    virtual void ShowScore(int score, bool withLight) = 0;
    virtual std::vector<engine::SpriteRenderer*> DigitSprites() const = 0;
};
