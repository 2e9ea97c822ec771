/*
 * Plays skeleton animations on a skeleton assigned from outside, and only logs an error when none
 * is set. The bee repeats a timed coroutine and is hidden by scale; the cow queues its two
 * animations once.
 */
#include "foundation/ambient/skeleton_loops.h"

#include "engine/anim/skeleton_graphic.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace {

void ScaleObject(engine::Component& c, float s) {
    c.transform().SetLocalScale({s, s, s});
}

}  // namespace

void MainBeeAni::OnEnable() {
    if (!sg) {
        engine::log::Error("MainBeeAni on \"{}\": no skeleton", gameObject().name());
        return;
    }
    // Hides a bee that was disabled while shown, which would otherwise be visible during the first
    // wait.
    ScaleObject(*sg, 0);
    StartCoroutine(Ani());
}

engine::Routine MainBeeAni::Ani() {
    co_await engine::Wait(engine::Random::Global().Range(1.0f, 3.0f));
    sg->animation().SetAnimation(0, "animation", false);
    // The animation gets a 0.1 s head start before the bee is scaled up.
    co_await engine::Wait(0.1f);
    ScaleObject(*sg, kShownScale);
    co_await engine::Wait(4.4f);
    ScaleObject(*sg, 0);
    StartCoroutine(Ani());
}

void MainCowAni::OnEnable() {
    if (!sg) {
        engine::log::Error("MainCowAni on \"{}\": no skeleton", gameObject().name());
        return;
    }
    sg->animation().SetAnimation(0, "into", false);
    // Queued on the same track, so it follows "into" instead of replacing it.
    sg->animation().AddAnimation(0, "standby", true, 0);
}
