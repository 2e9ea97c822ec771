#pragma once
// The star bonus box (the first framework's panel "StarBonus"): the box drops in, one tap opens it, and
// three reward cards of the next star bonus row fly out, turn over and take their places (coins, one
// booster or an undo, coins). The exit button grants the booster, shrinks the panel away and flies the
// coins from the map's button to the counter; then it asks once for a rating or offers the twice bonus.
//
// The row is spent only when its payout starts (the exit button, or the back key once the cards show):
// leaving before that keeps it for the next box. While the box opens and while it pays the back key does
// nothing.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/lifetime.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/core/process_reset.h"
#include "foundation/panels/panel_base.h"

class PanelStarBonus : public PanelBase {
  public:
    static constexpr int kCards = 3;
    static constexpr int kCoinKind = 1;
    static constexpr int kUndoKind = 8;
    static constexpr int kRatingFromIndex = 2;
    static constexpr const char* kRateKey = "Rate";
    // Icon scale by star kind 1 to 8.
    static constexpr std::array<float, 8> kIconScale{1.5f, 0.9f, 0.8f, 1.1f, 1.1f, 1.1f, 1.2f, 1.5f};

    enum class Stage { Dropping, Waiting, Opening, Revealed, Paying };

    // Where the coins of the box rise from: the level map's button the box was earned at (UIMap's
    // targetLevelButton1). Empty: over the middle of the screen.
    static inline engine::Handle<engine::GameObject> coinAnchor;

    // Opens the panel for the next star bonus row; `onDone` runs once when the box's road is over: the
    // panel left before its payout, or the payout (coins, then the rating prompt or the offer) done.
    static bool Open(std::function<void()> onDone = {});

    // The tool a star kind 2 to 7 grants; -1 for coins and the undo.
    static int ToolOfKind(int kind);

    engine::Handle<engine::GameObject> exitButton;
    std::array<engine::Handle<engine::GameObject>, kCards> bonusBG, bonusSlot;
    std::array<engine::Handle<engine::Image>, kCards> bonusImage;
    std::array<std::string, 8> bonusSprite;  // art by star kind - 1
    std::array<engine::Handle<engine::Text>, kCards> bonusCountText;
    std::array<engine::Handle<engine::GameObject>, kCards> starParticle, rotateLight;
    engine::Handle<engine::SkeletonGraphic> bonusBox;
    bool canOpenBox = false;
    std::array<int, kCards> bonusType{}, bonusCount{};
    int goldCount = 0;
    std::vector<engine::Handle<engine::GameObject>> exitSlot;
    // The coin fly's scene data and state.
    std::string goldTemplate, goldCountText;
    float interval = 0.2f;
    int goldGoCount = 0;
    std::vector<int> goldValue;

    void OnEnter() override;
    void OnExit() override;
    void OnBackPressed() override;
    // Hidden at once by a scene change: revealed cards still pay, at once and without the flight.
    void OnLoadScene() override;

    void SetBonus();
    void ButtonOpen();
    void Exit();

    Stage stage() const { return stage_; }
    int row() const { return row_; }

  private:
    engine::Routine FallAni();
    engine::Routine OpenBox();
    engine::Routine BonusSlotAni(int index);
    engine::Routine ExitAni(std::function<void()> onDone);
    void Finish();
    // Grants the cards but the coins, spends the row and starts nothing; the coins it returns.
    int Grant();

    static inline std::function<void()> onDone_;
    CORVANE_RESET_MEMBERS_AT_START(coinAnchor, onDone_);

    Stage stage_ = Stage::Dropping;
    int row_ = 0;
};

// The box shown as information (the first framework's panel "StarBonusInfo"): it drops in when shown.
class PanelStarBonusInfo : public PanelBase {
  public:
    engine::Handle<engine::SkeletonGraphic> sg;

    void OnEnter() override;
    void Exit();

  private:
    engine::Routine Ani();
};
