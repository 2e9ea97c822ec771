/*
 * Drives a farm animal as a chain of timed steps: each wander step picks a target, asks the kind's
 * plan what to play, waits, and starts the next. Feeding and restarting break that chain by
 * stopping the coroutines and then begin a new one. The hunger state is not kept here but looked
 * up by type and index, so SetAnimal must run before the animal can show or do anything
 * meaningful. A timer refreshes the tips each second, while Update redraws the bar, the countdown
 * and the drawing order.
 */
#include "levelscene/farm/animal.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/utility.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "levelscene/farm/animal_gold_ani.h"
#include "levelscene/farm/move_target.h"
#include "levelscene/farm/panel_animal.h"
#include "levelscene/farm/placed_animal.h"

namespace {

constexpr float kCoinLift = 100;
constexpr int kFrontOrder = 200;

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The slider's position is saved before the repeating ShowSliderPos starts putting it back. If the
// object is inactive, no wandering starts here; RestartWander does it later, which setUp_ permits.
void Animal::SetAnimal(int type, int index) {
    if (hungerSlider) hungrySliderPos = hungerSlider->transform().localPosition();
    animalType = type;
    animalIndex = index;
    setUp_ = true;
    InvokeRepeating("ShowAnimalStatus", 0, 1, [this] { ShowAnimalStatus(); });
    InvokeRepeating("ShowSliderPos", 1, 1, [this] { ShowSliderPos(); });
    ShowAnimalStatus();
    if (gameObject().activeInHierarchy()) StartCoroutine(MoveAni());
}

AnimalStatus Animal::GetAnimalStatus() const {
    return PlacedAnimal{animalType, animalIndex}.GetAnimalStatus();
}

// At most one of the three markers is on for a status, and a marker that is not wired is skipped.
void Animal::ShowAnimalStatus() {
    const AnimalStatus status = GetAnimalStatus();
    SetShown(hungryTip, status == AnimalStatus::Hungry);
    SetShown(collectTip, status == AnimalStatus::Collect);
    SetShown(hungerSlider, status == AnimalStatus::Producing);
}

void Animal::ShowSliderPos() {
    if (hungerSlider) hungerSlider->transform().SetLocalPosition(hungrySliderPos);
}

// The move tween and the pending wander step both have to go, or the animal would slide while
// eating and start a new step in mid-meal. The stored state changes before ShowAnimalStatus so
// that the markers show the fed status.
void Animal::Feed() {
    engine::DoKill(transform());
    StopAllCoroutines();
    PlacedAnimal{animalType, animalIndex}.Feed();
    ShowAnimalStatus();
    StopAllCoroutines();
    if (gameObject().activeInHierarchy()) StartCoroutine(FeedAni());
}

// The type must be a valid index into the producing table. The animal is made hungry first, then
// the coins go either with the flying coin or, if that cannot be made, straight to the balance.
void Animal::Collect() {
    PlacedAnimal{animalType, animalIndex}.MakeHungry();
    const int coins = farm::kAnimalProducing[static_cast<std::size_t>(animalType)];
    engine::GameObject* parent = gameObject().parent();
    engine::GameObject* coin =
        animalGold.empty() ? nullptr : engine::Prefabs::Instantiate(animalGold, scene(), parent);
    auto* flight = coin ? coin->GetComponent<AnimalGoldAni>() : nullptr;
    if (!flight) {
        // Without the coin the coins are paid at once, never lost.
        engine::log::Error("Animal: no coin prefab '{}'; {} coins paid at once", animalGold, coins);
        // The prefab may exist but lack its flight component; such a coin would otherwise stay on
        // the page.
        if (coin) engine::Destroy(coin);
        DataManager::ChangeGoldCount(coins);
        ShowAnimalStatus();
        return;
    }
    coin->transform().SetLocalScale({1, 1, 1});
    // The coin gets the animal's own parent, so the animal's local position can be used directly,
    // raised by the lift.
    coin->transform().SetLocalPosition(transform().localPosition() + engine::Vec3{0, kCoinLift, 0});
    flight->PlayAni(this, coins);
}

void Animal::EnterPanel() {
    if (auto* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    // The kind is passed through a static member, so it is set before the panel is opened.
    PanelAnimal::animalType = animalType;
    if (auto* panels = PanelManager::instance())
        panels->EnterPanel(PanelType::Animal);
    else
        engine::log::Error("Animal: no panel manager; the animal panel is not opened");
}

engine::Vec3 Animal::GetMoveTarget() const {
    return farm::MoveTarget(transform().localPosition(), engine::Random::Global());
}

void Animal::ShowHungerSlider(float value) {
    if (slider) slider->SetFillAmount(value);
}

// This reads the tip, not the stored state, so it reflects the last ShowAnimalStatus and is false
// when no tip is wired.
bool Animal::IsHungry() const {
    return hungryTip && hungryTip->activeSelf();
}

void Animal::RestartWander() {
    if (!setUp_) return;
    // Stopping the coroutines also stops a meal under way, which then never reaches its own hiding
    // of the marker.
    SetShown(feedGo, false);
    StopAllCoroutines();
    if (gameObject().activeInHierarchy()) StartCoroutine(MoveAni());
}

void Animal::OnEnable() {
    // The layers below are switched off and on again, so that they take their place afresh.
    allCanvas.clear();
    for (engine::Canvas* layer : gameObject().GetComponentsInChildren<engine::Canvas>(true)) {
        // The animal's own canvas is left out because Update sets its order.
        if (layer == canvas.Get()) continue;
        allCanvas.emplace_back(layer);
        layer->SetEnabled(false);
        layer->SetEnabled(true);
    }
}

void Animal::Update() {
    const engine::Vec3 at = transform().localPosition();
    // A lower y gives a higher order: y = -50 gives 250 and y = 80 gives 120, so the lower animal
    // is drawn in front.
    if (engine::Canvas* layer = canvas.Get()) layer->SetSortingOrder(kFrontOrder - static_cast<int>(at.y));
    const int minutes = DataManager::GetAnimalTime(animalType, animalIndex);
    // The part of the interval still to go: a quarter elapsed gives 0.75. Both operands are cast
    // so the division is not done in integers.
    const float left = static_cast<float>(DataManager::collectInterval - minutes) /
                       static_cast<float>(DataManager::collectInterval);
    ShowHungerSlider(left);
    const engine::Vec3 s = transform().localScale();
    // The inverse scale cancels the animal's own, including the mirroring by Walk: -0.8 is
    // answered with -1.25. A zero component would divide by zero.
    if (hungerSlider && s.x != 0 && s.y != 0 && s.z != 0)
        hungerSlider->transform().SetLocalScale({1 / s.x, 1 / s.y, 1 / s.z});
    if (engine::Text* text = textCountDown.Get()) {
        const int remaining =
            DataManager::collectInterval * 60 - DataManager::GetAnimalSeconds(animalType, animalIndex);
        const bool shown = GetAnimalStatus() != AnimalStatus::Hungry && remaining >= 0;
        text->gameObject().SetActive(shown);
        if (shown) text->SetText(Utility::GetTimeSting(static_cast<float>(remaining)));
    }
}

// While producing, draws 3 and 4 walk, 2 stands for a quarter of the walking time, and 1 flies
// once on the spot and then stands.
AnimalStep Animal::PlanStep(AnimalStatus status, int draw) const {
    switch (status) {
        case AnimalStatus::Hungry:
            return {0.5f, "chicken_setting"};
        case AnimalStatus::Collect:
            return {0.5f, draw <= 2 ? "chicken_stand" : "chicken_hand_ani"};
        case AnimalStatus::Producing:
            break;
    }
    if (draw >= 3) return {1, "chicken_walk", true, {}, true};
    if (draw == 2) return {0.25f, "chicken_stand"};
    return {1, "chicken_fly", false, {{"chicken_stand", true}}};
}

AnimalEat Animal::PlanEat() const {
    return {"chicken_stand_up", false, "chicken_eat", 5.5f};
}

// A target is picked even for a step that stays, because its distance sets the duration: 150 units
// at 15 per second is 10 s, and a factor of 0.25 makes it 2.5 s. Status is read once per step, so
// a change reaches the animation at the next one.
engine::Routine Animal::MoveAni() {
    engine::DoKill(transform());
    const engine::Vec3 target = GetMoveTarget();
    const float walking = engine::Vec3::Distance(transform().localPosition(), target) / kWalkSpeed;
    const AnimalStep step = PlanStep(GetAnimalStatus(), engine::Random::Global().Range(1, 5));
    stepSeconds_ = walking * step.timeFactor;
    stepWalks_ = step.walks;
    Play(step);
    if (step.walks) Walk(target, stepSeconds_);
    co_await engine::Wait(stepSeconds_);
    // The next step starts only after the wait, so stopping the coroutines during it ends the
    // chain.
    StartCoroutine(MoveAni());
}

engine::Routine Animal::FeedAni() {
    const AnimalEat eat = PlanEat();
    SetShown(feedGo, true);
    if (engine::SkeletonAnimation* figure = Skeleton()) {
        figure->timeScale = 0.75f;
        figure->SetAnimation(0, eat.set, eat.setLoops);
        if (!eat.queued.empty()) figure->AddAnimation(0, eat.queued, true, 0);
    }
    co_await engine::Wait(eat.seconds);
    // The figure is fetched again since it may be gone after the wait. Its speed returns to normal
    // before wandering resumes.
    if (engine::SkeletonAnimation* figure = Skeleton()) figure->timeScale = 1;
    StartCoroutine(MoveAni());
    SetShown(feedGo, false);
}

// An empty `set` leaves the current animation running, and the queued ones follow it on the same
// track.
void Animal::Play(const AnimalStep& step) {
    engine::SkeletonAnimation* figure = Skeleton();
    if (!figure) return;
    if (!step.set.empty()) figure->SetAnimation(0, step.set, step.setLoops);
    for (const auto& [name, loops] : step.queued)
        figure->AddAnimation(0, name, loops, 0);
}

void Animal::Walk(engine::Vec3 target, float seconds) {
    engine::DoLocalMove(transform(), target, seconds);
    const engine::Vec3 s = transform().localScale();
    const float x = std::abs(s.x);
    // Only the sign of x changes, its size is kept: at scale 0.8, a target to the left gives 0.8
    // and one to the right -0.8. A target straight above or below counts as right.
    const engine::Vec3 facing{target.x < transform().localPosition().x ? x : -x, s.y, 1};
    transform().SetLocalScale(facing);
    // The countdown takes the same sign, so under a mirrored animal the two flips cancel and the
    // digits stay readable.
    if (engine::Text* text = textCountDown.Get()) text->transform().SetLocalScale(facing);
}

engine::SkeletonAnimation* Animal::Skeleton() const {
    engine::SkeletonGraphic* figure = skeleton.Get();
    return figure ? &figure->animation() : nullptr;
}

// --- The other kinds ----------------------------------------------------------------------------------

AnimalStep Animal_Alpaca::PlanStep(AnimalStatus status, int) const {
    switch (status) {
        case AnimalStatus::Hungry:
            return {0.25f, "", true, {{"alpaca_come_back", true}}};
        case AnimalStatus::Collect:
            // Unlike the other kinds, this one keeps walking while its coins wait to be collected.
            return {1, "alpaca_walk", true, {}, true};
        case AnimalStatus::Producing:
            break;
    }
    return {1, "alpaca_walk_eat", true, {}, true};
}
// With nothing queued, FeedAni just loops the one animation for the whole meal.
AnimalEat Animal_Alpaca::PlanEat() const {
    return {"alpaca_eat", true, "", 2.5f};
}

AnimalStep Animal_cow::PlanStep(AnimalStatus status, int) const {
    switch (status) {
        case AnimalStatus::Hungry:
            return {0.2f, "cowsHangry"};
        case AnimalStatus::Collect:
            // The stand is queued rather than set, so it follows the current animation instead of
            // cutting it off.
            return {0.2f, "", true, {{"cowsStand", true}}};
        case AnimalStatus::Producing:
            break;
    }
    return {1, "cowsWalk", true, {}, true};
}
AnimalEat Animal_cow::PlanEat() const {
    return {"cowsStandEat", true, "", 2.5f};
}

AnimalStep Animal_Dog::PlanStep(AnimalStatus status, int) const {
    switch (status) {
        case AnimalStatus::Hungry:
            return {0.25f, "dog_hungry"};
        case AnimalStatus::Collect:
            // The float literals matter: 1 / 6 in integers would be 0 and the step would take no
            // time. A 150-unit target gives about 1.7 s.
            return {1.0f / 6.0f, "dog_happy"};
        case AnimalStatus::Producing:
            break;
    }
    return {1, "dog_walk3", true, {}, true};
}
AnimalEat Animal_Dog::PlanEat() const {
    return {"dog_eat", true, "", 2.5f};
}

// Only producing walks; the other two statuses stay in place for a quarter of the walking time.
AnimalStep Animal_Horse::PlanStep(AnimalStatus status, int) const {
    switch (status) {
        case AnimalStatus::Hungry:
            return {0.25f, "", true, {{"horse_hungry", true}}};
        case AnimalStatus::Collect:
            return {0.25f, "", true, {{"horse_stand", true}}};
        case AnimalStatus::Producing:
            break;
    }
    return {1, "horse_walk", true, {}, true};
}
AnimalEat Animal_Horse::PlanEat() const {
    return {"horse_eat", true, "", 2.5f};
}

AnimalStep Animal_Panda::PlanStep(AnimalStatus status, int) const {
    switch (status) {
        case AnimalStatus::Hungry:
            return {0.25f, "", true, {{"panda_hungry3", true}}};
        case AnimalStatus::Collect:
            // The first animation plays once and leads into the second, which loops until the next
            // step changes it.
            return {0.25f, "", true, {{"panda_hungry1", false}, {"panda_hungry2", true}}};
        case AnimalStatus::Producing:
            break;
    }
    return {1, "panda_walk", true, {}, true};
}
// Eating loops the same animation that PlanStep queues for the hungry status, so changing it
// affects both.
AnimalEat Animal_Panda::PlanEat() const {
    return {"panda_hungry3", true, "", 2.5f};
}

// Hunger replaces the animation at once, while the collectable stand waits its turn in the queue.
AnimalStep Animal_sheep::PlanStep(AnimalStatus status, int) const {
    switch (status) {
        case AnimalStatus::Hungry:
            return {0.25f, "sheepHangry"};
        case AnimalStatus::Collect:
            return {0.25f, "", true, {{"sheepStand", true}}};
        case AnimalStatus::Producing:
            break;
    }
    return {1, "sheepWalk", true, {}, true};
}
AnimalEat Animal_sheep::PlanEat() const {
    return {"sheepStandEat", true, "", 2.5f};
}
