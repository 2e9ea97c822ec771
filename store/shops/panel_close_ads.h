#pragma once
// The ad-removal offer (product 29). Its close button shows only after 2 s.
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "foundation/panels/panel_base.h"

class PanelCloseAds : public PanelBase {
  public:
    static constexpr int kProduct = 29;
    static constexpr float kExitDelaySeconds = 2;

    engine::Handle<engine::GameObject> exitButton;

    void OnEnter() override;
    void CloseAds();
    void Exit();
    void ShowExit();
};
