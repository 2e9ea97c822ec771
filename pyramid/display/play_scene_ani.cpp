/*
 * Hides the screen's three groups, waits briefly, then slides each back to its resting place;
 * OnEnable starts this as a coroutine.
 */
#include "pyramid/display/play_scene_ani.h"

#include "engine/tween/ease.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace pyramid {
namespace {

struct Slide {
    engine::GameObject* object;
    engine::Vec2 from;
};

}  // namespace

void UI_PlaySceneAni::OnEnable() {
    StartCoroutine(Enter());
}

engine::Routine UI_PlaySceneAni::Enter() {
    const Slide slides[] = {
        {target.Get(), {500, 0}}, {bottom.Get(), {0, -300}}, {topBoosters.Get(), {0, 200}}};
    for (const Slide& s : slides)
        if (s.object) s.object->SetActive(false);
    co_await engine::Wait(0.2f);
    for (const Slide& s : slides) {
        if (!s.object) continue;
        engine::RectTransform& rect = engine::RectTransform::Of(*s.object);
        // A slide still running must end before home is read, or a halfway position would become
        // the resting place.
        engine::Tween::Kill(rect, true);
        const engine::Vec2 home = rect.anchoredPosition();
        rect.SetAnchoredPosition(home + s.from);
        s.object->SetActive(true);
        // With the 0.2 wait, groups come to rest after 0.2 + 0.3 + 0.8 = 1.3 seconds.
        engine::DoAnchorPos(rect, home, 0.8f).SetDelay(0.3f).SetEase(engine::Ease::OutQuad);
    }
}

}  // namespace pyramid
