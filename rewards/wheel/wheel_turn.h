#pragma once
// How both wheels turn: a spin drawn onto a sector, the panel's buttons locked and the bulbs chasing while
// the disc eases toward its stop angle frame by frame, and everything at rest again when it stops.
#include "engine/anim/animator.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/lifetime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace wheel_turn {

// What a wheel panel shows of its turn.
struct WheelParts {
    const engine::Handle<engine::RectTransform>& disc;
    const engine::Handle<engine::Button>& spin;
    const engine::Handle<engine::Animator>& spinAnimator;
    const engine::Handle<engine::SkeletonGraphic>& lights;
    const engine::Handle<engine::Button>& close;
};

// Where a spin onto `sector` stops: `fullTurns` degrees of run-up, the sector's own angle and a jitter of
// up to 20 degrees either way (drawn from the game's random source) so it never stops on a line.
float StopAngle(int sector, float fullTurns, float sectorDegrees);
// The disc back at its start.
void Rest(const WheelParts& parts);
// A spin begins: the spin and close buttons take no taps, the button shows pressed, the bulbs chase.
void Begin(const WheelParts& parts);
// One frame of the turn: `angle` eases toward `stop` (2.7 % of what is left per 60th of a second) and the
// disc shows it. True on the frame the turn comes within a degree of its stop.
bool Step(float& angle, float stop, const WheelParts& parts);
// The turn is over: the bulbs twinkle again and the spin button takes taps.
void End(const WheelParts& parts);

}  // namespace wheel_turn
