/*
 * Plays one of three named motions as tweens on the object's own transform. SetAnimation cancels a
 * queued motion and starts at once, while AddAnimation waits under the key that SetAnimation
 * cancels. Both end in Play, which first brings the figure to rest.
 */
#include "rewards/piggy/piggy_figure.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace {
constexpr const char* kQueued = "PiggyQueued";
}

void PiggyFigure::SetAnimation(const std::string& name, bool loop) {
    CancelInvoke(kQueued);
    Play(name, loop);
}

void PiggyFigure::AddAnimation(const std::string& name, bool loop, float delay) {
    Invoke(kQueued, delay, [this, name, loop] { Play(name, loop); });
}

void PiggyFigure::Play(const std::string& name, bool loop) {
    current_ = name;
    engine::Transform& t = transform();
    // Each motion starts from rest, so one cut off midway leaves no stretch or tilt behind. An
    // unknown name stops here with the figure still.
    engine::DoKill(t);
    t.SetLocalScale({1, 1, 1});
    t.SetLocalEulerAngles({0, 0, 0});
    const int loops = loop ? -1 : 1;
    // A yoyo loop counts one leg, so even counts end at rest: two legs of 0.9 seconds are one
    // breath, and the wiggle's four legs of 0.25 are two tilts in one second.
    if (name == "standy") {
        engine::DoScale(t, engine::Vec3{1.03f, 0.97f, 1}, 0.9f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(loop ? -1 : 2, engine::LoopType::Yoyo);
    } else if (name == "animation") {
        engine::DoLocalRotate(t, {0, 0, 6}, 0.25f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(loop ? -1 : 4, engine::LoopType::Yoyo);
    } else if (name == "animation2") {
        engine::DoPunchScale(t, {0.18f, 0.18f, 0}, 0.4f, 6).SetLoops(loops);
    }
}
