#pragma once
// The animator controllers of the panels' bodies, built in code once and shared.
//
// First framework: the body pops in when shown ("open", then "idle") and shrinks away on the trigger
// "Close". Second framework: the body waits hidden until the trigger "open", pops in and reports
// OnOpenAnimationFinshied; the trigger "close" shrinks it away and reports OnCloseAnimationFinshied at
// the end. Both animate the body's scale and the alpha of its canvas group.
#include <memory>

#include "engine/anim/animator_controller.h"

namespace panel_animations {

inline constexpr float kOpenSeconds = 0.3f;
inline constexpr float kCloseSeconds = 0.25f;

std::shared_ptr<const engine::AnimatorController> PanelBody();
std::shared_ptr<const engine::AnimatorController> UIPanelBody();

}  // namespace panel_animations
