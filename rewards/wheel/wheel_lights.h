#pragma once
// What both wheels wear: the bulbs round the rim (the skeleton "anim/wheel_lights": "idle" twinkles, "spin"
// chases while the wheel turns) and the spin button's pulse and press (the animator "anim/spin_button",
// driven by the triggers "normal" and "pressed").
#include "engine/anim/animator.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"

namespace wheel_lights {

// The bulbs on `disc`, their ring `radius` pixels from its centre; they turn with it.
engine::SkeletonGraphic& AddTo(engine::GameObject& disc, float radius);
// The spin button's animator.
engine::Animator& AddSpinAnimator(engine::GameObject& button);
// Chasing while the wheel turns, twinkling at rest; nothing without lights.
void Turning(const engine::Handle<engine::SkeletonGraphic>& lights, bool turning);

}  // namespace wheel_lights
