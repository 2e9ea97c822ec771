#pragma once
// The lucky spin: an eight-sector wheel; a spin costs 50 coins and pays one tool or one undo, drawn by
// weighted chance and handed to the shared reward popup. The menu's popup chain opens the panel once for
// each threshold of open levels reached (ShouldShowSpin), which also opens a 30-minute window for the
// level scene's spin icon.
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/text.h"
#include "foundation/panels/panel_base.h"

class PanelSpin : public PanelBase {
  public:
    static constexpr int kRows = 16;
    static constexpr int kSectors = 8;
    static constexpr float kTurnSeconds = 5;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kHiddenY = 1200;
    // Per row: the count of open levels that opens it, the window in minutes, the sectors' weights.
    using Row = std::array<int, 2 + kSectors>;
    static constexpr std::array<int, kRows> kThresholds{17,  26,  35,  41,  56,  73,  84,  96,
                                                        111, 122, 135, 141, 156, 173, 184, 196};
    static const std::array<Row, kRows>& spinData();

    // The row of the last window opened in this run.
    static inline int index = 0;

    engine::Handle<engine::Text> priceText;
    engine::Handle<engine::Text> timer;
    engine::Handle<engine::GameObject> table;
    engine::Handle<engine::GameObject> spinButton;
    int bonusIndex = 0;

    // Asked by the menu's popup chain: opens the window of the first row reached and not yet opened, and
    // says whether the menu should show the panel for it (once per row).
    static bool ShouldShowSpin();
    // The sector a roll of 0 to 99 lands on in `row`; the weights add up to 100.
    static int SectorFor(int roll, int row);

    void GetData() override;
    void OnEnter() override;
    void OnExit() override;
    // The spin button.
    void Spin();
    // The close button.
    void Exit();
    void ShowButtonState(bool canClick);
    bool turning() const { return turning_; }

  private:
    void TurnEnded();
    bool turning_ = false;
};
