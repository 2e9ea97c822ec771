#pragma once
// The squash of the level scene's big buttons: wider and flatter, taller and thinner, twice, then back,
// in 0.85 s.
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

inline engine::SequenceHandle Squash(engine::Transform& t) {
    constexpr float s = 0.08f;
    auto sequence = engine::Tween::Sequence();
    sequence.Append(engine::DoScale(t, {1 + s, 1 - s / 2, 1}, 0.2f).SetEase(engine::Ease::Linear))
        .Append(engine::DoScale(t, {1 - s, 1 + s / 2, 1}, 0.2f).SetEase(engine::Ease::Linear))
        .Append(engine::DoScale(t, {1 + 0.8f * s, 1 - s / 2, 1}, 0.15f).SetEase(engine::Ease::Linear))
        .Append(engine::DoScale(t, {1 - 0.8f * s, 1 + s / 2, 1}, 0.15f).SetEase(engine::Ease::Linear))
        .Append(engine::DoScale(t, {1, 1, 1}, 0.15f).SetEase(engine::Ease::Linear));
    return sequence;
}
