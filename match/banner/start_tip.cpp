/*
 * Runs the level-start banner as a small timeline: Play resets it, Update advances it and sets the
 * height, and OnAnimationFinish hides the content and tells the rest of the game. Time is counted
 * in elapsed_, scaled by speed_, so a hurried banner follows the same path, just faster. Enabling
 * the component starts it in the Corvane game; otherwise ShowStartTip does, once the static goals
 * are set.
 */
#include "match/banner/start_tip.h"

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "engine/ui/text.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_links.h"
#include "foundation/scene/pyramid_controller.h"
#include "foundation/scene/scene_mngr.h"
#include "localisation/multi_language.h"

CORVANE_RESET_AT_START(StartTip::targetCombo, StartTip::blueCardCount);

namespace {

constexpr int kTextCollect = 47;
constexpr int kTextCardsInARow = 186;
constexpr int kTextLevel = 89;

void Show(engine::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

void StartTip::OnEnable() {
    if (SceneMngr::currrentGame != CurrentGame::Corvane) return;
    Play();
    Show(normalSlot, false);
    Show(comboSlot, false);
    Show(blueSlot, false);
    // Needed on each enable, since the end of the previous run hid this object.
    Show(objCorvane, true);
    if (levelText)
        levelText->SetText(MultiLanguage::GetLanguageStringById(kTextLevel) + " " +
                           std::to_string(LevelDataManager::Instance().CurrentLevel()));
    ShowLanguage();
}

void StartTip::Play() {
    // A tap in the last run may have left the speed at 5, here and in the animator.
    speed_ = 1;
    elapsed_ = 0;
    running_ = true;
    if (animator) {
        animator->speed = 1;
        animator->SetTrigger("show");
    }
    transform().SetLocalPosition({transform().localPosition().x, kInY, 0});
}

void StartTip::ShowStartTip(int /*count*/) {
    Play();
    // A blue goal wins over a combo goal: with 3 blue cards and a combo of 5 only the blue slot
    // shows, and with both at 0 only the normal one.
    Show(normalSlot, blueCardCount <= 0 && targetCombo <= 0);
    Show(comboSlot, targetCombo > 0 && blueCardCount == 0);
    Show(blueSlot, blueCardCount > 0);
    ShowLanguage();
}

void StartTip::ShowTarget() {
    ShowLanguage();
}

void StartTip::ShowLanguage() {
    if (!comboText) return;
    comboText->SetText(MultiLanguage::GetLanguageStringById(kTextCollect) + " " +
                       std::to_string(targetCombo) + " " +
                       MultiLanguage::GetLanguageStringById(kTextCardsInARow));
}

float StartTip::LocalY() const {
    return transform().localPosition().y;
}

void StartTip::Update() {
    if (!running_) return;
    bool pressed = engine::Input::GetMouseButtonDown(0);
    for (const engine::Touch& touch : engine::Input::touches())
        pressed = pressed || touch.phase == engine::Touch::Phase::Began;
    // The way in starts at 900, so a tap counts from the first frame. On the way out the banner
    // passes 1000 at about 95% of the last phase, and later taps are ignored.
    if (pressed && LocalY() < kHurryBelowY) {
        speed_ = kHurrySpeed;
        if (animator) animator->speed = kHurrySpeed;
    }
    // The full run is 0.45 + 1.5 + 0.4 = 2.35 s; tapped at the very start it takes about 0.47 s.
    elapsed_ += engine::Time::deltaTime() * speed_;
    float y = 0;
    if (elapsed_ < kInSeconds) {
        // OutBack passes 1 before it settles, so the banner dips a little below 0 and comes back
        // up to rest.
        y = kInY * (1 - engine::Evaluate(engine::Ease::OutBack, elapsed_ / kInSeconds));
    } else if (elapsed_ < kInSeconds + kRestSeconds) {
        y = 0;
    } else {
        // Clamped because a long frame can step past the end, which would throw the banner beyond
        // 1100.
        const float t = std::min(1.0f, (elapsed_ - kInSeconds - kRestSeconds) / kOutSeconds);
        y = kOutY * engine::Evaluate(engine::Ease::InQuad, t);
    }
    transform().SetLocalPosition({transform().localPosition().x, y, 0});
    if (elapsed_ >= kInSeconds + kRestSeconds + kOutSeconds) {
        running_ = false;
        OnAnimationFinish();
    }
}

void StartTip::OnAnimationFinish() {
    running_ = false;
    // The pyramid controller takes over from its banner; the bottom promotion bar goes away.
    if (SceneMngr::currrentGame == CurrentGame::SolitairePyramid)
        if (PyramidController* pyramid = PyramidController::instance()) pyramid->NotifyStartTipFinish();
    Show(objCorvane, false);
    if (PanelLinks::hideBottomAds) PanelLinks::hideBottomAds();
}
