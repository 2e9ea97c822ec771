#pragma once
// The pyramid play screen's tool bar (UI_ToolInPlay): seven slots in tool order, each with its picture
// (dimmed while the tool is locked), its count badge, the "none owned" mark and, on the slots that have
// one, the unlimited mark. A tap uses the tool, or opens the booster shop when none is owned; slots with an
// unlimited mark spend nothing until a won level marks them limited. At a level start the bar offers the
// joker, else the hammer once their levels are reached, and it can point an arrow at a slot.
//
// PanelToolUseTip ("ToolUseTip") is the second-long picture of a pre-level tool going off.
#include <array>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "foundation/panels/panel_base.h"

namespace pyramid {

class UI_ToolInPlay : public engine::Component {
  public:
    static constexpr int kTools = 7;
    // Slots 3, 4 and 5 (the pre-level tools) rest smaller.
    static float RestScale(int index) { return index >= 3 && index <= 5 ? 0.6f : 1.0f; }

    engine::Handle<engine::GameObject> tipArrow;
    // The dim layer under a slot the arrow points at.
    engine::Handle<engine::GameObject> mask;
    std::array<engine::Handle<engine::Image>, kTools> toolSlot;
    std::array<engine::Handle<engine::Canvas>, kTools> slotCanvas;
    std::array<engine::Handle<engine::GameObject>, kTools> toolImage;
    std::array<engine::Handle<engine::Text>, kTools> toolCount;
    std::array<engine::Handle<engine::GameObject>, kTools> toolCountSlot;
    std::array<engine::Handle<engine::GameObject>, kTools> objNoBoosters;
    // Empty for a slot that is never unlimited.
    std::array<engine::Handle<engine::GameObject>, kTools> objUnlimiteds;

    void Initialize();
    void ResetData() {}
    void OnEnable() override;
    void OnDisable() override;
    void ShowTool();
    void ShowToolCount(int index);
    void UseTool(int index);
    void ShowArrow(bool show, int index);
    bool arrowShown() const;
    void UnLockTool();
    engine::Routine ShowUnLockAni(int index);
    engine::Routine ShowBuyToolAni(int index);
    void DoScaleDwon(int index);
    void DoScaleUp(int index);

    // The game-wide unlimited flag of a slot: unlimited until a won level marks it limited.
    static bool IsUnlimited(int uiIndex);
    static void Setlimited(int uiIndex);

  private:
    engine::Connection toolChange_, toolUnlock_;
};

// Press feedback of a slot: it grows a little while held.
class ToolSlotPress : public engine::Component,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler {
  public:
    int index = 0;
    engine::Handle<UI_ToolInPlay> bar;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
};

class PanelToolUseTip : public PanelBase {
  public:
    static inline int toolIndex = 3;
    engine::Handle<engine::Image> toolImage;

    void OnEnter() override;
    // Shrinks away and hides, without the framework's common exit.
    void OnExit() override;
    void Exit();
};

}  // namespace pyramid
