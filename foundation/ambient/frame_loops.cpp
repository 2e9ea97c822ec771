/*
 * Shows a list of frames by stepping through it in a coroutine. OnEnable looks up the component to
 * draw on and refuses to start without it or without frames; Ani then plays one pass and starts a
 * fresh coroutine for the next.
 */
#include "foundation/ambient/frame_loops.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace {

// A loop with no frames has nothing to show; starting it anew would only start it anew again.
bool HasFrames(const engine::Component& c, const std::vector<engine::SpritePtr>& frames) {
    if (!frames.empty()) return true;
    engine::log::Error("{} on \"{}\": no frames to play", "frame loop", c.gameObject().name());
    return false;
}

}  // namespace

void ImageAni::OnEnable() {
    image = gameObject().GetComponent<engine::Image>();
    if (!image) {
        engine::log::Error("ImageAni on \"{}\": no image to flip", gameObject().name());
        return;
    }
    // The frames are checked here because Ani with an empty list would restart itself without ever
    // waiting.
    if (HasFrames(*this, sprite)) StartCoroutine(Ani());
}

engine::Routine ImageAni::Ani() {
    for (std::size_t i = 0; i < sprite.size(); ++i) {
        image->SetSprite(sprite[i]);
        // The wait follows the last frame too, so it is shown as long as the others: three frames
        // at 0.1 s make a 0.3 s pass.
        co_await engine::Wait(time);
    }
    StartCoroutine(Ani());
}

void SpriteAni::OnEnable() {
    spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!spriteRenderer) {
        engine::log::Error("SpriteAni on \"{}\": no sprite renderer to flip", gameObject().name());
        return;
    }
    if (HasFrames(*this, sprite)) StartCoroutine(Ani());
}

engine::Routine SpriteAni::Ani() {
    for (std::size_t i = 0; i < sprite.size(); ++i) {
        spriteRenderer->sprite = sprite[i];
        co_await engine::Wait(time);
    }
    StartCoroutine(Ani());
}
