#pragma once
// The won panel's score counter: counts a text up from 0 to the score in 51 quick steps.
#include "engine/time/routine.h"
#include "foundation/core/base_singleton.h"

namespace engine {
class Text;
}

class ScoreAdd : public BaseSingleton<ScoreAdd> {
  public:
    static constexpr float kStepSeconds = 0.015f;
    static constexpr int kSteps = 51;

    engine::Text* textScore = nullptr;
    int max = 0;
    int min = 0;
    int result = 0;
    int change_speed = kSteps;

    // Counts `text` up to `endValue`; the routine runs on the text's own component. A text that is not
    // active shows the end value at once.
    void StartAdding(engine::Text& text, int endValue);
    // The step the counter adds each time (integer division of the range by change_speed).
    int Delta() const;

  private:
    friend class BaseSingleton<ScoreAdd>;
    ScoreAdd() = default;
    engine::Routine Adding(engine::Text& text, int endValue);
};
