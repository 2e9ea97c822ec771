#pragma once
// The banner that drops in when a level starts: the level's number and its goal. A tap while it is on
// screen hurries it away five times faster. The other card mode's goal lines stay hidden in this mode.
#include "engine/core/component.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

class StartTip : public engine::Component {
  public:
    // The banner's path, in local y: in from above, a rest, and away upwards.
    static constexpr float kInY = 900;
    static constexpr float kOutY = 1100;
    static constexpr float kInSeconds = 0.45f;
    static constexpr float kRestSeconds = 1.5f;
    static constexpr float kOutSeconds = 0.4f;
    static constexpr float kHurrySpeed = 5;
    // Only while the banner is lower than this does a tap hurry it.
    static constexpr float kHurryBelowY = 1000;

    engine::Animator* animator = nullptr;  // optional; the banner moves by itself without one
    engine::GameObject* normalSlot = nullptr;
    engine::GameObject* comboSlot = nullptr;
    engine::GameObject* blueSlot = nullptr;
    engine::GameObject* objCorvane = nullptr;
    engine::Text* comboText = nullptr;
    engine::Text* levelText = nullptr;
    // The other mode's goals, set by its controller before it shows the banner.
    static inline int targetCombo = 0;
    static inline int blueCardCount = 0;

    void OnEnable() override;
    void Update() override;

    void ShowStartTip(int count);
    void ShowTarget();
    void ShowLanguage();
    void OnAnimationFinish();

    float speed() const { return speed_; }
    bool running() const { return running_; }

  private:
    void Play();
    float LocalY() const;

    float speed_ = 1;
    float elapsed_ = 0;
    bool running_ = false;
};
