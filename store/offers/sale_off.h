#pragma once
// The sale badge: a countdown shown in texts and two sets of digit images, run down only while the badge
// is shown and kept in the store across restarts. A fresh install starts it at 32 hours; a player who never
// bought gets it again for two hours at 30 and at 50 open levels.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class SaleOff : public engine::Component {
  public:
    std::vector<engine::Handle<engine::Text>> timer;
    std::array<engine::Handle<engine::Image>, 6> timerImage1;
    std::array<engine::Handle<engine::Image>, 6> timerImage2;
    std::vector<engine::SpritePtr> timer1Sprite;  // ten digits
    std::vector<engine::SpritePtr> timer2Sprite;
    std::vector<engine::Handle<engine::Image>> image;
    std::vector<engine::Handle<engine::Text>> text;
    std::vector<engine::Handle<engine::GameObject>> effect;

    void OnEnable() override;
    void OnDisable() override;
    // The tick, once a second while running.
    void Timer();
    void Show(bool show);
    // Time left in seconds, from the store.
    static int TimeLeft();

  private:
    void StartTick();
    void ShowDigits();
};
