/*
 * Decides on enabling whether the farm icon can be pressed and animates it. ShowAni starts an
 * endless pulse, HideAni ends it, and a press runs HideAni before handing over to onEnter.
 */
#include "levelscene/farm/feed_icon.h"

#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager_cv.h"

namespace {

constexpr float kHiddenScale = 0.8f;
constexpr float kPulseScale = 1.05f;
constexpr float kSeconds = 0.5f;

}  // namespace

void FeedIcon::OnEnable() {
    const bool open = DataManager::isTest || LevelDataManagerCV::Instance().OpenLevelsCount() > kOpenAbove;
    if (engine::Button* b = button.Get()) b->SetEnabled(open);
    if (engine::GameObject* s = slot.Get()) s->SetActive(open);
}

void FeedIcon::EnterFeedScene() {
    if (auto* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    HideAni();
    // The test matters because calling an empty std::function throws.
    if (onEnter) onEnter();
}

void FeedIcon::HideAni() {
    if (mask) mask->SetActive(false);
    if (engine::GameObject* i = icon.Get()) {
        i->SetActive(false);
        engine::DoKill(i->transform());
        engine::DoScale(i->transform(), kHiddenScale, kSeconds);
    }
}

void FeedIcon::ShowAni() {
    if (mask) mask->SetActive(true);
    if (engine::GameObject* i = icon.Get()) {
        i->SetActive(true);
        // Ends the previous scale tween, since two would drive the same scale at once. From a
        // finished HideAni the pulse swings between 0.8 and 1.05.
        engine::DoKill(i->transform());
        engine::DoScale(i->transform(), kPulseScale, kSeconds).SetLoops(-1, engine::LoopType::Yoyo);
    }
}
