/*
 * Starts one endless tween on the object's own transform, either a turn or a pulse.
 */
#include "foundation/ambient/turns.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

void Rotate::Start() {
    engine::DoRotate(transform(), {0, 0, isClockwise ? -360.0f : 360.0f}, oneCircleTime,
                     engine::RotateMode::WorldAxisAdd)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

void ButtonAni::OnEnable() {
    // Without this kill and the reset below, each enable would add another pulse, starting from
    // whatever scale the last one had reached.
    engine::DoKill(transform());
    transform().SetLocalScale({1, 1, 1});
    engine::DoScale(transform(), targetScale, time).SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo);
}
