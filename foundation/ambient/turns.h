#pragma once
// Endless turns and pulses: Rotate spins a full turn about the world z axis every oneCircleTime seconds;
// ButtonAni pulses between scale 1 and targetScale, starting over from 1 on every enable.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

class Rotate : public engine::Component {
  public:
    float oneCircleTime = 1;
    bool isClockwise = true;

    void Start() override;
};

class ButtonAni : public engine::Component {
  public:
    engine::Vec3 targetScale{1.1f, 1.1f, 1.1f};
    float time = 0.5f;
    engine::Ease ease = engine::Ease::InOutQuad;

    void OnEnable() override;
};
