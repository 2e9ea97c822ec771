#pragma once
// The daily tasks (first framework, "DailyTask"): win 10 levels, reach a combo of 15, use boosters 3
// times, each paying 10 coins once a day. The counters are set back by the player data's daily reset;
// in the match flow only the wins count (the won panel adds them).
#include <array>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/panels/panel_base.h"

class PanelDailyTask : public PanelBase {
  public:
    static constexpr int kTasks = 3;
    static constexpr std::array<int, kTasks> kTargets = {10, 15, 3};
    static constexpr std::array<const char*, kTasks> kCounterKeys = {"ThougthNewLevel", "CompleteCombo",
                                                                     "Bonus3Times"};
    static constexpr int kRewardCoins = 10;

    std::array<engine::Handle<engine::Text>, kTasks> sliderText;
    std::array<engine::Handle<engine::Image>, kTasks> sliderImage;
    std::array<engine::Handle<engine::Button>, kTasks> collectButton;
    engine::Handle<engine::GameObject> slot;
    std::array<engine::Handle<engine::GameObject>, kTasks> mark;
    // The done marks' figures: "stamp" presses a mark on once the player sees the panel again after the
    // collect's reward popup, then "done" holds it.
    std::array<engine::Handle<engine::SkeletonGraphic>, kTasks> markSkeleton;

    static int Counter(int index);
    static bool Collected(int index);
    // A task whose counter reached its target and that was not collected today.
    static bool AnyReady();
    // Boosters used today: a raise lands only while task 2 is not collected and the counter is at most 2.
    static int Bonus3Times();
    static void SetBonus3Times(int value);

    void OnEnter() override;
    void OnResume() override;
    void ShowTask();
    void Collect(int index);
    void Exit();

  private:
    // Plays the stamp of task `index` now, or holds it back (the mark not yet drawn) until the panel is on
    // top again.
    void Stamp(int index);
    std::array<bool, kTasks> stampPending_{};
};

// The level scene's daily entry: its slot shows from 7 open levels on.
class EnterDaily : public engine::Component {
  public:
    static constexpr int kFromOpenLevels = 7;
    engine::Handle<engine::GameObject> slot;

    void OnEnable() override;
    void Enter();
};

// The daily tasks' second entry: a pulsing tip while a finished task waits to be collected.
class EnterDailyTask : public engine::Component {
  public:
    engine::Handle<engine::GameObject> tipPoint;
    engine::Handle<engine::GameObject> slot;

    void OnEnable() override;
    void ShowTip();
    void EnterButton();
};
