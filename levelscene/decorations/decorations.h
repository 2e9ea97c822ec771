#pragma once
// Small decorations of the level scene and its panels: a pulsing hard-level badge, a swinging ornament, a
// frame that stretches on screens narrower than 9:16, the teaser icon, and a random card face.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"

class HardLevelAni : public engine::Component {
  public:
    void Start() override;
};

class Swing : public engine::Component {
  public:
    float angle = 8;
    float time = 0.6f;
    void OnEnable() override;
};

class TableFrame : public engine::Component {
  public:
    static constexpr float kDesignHeight = 573;
    // The frame's height for a screen of that width and height: stretched below 9:16, else unchanged.
    static float HeightFor(float screenWidth, float screenHeight, float height);
    void OnEnable() override;
    // A window can change its size while the frame shows: the height follows the screen.
    void LateUpdate() override;

  private:
    void Fit();
    // The height the scene gave the frame, and the screen it was last fitted to.
    float baseHeight_ = -1;
    int fittedWidth_ = 0;
    int fittedHeight_ = 0;
};

class UFOIcon : public engine::Component {
  public:
    engine::Handle<engine::GameObject> ufoIcon;
    void OnEnable() override;
};

class CardImage : public engine::Component {
  public:
    engine::Handle<engine::Image> ImageFront;
    std::vector<std::string> cardFronts;
    void Start() override;
};
