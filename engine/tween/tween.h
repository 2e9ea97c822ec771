#pragma once
// The tween library in one include: the manager and its `Tween::` calls, handles, sequences, eases, paths,
// rich-text typing and the transform shortcuts.
//
//     Tween::To<float>([&] { return volume; }, [&](float v) { volume = v; }, 0.55f, 0.25f);
//     DoLocalRotateBy(wheel.transform(), {0, 0, 40}, 0.3f).SetEase(Ease::InBack);
//     auto s = Tween::Sequence();
//     s.Append(DoScale(t, 1.25f, 0.15f)).Append(DoScale(t, 1.0f, 0.15f).SetEase(Ease::InQuad));
//
// Every tween that names no ease uses OutQuad (kDefaultEase, ease.h).
#include "engine/tween/ease.h"
#include "engine/tween/path.h"
#include "engine/tween/rich_text.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_manager.h"
