/*
 * Counts taken cards towards a per-level goal, keeps the progress between levels and pays out a
 * bonus card. Init sets the goal and turns the stored fraction back into a count. ChangeValue is
 * the one place that saves the fraction and picks the idle or ready look, so Init and Bonus both
 * go through it with 0. Init has to run first, because an inactive meter ignores ChangeValue and
 * Bonus.
 */
#include "pyramid/bonus/ui_card_bonus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/art/art_library.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "pyramid/game_manager.h"
#include "store/system_porting.h"

namespace pyramid {
namespace {

constexpr const char* kFillKey = "CardBonusFillAmount";
constexpr const char* kCountKey = "CardBonusCount";

void Sound(SoundName name) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(name);
}

}  // namespace

void UI_CardBonus::Awake() {
    instance_ = engine::Handle<UI_CardBonus>(this);
}

void UI_CardBonus::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

float UI_CardBonus::StoredFill() {
    const float fill = engine::PlayerPrefs::GetFloat(kFillKey, 0);
    // The test comes before the clamp because std::clamp would hand a NaN straight back.
    if (!std::isfinite(fill)) return 0;
    return std::clamp(fill, 0.0f, 1.0f);
}

bool UI_CardBonus::active() const {
    return active_;
}

bool UI_CardBonus::looksReady() const {
    const engine::GameObject* glow = animator.Get();
    return glow && glow->activeSelf();
}

void UI_CardBonus::Init(int level, int tableCount) {
    const auto& settings = DataManager::FixedData().collectCardBonus;
    // The cast drops the fraction: 30 table cards at a setting of 33 give 9.9, so the goal is 9.
    maxValue = static_cast<int>(static_cast<double>(tableCount) * settings.canBonusCount / 100.0);
    // Below its level, or on a table too small to fill it, the meter sits the level out.
    active_ = level >= settings.showLevel && maxValue > 0;
    gameObject().SetActive(active_);
    if (engine::GameObject* glow = animator.Get()) {
        engine::DoKill(glow->transform());
        glow->SetActive(false);
    }
    transform().SetLocalScale({1, 1, 1});
    currentValue = 0;
    isFull = false;
    if (!active_) return;
    // Rounds down to whole steps: a stored 0.5 with a goal of 9 gives 4, and ChangeValue(0) then
    // saves 4/9.
    currentValue = static_cast<int>(StoredFill() * static_cast<float>(maxValue));
    ChangeValue(0);
}

void UI_CardBonus::ChangeValue(int value, engine::Vec3 /*pos*/) {
    if (!active_ || maxValue <= 0) return;
    currentValue += value;
    const float fill = static_cast<float>(currentValue) / static_cast<float>(maxValue);
    if (engine::Image* image = slider.Get()) {
        engine::Tween::Kill(engine::TweenTarget(*image));
        engine::DoFillAmount(*image, std::clamp(fill, 0.0f, 1.0f), 0.25f);
    }
    engine::PlayerPrefs::SetFloat(kFillKey, fill);
    GameManager* game = GameManager::instance();
    const int hand = game ? game->GetHandCardCount() : 0;
    // A full meter glows only while the hand holds 1 to 4 cards; without a GameManager the hand
    // counts as 0, so the meter stays idle.
    const bool ready = hand >= 1 && hand <= 4 && currentValue >= maxValue;
    engine::GameObject* glow = animator.Get();
    if (ready) {
        // isFull stays set until Bonus or Init clears it, so the sound plays once per filling even
        // if the glow goes and returns.
        if (!isFull) {
            isFull = true;
            Sound(SoundName::CardBonusFull);
        }
        // The ready look: the glow pulses round the meter.
        if (glow && !glow->activeSelf()) {
            // Starting only from a hidden glow keeps pulses from stacking, and the scale goes back
            // to 1 first because a killed pulse can stop midway.
            glow->SetActive(true);
            glow->transform().SetLocalScale({1, 1, 1});
            engine::DoScale(glow->transform(), {1.08f, 1.08f, 1}, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
        }
        if (engine::Image* card = ani.Get()) card->SetSprite(ArtLibrary::Get("pyramid/meter/card_ready"));
        return;
    }
    if (glow) {
        engine::DoKill(glow->transform());
        glow->SetActive(false);
    }
    transform().SetLocalScale({1, 1, 1});
    if (engine::Image* card = ani.Get()) card->SetSprite(ArtLibrary::Get("pyramid/meter/card"));
}

void UI_CardBonus::Bonus() {
    if (!active_ || currentValue < maxValue) return;
    currentValue = 0;
    isFull = false;
    ChangeValue(0);
    Sound(SoundName::button_taped);
    const int count = engine::PlayerPrefs::GetInt(kCountKey, 0) + 1;
    engine::PlayerPrefs::SetInt(kCountKey, count);
    if (GameManager* game = GameManager::instance())
        game->StartCoroutine(game->AddBonusCard(ani.Get() ? ani->transform().position() : engine::Vec3{}));
    // The first payout ever is the player's to find; later ones are reported.
    if (count > 1) SystemPorting::SendMesseageToAndroid(9);
}

void UI_CardBonus::ResetData() {
    currentValue = 0;
    if (engine::Image* image = slider.Get()) {
        // A running fill tween would overwrite the 0, so it is killed first. The stored fill stays
        // as it was.
        engine::Tween::Kill(engine::TweenTarget(*image));
        image->SetFillAmount(0);
    }
}

}  // namespace pyramid
