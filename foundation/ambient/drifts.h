#pragma once
// Things that travel: leaves drift down across the screen and cars drive across it, each pass starting
// again from a fixed start; clouds float up and down; a trail follows its path nodes in a loop.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class LeafAni : public engine::Component {
  public:
    float speed = 100;  // units a second; a random offset of -20..19 is added when it starts
    engine::Vec3 startPos{}, endPos{};

    void Start() override;
    void Ani();
};

class CarAni : public engine::Component {
  public:
    float speed = 200;
    bool isRight = true;
    float target = 0;
    engine::Vec3 startPos{};

    void Start() override;
    void Ani();
};

class CloudAni : public engine::Component {
  public:
    void Start() override;
};

// Floats its UI element between where it stands and the anchored position (0, 20).
class ColudAni : public engine::Component {
  public:
    void Start() override;
};

class TasktrialAni : public engine::Component {
  public:
    std::vector<engine::Vec3> node;  // local path points
    float time = 1;

    void OnEnable() override;
};
