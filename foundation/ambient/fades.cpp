/*
 * Drives the alpha of an image on the same object. The first three components start one endless
 * yoyo fade with random timing, so that copies placed side by side drift out of step. EyeAni
 * instead runs a coroutine that flips the alpha once and then starts itself again. An object
 * without an image logs an error and stays idle.
 */
#include "foundation/ambient/fades.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace {

engine::Image* OwnImage(engine::Component& c, const char* who) {
    auto* image = c.gameObject().GetComponent<engine::Image>();
    if (!image) engine::log::Error("{} on \"{}\": no image to fade", who, c.gameObject().name());
    return image;
}

}  // namespace

void SparkAni::Start() {
    engine::Image* image = OwnImage(*this, "SparkAni");
    if (!image) return;
    engine::DoFade(*image, 0, engine::Random::Global().Range(1.0f, 2.0f))
        .SetEase(engine::Ease::InQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void SpotAni::Start() {
    engine::Image* image = OwnImage(*this, "SpotAni");
    if (!image) return;
    const float duration = engine::Random::Global().Range(0.5f, 1.5f);
    // The random delay shifts the phase as well, so spots with similar durations still do not fade
    // together.
    engine::DoFade(*image, 0, duration)
        .SetDelay(engine::Random::Global().Range(0.0f, 1.0f))
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void SunAni::Start() {
    engine::Image* image = OwnImage(*this, "SunAni");
    if (!image) return;
    const float k = engine::Random::Global().Range(0.5f, 1.0f);
    transform().SetLocalScale({k, k, k});
    engine::DoFade(*image, 0, engine::Random::Global().Range(1.0f, 2.0f))
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void EyeAni::OnEnable() {
    image = OwnImage(*this, "EyeAni");
    if (!image) return;
    // White is fully opaque, so the first flip starts from alpha 1.
    image->SetColor(engine::Color::White());
    StartCoroutine(Ani());
}

engine::Routine EyeAni::Ani() {
    co_await engine::Wait(engine::Random::Global().Range(0.0f, 1.0f));
    // Flips the alpha: 1 gives 0 and 0 gives 1. The fade is not awaited, so it must end before the
    // next read; at the defaults it takes 0.2 s of a 2 s wait.
    engine::DoFade(*image, std::fabs(1 - image->alpha()), aniTime).SetEase(engine::Ease::Linear);
    co_await engine::Wait(interval);
    StartCoroutine(Ani());
}
