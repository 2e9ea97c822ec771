/*
 * Runs a text up to a score in equal whole-number steps, one per wait, from a coroutine that
 * StartAdding launches after storing the range Delta divides.
 */
#include "match/score/score_add.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

int ScoreAdd::Delta() const {
    if (change_speed == 0) return 0;
    if (change_speed == -1) return -(max - min);
    return (max - min) / change_speed;
}

void ScoreAdd::StartAdding(engine::Text& text, int endValue) {
    textScore = &text;
    max = endValue;
    if (!text.gameObject().activeInHierarchy()) {
        text.SetText(std::to_string(endValue));
        return;
    }
    text.StartCoroutine(Adding(text, endValue));
}

engine::Routine ScoreAdd::Adding(engine::Text& text, int endValue) {
    const int delta = Delta();
    result = min;
    for (int i = 0; i < kSteps; ++i) {
        result += delta;
        text.SetText(std::to_string(result));
        co_await engine::Wait(kStepSeconds);
    }
    // The division drops the remainder: for 1000 the step is 19 and 51 steps reach 969, so the
    // exact value is written last.
    text.SetText(std::to_string(endValue));
}
