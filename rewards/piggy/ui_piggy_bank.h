#pragma once
// The piggy panel (the second framework's "UIPiggyBank"): the saved coins, what the piggy can do now,
// and the collect button that buys it (product 15) once it holds more than 250. The host's confirmation
// of that purchase arrives at NotifyUserHaveBought, which pays the coins out.
#include "engine/core/lifetime.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/panels/ui_panel_singleton.h"

class PiggyFigure;

class UIPiggyBank : public UIPanelSingleton<UIPiggyBank> {
  public:
    engine::Handle<engine::Text> textBold;
    engine::Handle<engine::Text> textInfo;
    engine::Handle<engine::Button> buttonCollect;
    engine::Handle<engine::Text> textGemsCount;
    engine::Handle<engine::Text> textDes;
    engine::Handle<PiggyFigure> skeletonGraphicPiggy;

    void OnEnter() override;
    void RefreshContent() override;
    void OnButtonCollectTaped();

    // The purchase of the piggy went through: the success popup, the saved coins paid, the next piggy.
    static void NotifyUserHaveBought();
};
