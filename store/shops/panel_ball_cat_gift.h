#pragma once
// The sweet gift (product 16: 5 lives and 2 of each of tools 0 to 5), and the icon that opens it.
#include "engine/core/component.h"
#include "foundation/panels/panel_base.h"

class PanelBallCatGift : public PanelBase {
  public:
    static constexpr int kProduct = 16;

    void Buy();
    void Exit();
};

class BallCatGiftIcon : public engine::Component {
  public:
    void Enter();
};
