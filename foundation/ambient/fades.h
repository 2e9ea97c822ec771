#pragma once
// Twinkles and blinks on the UI image of their own object: SparkAni, SpotAni and SunAni fade back and
// forth endlessly from their start; EyeAni blinks in a loop whose waits are drawn anew every cycle.
#include "engine/core/component.h"
#include "engine/time/routine.h"

namespace engine {
class Image;
}

class SparkAni : public engine::Component {
  public:
    void Start() override;
};

class SpotAni : public engine::Component {
  public:
    void Start() override;
};

class SunAni : public engine::Component {
  public:
    void Start() override;
};

class EyeAni : public engine::Component {
  public:
    engine::Image* image = nullptr;
    float aniTime = 0.2f;
    float interval = 2;

    void OnEnable() override;

  private:
    engine::Routine Ani();
};
