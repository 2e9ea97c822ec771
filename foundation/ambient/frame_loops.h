#pragma once
// Picture-frame loops: the frames in order, each for `time` seconds, endlessly; after a disable and
// enable the loop starts again at frame 0. ImageAni flips a UI image, SpriteAni a sprite renderer.
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/time/routine.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

class ImageAni : public engine::Component {
  public:
    engine::Image* image = nullptr;
    std::vector<engine::SpritePtr> sprite;
    float time = 0.1f;

    void OnEnable() override;

  private:
    engine::Routine Ani();
};

class SpriteAni : public engine::Component {
  public:
    engine::SpriteRenderer* spriteRenderer = nullptr;
    std::vector<engine::SpritePtr> sprite;
    float time = 0.1f;

    void OnEnable() override;

  private:
    engine::Routine Ani();
};
