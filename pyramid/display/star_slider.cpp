/*
 * Turns a score into a fill level, a star count and lit stars. ShowSlider computes the fill, gives
 * the controller its star count at once and tweens the image; each tween step goes through Place,
 * which moves the light and passes the current fill to ShowStar. ShowStar compares it with the
 * thresholds and starts StarAni for a newly reached top star. The stars' active flags are the
 * record of what is lit, so a falling score puts stars out again by the same path.
 */
#include "pyramid/display/star_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "pyramid/game_manager.h"

namespace pyramid {
namespace {

bool Shown(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o && o->activeSelf();
}

void Show(const engine::Handle<engine::GameObject>& object, bool show) {
    if (engine::GameObject* o = object.Get()) o->SetActive(show);
}

}  // namespace

float UI_StarSlider::Fill(int score, int targetScore) {
    // A target of 3000 gives a full bar at 10000, so a score of 3000 fills 0.3 and 5400 fills
    // 0.54. The floor of 1 keeps a zero or negative target from dividing by zero or turning the
    // fill negative.
    const float full = static_cast<float>(std::max(1, targetScore)) * 10.0f / 3.0f;
    return static_cast<float>(score) / full;
}

int UI_StarSlider::StarsFor(float fill) {
    if (fill >= kStarFill[2]) return 3;
    if (fill >= kStarFill[1]) return 2;
    if (fill >= kStarFill[0]) return 1;
    return 0;
}

void UI_StarSlider::Initialize() {
    ResetData();
}

void UI_StarSlider::ResetData() {
    // The routines and the tween stop first; a tween still running would write the fill again and
    // relight stars after they are cleared.
    StopAllCoroutines();
    fillTween_.Kill();
    for (std::size_t i = 0; i < 3; ++i) {
        Show(star[i], false);
        Show(effect[i], false);
        Show(trial[i], false);
    }
    if (engine::Image* fill = slider.Get()) fill->SetFillAmount(0);
    Show(sliderLight, false);
}

void UI_StarSlider::OnEnable() {
    Show(sliderLight, false);
}

void UI_StarSlider::ShowSlider(int score) {
    GameManager* game = GameManager::instance();
    const int target = game ? game->board().targetScore() : 1;
    const float f = Fill(score, target);
    if (game) game->currentStarCount = StarsFor(f);
    engine::Image* fill = slider.Get();
    if (!fill) return;
    fillTween_.Kill();
    const float from = fill->fillAmount();
    const float to = std::clamp(f, 0.0f, 1.0f);
    // Ten seconds per whole bar, capped at 0.6 s: a step of 0.02 takes 0.2 s, and from 0.06 on
    // each takes the full 0.6 s.
    const float seconds = std::min(std::abs(from - f) * 10, 0.6f);
    // The stars follow what the fill shows, and lower ones stay lit while it passes them.
    fillTween_ = engine::DoFillAmount(*fill, to, seconds)
                     .SetEase(engine::Ease::Linear)
                     .OnUpdate([this] {
                         if (engine::Image* image = slider.Get()) Place(image->fillAmount());
                     })
                     .OnComplete([this, f] {
                         Place(std::clamp(f, 0.0f, 1.0f));
                         ShowStar(f);
                     });
}

void UI_StarSlider::Place(float fill) {
    if (engine::GameObject* light = sliderLight.Get()) {
        light->SetActive(fill > 0.03f && fill < 0.97f);
        const engine::GameObject* a = startPos.Get();
        const engine::GameObject* b = endPos.Get();
        if (a && b) {
            const engine::Vec3 p = a->transform().localPosition();
            const engine::Vec3 q = b->transform().localPosition();
            light->transform().SetLocalPosition(p + (q - p) * fill);
        }
    }
    ShowStar(fill);
}

void UI_StarSlider::ShowStar(float fill) {
    const int lit = StarsFor(fill);
    for (int i = 0; i < 3; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (i < lit - 1) {
            Show(star[k], true);
        } else if (i == lit - 1) {
            // This runs on each tween step, so the check keeps a star that is already lit from
            // starting its routine again.
            if (!Shown(star[k])) StartCoroutine(StarAni(i));
        } else {
            Show(star[k], false);
            Show(effect[k], false);
            Show(trial[k], false);
        }
    }
}

engine::Routine UI_StarSlider::StarAni(int index) {
    const std::size_t k = static_cast<std::size_t>(index);
    Show(star[k], true);
    Show(trial[k], true);
    Show(effect[k], false);
    co_await engine::Wait(1.1f);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("PlayStar");
    // A star that an undo put out again in the meantime does not sparkle.
    if (!Shown(star[k])) co_return;
    Show(effect[k], true);
    Show(trial[k], false);
}

}  // namespace pyramid
