#pragma once
// The first framework's piggy panel ("PiggyBank"), opened from the coin shop: the saved coins, a text
// for the piggy's state, and the collect button that pulses and buys the piggy once it can be bought.
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/panels/panel_base.h"

class PanelPiggyBank : public PanelBase {
  public:
    // One text group for "saving", "can buy" and "full".
    std::array<engine::Handle<engine::GameObject>, 3> TextGo;
    engine::Handle<engine::Text> goldCountText;
    engine::Handle<engine::GameObject> fullText;
    engine::Handle<engine::GameObject> tittleText;
    engine::Handle<engine::Button> collectButton;
    engine::Handle<engine::GameObject> icon;
    engine::Handle<engine::GameObject> iconFull;

    void GetData() override;
    void OnEnter() override;
    void OnExit() override;
    void OnPause() override;
    void OnResume() override;

    void Buy();
    void Exit();
    void ShowCount();
};
