#pragma once
// The save slot beside the waste pile ("ImageSaveFrame") and its unlock panel. From level 16 a layout
// that uses the slot slides it in at the start of the level; above level 20 it starts each level locked
// (its lock mark shows) until the player buys it for the level with 30 coins or a video.
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "foundation/panels/panel_base.h"

namespace pyramid {

class UI_SaveArea : public engine::Component {
  public:
    static constexpr int kFromLevel = 16;      // below it the slot stays hidden
    static constexpr int kLockedAbove = 20;    // above it the slot starts each level locked
    static constexpr float kSlideFrom = 6.0f;  // the slide-in starts this far right of the slot (units)
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr int kUnlockCoins = 30;

    // The lock mark, shown while the slot must still be bought for this level.
    engine::Handle<engine::GameObject> addMark;

    // The level's start: hidden; the lock mark above level 20; from level 16 the slide-in is prepared
    // (the slot waits off to the right).
    void Initialize(int level);
    // The start sequence's slide-in, when Initialize prepared one; false (nothing moves) otherwise.
    bool SlideIn();
    void ResetData();
    // A tap on the slot: the unlock panel while locked, otherwise the save slot's move. On level 17 the
    // tutorial reaches the slot through the card taps, so the slot itself does nothing there.
    void OnButtonTaped();

    bool locked() const;
    void Unlock();
    bool prepared() const { return prepared_; }

  private:
    int level_ = 0;
    bool prepared_ = false;
};

// The unlock panel of a locked save slot ("SaveArea", first framework): 30 coins, or a video when one
// can be shown.
class PanelSaveArea : public PanelBase {
  public:
    static constexpr int kVideoBonusType = 2;

    engine::Handle<engine::CanvasGroup> canvasGroup;  // the video option
    engine::Handle<engine::Button> videoButton;

    void OnEnter() override;
    void ButtonVideo();
    void ButtonGold();
    void Exit();

    // The watched video of kind 2: the slot of the level in play is unlocked.
    static void OnVideoWatched();
    // The slot of the level in play, nullptr outside it.
    static UI_SaveArea* SlotInPlay();
};

}  // namespace pyramid
