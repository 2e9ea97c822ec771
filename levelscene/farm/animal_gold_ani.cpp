/*
 * Sends a collected animal's coins to the farm counter and pays them on landing. PlayAni starts
 * the rising, fading amount and the coin's curved flight as tweens that run on by themselves; the
 * end of the flight calls Arrive, which credits the coins, plays the sound and burst and destroys
 * the object. If the counter, its icon or the coin image is absent, PlayAni calls Arrive straight
 * away, so the payment does not hang on the animation.
 */
#include "levelscene/farm/animal_gold_ani.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/effects/my_tool.h"
#include "levelscene/farm/animal.h"
#include "levelscene/farm/gold_farm.h"

namespace {

constexpr int kPathPoints = 10;
constexpr float kValueRise = 100;
constexpr float kValueRiseSeconds = 0.7f;
constexpr float kValueFadeDelay = 0.35f;
constexpr float kValueFadeSeconds = 0.35f;
constexpr float kEffectSeconds = 1;

}  // namespace

void AnimalGoldAni::PlayAni(Animal* animal, int coins) {
    // Held as a handle because the animal may be sold during the flight; Arrive then finds it gone
    // and skips its status.
    animal_ = engine::Handle<Animal>(animal);
    if (engine::Text* text = value.Get()) {
        text->SetText(std::to_string(coins));
        engine::DoLocalMoveY(text->transform(), kValueRise, kValueRiseSeconds);
        // 0.35 s of waiting plus 0.35 s of fading end together with the 0.7 s rise.
        engine::DoFade(*text, 0, kValueFadeSeconds).SetDelay(kValueFadeDelay);
    }
    GoldFarm* counter = GoldFarm::instance();
    engine::GameObject* coin = goldImage.Get();
    if (!counter || !counter->icon || !coin) {
        engine::log::Error("AnimalGoldAni: no farm coin counter to fly to; {} coins paid at once", coins);
        Arrive(coins);
        return;
    }
    const engine::Vec3 from = coin->transform().position();
    const engine::Vec3 to = counter->icon->transform().position();
    engine::Random& random = engine::Random::Global();
    const float bend = random.Range(0.3f, 0.9f);
    const bool clockwise = random.Range(-1.0f, 1.0f) > 0;
    std::vector<engine::Vec3> path = MyTool::GetCurve(from, to, bend, kPathPoints, clockwise);
    // Uses the straight distance, so 30 units take 2 s however far the curve bends.
    flightSeconds_ = engine::Vec3::Distance(from, to) / kSpeed;
    if (path.empty()) path.push_back(to);
    engine::DoPath(coin->transform(), std::move(path), flightSeconds_, engine::PathType::CatmullRom)
        .OnComplete([this, coins] { Arrive(coins); });
}

void AnimalGoldAni::Arrive(int coins) {
    if (paid_) return;
    paid_ = true;
    if (Animal* animal = animal_.Get()) animal->ShowAnimalStatus();
    if (auto* audio = AudioManager::instance()) audio->PlaySound(SoundName::gold_coin_collect);
    DataManager::ChangeGoldCount(coins);
    GoldFarm* counter = GoldFarm::instance();
    if (counter && counter->icon && !addEffect.empty() && engine::Prefabs::Has(addEffect)) {
        if (engine::GameObject* burst = engine::Prefabs::Instantiate(addEffect, scene(), counter->icon.Get()))
            scene().Destroy(burst, kEffectSeconds);
    }
    engine::Destroy(&gameObject());
}
