#pragma once
// The piggy on the level-won panel: it shows the saved coins, and each earned star flies a coin into it
// (TryAddCoinsToPiggy, called by the won panel once per star). Crossing into "can buy" or "full" opens
// the piggy panel.
#include <array>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/text.h"

class PiggyFigure;

class PiggyBankContent : public engine::Component {
  public:
    static constexpr float kCoinJumpSeconds = 0.6f;
    static constexpr float kCoinJumpHeight = 200;

    engine::Handle<engine::GameObject> objPiggy;
    // Shown in place of the piggy while none is collecting.
    engine::Handle<engine::GameObject> objOther;
    engine::Handle<engine::Text> textDescription;
    engine::Handle<engine::Text> textCount;
    engine::Handle<PiggyFigure> sgPiggy;
    // Where star k's coin starts, and the anchor whose local position it jumps to.
    std::array<engine::Handle<engine::GameObject>, 3> transformGoldStarts;
    std::array<engine::Handle<engine::GameObject>, 3> transformGoldEnds;

    void OnEnable() override;
    // The developer key 1 drops a first-star coin into the piggy.
    void Update() override;

    // Star `index` (0 to 2) sends its coin; nothing for a higher index or while no piggy collects.
    void TryAddCoinsToPiggy(int index);
    void OnButtonPiggyTaped();
    void Refresh();

  private:
    void CoinLanded(engine::GameObject* coin, int index);
};
