#pragma once
// The pyramid mode's blue score number (Num_ShowScore): the points of a take after a blue card has been
// taken, in digit sprites tinted blue, centred on the card, with a light behind them. The effects holder
// copies it from the template "Effect/ScoreBlue" for each pop-up and fades its digits.
#include <vector>

#include "foundation/effects/blue_score_display.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace pyramid {

class Num_ShowScore : public BlueScoreDisplay {
  public:
    static constexpr int kMaxDigits = 7;
    // Digit width in world units.
    static constexpr float width = 0.28f;

    std::vector<engine::SpriteRenderer*> digits;  // kMaxDigits places, left to right
    engine::SpriteRenderer* light = nullptr;

    // Shows `score` (below 0 shows 0; more digits than places show the lowest ones).
    void ShowScore(int score, bool withLight) override;
    std::vector<engine::SpriteRenderer*> DigitSprites() const override;
    // The digits of a score, most significant first, by integer arithmetic.
    static std::vector<int> DigitsOf(int score);

    static engine::GameObject* Build(engine::Scene& scene, engine::GameObject* parent);
    static void Register();
};

}  // namespace pyramid
