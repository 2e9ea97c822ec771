#pragma once
// Fitting the picture to the device, once: a background for 720 x 1024 displays, a strip stretched with
// its canvas, renderers put on a sorting layer, and the camera widened on screens taller than 9:16.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}

class SetBG : public engine::Component {
  public:
    engine::Image* bgImage = nullptr;
    std::vector<engine::SpritePtr> bgSprite;  // only element 0 is used

    void Start() override;
};

class SetGrassScale : public engine::Component {
  public:
    void Start() override;
    void ShowScale();
};

class SetLayer : public engine::Component {
  public:
    std::string layerName;
    int sortingOrder = 0;

    void Start() override { SetLayerIndex(); }
    void SetLayerIndex();
};

class SetSize : public engine::Component {
  public:
    static constexpr float kNineBySixteen = 16.0f / 9.0f;
    // Half the visible height on a tall screen, per unit of height-to-width beyond 16/9.
    static constexpr float kTallSize = 18;

    void Awake() override;
    // The camera's size for a screen of that many pixels, or `sceneSize` where it stays.
    static float CameraSizeFor(int width, int height, float sceneSize);
};
