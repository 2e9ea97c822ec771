/*
 * Moves a wheel's disc and switches its controls without keeping state: the caller holds the
 * angles and calls Begin once, Step each frame until it returns true, then End.
 */
#include "rewards/wheel/wheel_turn.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "rewards/wheel/wheel_lights.h"

namespace wheel_turn {

float StopAngle(int sector, float fullTurns, float sectorDegrees) {
    const int jitter = engine::Random::Global().Range(-20, 20);
    return fullTurns + sectorDegrees * static_cast<float>(sector) + static_cast<float>(jitter);
}

void Rest(const WheelParts& parts) {
    if (auto* disc = parts.disc.Get()) disc->transform().SetLocalEulerAngles({0, 0, 0});
}

void Begin(const WheelParts& parts) {
    if (auto* spin = parts.spin.Get()) spin->SetInteractable(false);
    wheel_lights::Turning(parts.lights, true);
    if (auto* a = parts.spinAnimator.Get()) {
        a->SetEnabled(true);
        a->SetTrigger("pressed");
    }
    if (auto* close = parts.close.Get()) close->SetInteractable(false);
}

bool Step(float& angle, float stop, const WheelParts& parts) {
    // At 60 frames a second t is 0.027; the clamp keeps a very long frame from overshooting the
    // stop.
    const float t = std::clamp(engine::Time::deltaTime() * 0.027f * 60.0f, 0.0f, 1.0f);
    angle += (stop - angle) * t;
    if (auto* disc = parts.disc.Get()) disc->transform().SetLocalEulerAngles({0, 0, angle});
    // The easing slows without quite arriving, so one degree short counts as stopped. From 0 to
    // 5490 that takes about 315 frames at 60 a second.
    return stop <= angle + 1;
}

// Begin locked the close button too; the caller unlocks it, as SpinEnded does.
void End(const WheelParts& parts) {
    wheel_lights::Turning(parts.lights, false);
    if (auto* spin = parts.spin.Get()) spin->SetInteractable(true);
}

}  // namespace wheel_turn
