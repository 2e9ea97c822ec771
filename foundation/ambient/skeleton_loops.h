#pragma once
// Skeletal animals: the bee appears now and then (hidden 1-3 s, its animation started, shown 4.4 s); the
// cow plays "into" once on every enable and then stands by in a loop.
#include "engine/core/component.h"
#include "engine/time/routine.h"

namespace engine {
class SkeletonRenderer;
class SkeletonGraphic;
}  // namespace engine

class MainBeeAni : public engine::Component {
  public:
    static constexpr float kShownScale = 100;
    engine::SkeletonRenderer* sg = nullptr;

    void OnEnable() override;

  private:
    engine::Routine Ani();
};

class MainCowAni : public engine::Component {
  public:
    engine::SkeletonGraphic* sg = nullptr;

    void OnEnable() override;
};
