#pragma once
// One animal on the farm page. It shows its status (hungry, producing with a countdown and a bar, or
// collectable), wanders over the farm in steps whose animation and pace follow the status, eats when
// fed, and when collected sends a coin to the farm's coin counter, which pays the coins on arrival.
//
// The base class is the chicken; the other six kinds change only what a wander step and the eating
// play (PlanStep, PlanEat). The drawn figure is a skeleton whose animations carry the kind's names.
// The animal faces left in its art: a positive x scale faces left, a negative one right.
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levelscene/farm/farm_tables.h"

// What one wander step plays: the step lasts the walking time times `timeFactor`; `set` replaces the
// animation (looping unless told), `queued` play after it, and the animal walks to its target or stays.
struct AnimalStep {
    float timeFactor = 1;
    std::string set;
    bool setLoops = true;
    std::vector<std::pair<std::string, bool>> queued;  // name, loops
    bool walks = false;
};

// What eating plays: `set` (looping unless told), then `queued` looping, for `seconds`.
struct AnimalEat {
    std::string set;
    bool setLoops = true;
    std::string queued;
    float seconds = 0;
};

class Animal : public engine::Component {
  public:
    // Units a walking animal covers in a second.
    static constexpr float kWalkSpeed = 15;

    int animalType = 0;
    int animalIndex = 0;

    engine::Handle<engine::Text> textCountDown;  // optional
    engine::Handle<engine::GameObject> hungryTip;
    engine::Handle<engine::GameObject> collectTip;
    engine::Handle<engine::GameObject> hungerSlider;
    engine::Handle<engine::Image> slider;
    engine::Vec3 hungrySliderPos;
    // The animal's drawing layer (lower animals in front) and every layer below it.
    engine::Handle<engine::Canvas> canvas;
    std::vector<engine::Handle<engine::Canvas>> allCanvas;
    engine::Handle<engine::GameObject> feedGo;
    // The prefab of the coin a collection sends.
    std::string animalGold;
    engine::Handle<engine::SkeletonGraphic> skeleton;

    void SetAnimal(int type, int index);
    AnimalStatus GetAnimalStatus() const;
    void ShowAnimalStatus();
    void ShowSliderPos();
    // Fed now: stops wandering and eats, then wanders again.
    void Feed();
    // Hungry again; its coins fly to the farm's coin counter and are paid when they arrive.
    void Collect();
    // The tap on the animal: the animal panel for its kind.
    void EnterPanel();
    engine::Vec3 GetMoveTarget() const;
    void ShowHungerSlider(float value);
    bool IsHungry() const;
    // The farm page is shown again: the eating marker goes and the wandering starts over.
    void RestartWander();

    // The kind's step for a status; `draw` is the step's random draw from 1 to 4 (the chicken's).
    virtual AnimalStep PlanStep(AnimalStatus status, int draw) const;
    virtual AnimalEat PlanEat() const;

    void OnEnable() override;
    void Update() override;

    // Seconds the step under way lasts, and whether it walks (tests and the countdown read them).
    float stepSeconds() const { return stepSeconds_; }
    bool stepWalks() const { return stepWalks_; }

  protected:
    virtual engine::Routine MoveAni();
    virtual engine::Routine FeedAni();

  private:
    void Play(const AnimalStep& step);
    void Walk(engine::Vec3 target, float seconds);
    engine::SkeletonAnimation* Skeleton() const;

    bool setUp_ = false;
    float stepSeconds_ = 0;
    bool stepWalks_ = false;
};

// The other six kinds, in type order after the chicken.
class Animal_Alpaca : public Animal {
  public:
    AnimalStep PlanStep(AnimalStatus status, int draw) const override;
    AnimalEat PlanEat() const override;
};
class Animal_cow : public Animal {
  public:
    AnimalStep PlanStep(AnimalStatus status, int draw) const override;
    AnimalEat PlanEat() const override;
};
class Animal_Dog : public Animal {
  public:
    AnimalStep PlanStep(AnimalStatus status, int draw) const override;
    AnimalEat PlanEat() const override;
};
class Animal_Horse : public Animal {
  public:
    AnimalStep PlanStep(AnimalStatus status, int draw) const override;
    AnimalEat PlanEat() const override;
};
class Animal_Panda : public Animal {
  public:
    AnimalStep PlanStep(AnimalStatus status, int draw) const override;
    AnimalEat PlanEat() const override;
};
class Animal_sheep : public Animal {
  public:
    AnimalStep PlanStep(AnimalStatus status, int draw) const override;
    AnimalEat PlanEat() const override;
};
