#pragma once
// The coin a collected farm animal sends: it flies on a curve to the farm's coin counter at 15 units a
// second while its amount floats up and fades; the coins are paid when it arrives.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/text.h"

class Animal;

class AnimalGoldAni : public engine::Component {
  public:
    static constexpr float kSpeed = 15;

    engine::Handle<engine::GameObject> goldImage;
    engine::Handle<engine::Text> value;
    // The prefab of the burst at the counter.
    std::string addEffect;

    void PlayAni(Animal* animal, int coins);

    // Seconds the flight takes (0 before it started).
    float flightSeconds() const { return flightSeconds_; }

  private:
    void Arrive(int coins);

    engine::Handle<Animal> animal_;
    float flightSeconds_ = 0;
    bool paid_ = false;
};
