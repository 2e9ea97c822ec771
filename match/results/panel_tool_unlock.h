#pragma once
// The booster unlock panel ("ToolUnLock", first framework): it presents a tool the player has reached.
// Claiming unlocks it and gives one; the video button gives one at once and two more when the video is
// reported watched. However the panel is left, the tool ends unlocked.
#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/core/process_reset.h"
#include "foundation/panels/panel_base.h"

class PanelToolUnLock : public PanelBase {
  public:
    static constexpr int kVideoBonusType = 4;

    // Set by the opener.
    static inline int toolIndex = 0;
    // Set only by the pyramid mode's start-of-level offer: after either button the tool bar points at
    // the tool.
    static inline bool showTip = false;

    engine::Handle<engine::Text> textX2Button;
    engine::Handle<engine::Button> buttonX2;
    engine::Handle<engine::Image> toolImage;
    // The tools' pictures by index.
    std::array<std::string, 7> toolSprite{};

    void GetData() override;
    void OnEnter() override;
    void OnExit() override;

    void Cliam();
    void Video();
    void ShowUnLock();
    void Exit();

    // The watched video of this panel: the tool unlocked again and two more of it through the reward
    // popup, only for the video this panel asked for.
    static void OnVideoWatched();
    static bool VideoOutstanding() { return videoTool_ >= 0; }

  private:
    static bool ValidTool();
    static void PointAtTool(int tool);
    static inline int videoTool_ = -1;
    CORVANE_RESET_MEMBERS_AT_START(videoTool_);
};
