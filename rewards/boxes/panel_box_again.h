#pragma once
// The twice-bonus offer (the first framework's panel "BoxAgain"): after a level box or a star bonus box
// has paid while a video was ready, it offers a second row of rewards for watching one. The watched video
// (type 9) is granted by the host bridge from PanelBoxAgain::boxType's twice-bonus table.
#include <array>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "foundation/core/process_reset.h"
#include "foundation/panels/panel_base.h"

class PanelBoxAgain : public PanelBase {
  public:
    static constexpr int kLevelBox = 0;
    static constexpr int kStarBonusBox = 1;
    static constexpr int kVideoBonusType = 9;

    // 0 after a level box, 1 after a star bonus box.
    static inline int boxType = kLevelBox;
    // A video was ready when the box paid: the offer shows once the payout is over.
    static inline bool openBoxAgain = false;

    engine::Handle<engine::Image> boxImage;
    std::array<std::string, 2> boxSprite;  // art by box type

    void OnEnter() override;
    void WatchVideo();
    void Exit();

  private:
    CORVANE_RESET_MEMBERS_AT_START(boxType, openBoxAgain);
};
